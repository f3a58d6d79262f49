/*
 * Reduces a jump code to a signature string and compares signatures to tell whether two codes are
 * the same jump. SameJump strips blanks, keeps the text before the first slash, sets aside empty,
 * marker and by-hand codes, and otherwise builds one signature per code under the rules for the
 * meet type. The builder walks the code once: it sums each stretch of maneuvers until a kept
 * letter closes it into the skeleton, and it appends whole-jump counts after the '~'.
 */
#include "scoring/jump_same.h"

#include <algorithm>

#include "core/cp1252.h"
#include "scoring/jump_dd.h"
#include "scoring/jump_tables.h"

namespace velmora {
namespace {

// Each count fills one base-36 signature character. Values are clamped to 0..35, so 12 gives 'C'
// and every count above 35 gives 'Z', which makes such counts compare equal.
char countCharacter(int n) {
  constexpr std::string_view kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  return kDigits[static_cast<std::size_t>(std::clamp(n, 0, 35))];
}

// Half twists of the invert letters and of the twist modifiers that extend
// them (d t q on a full, u a z on a rudi).
int halfTwists(char c) {
  switch (c) {
    case 'H': return 1;
    case 'F': return 2;
    case 'R': return 3;
    case 'd': return 2;
    case 't': return 4;
    case 'q': return 6;
    case 'u': return 1;
    case 'a': return 3;
    case 'z': return 5;
    default: return 0;
  }
}

char fold(char c, const SameJumpRules& rules) {
  if (!rules.foldUprights) return c;
  if (c == 'K' || c == 'Z') return 'S';
  if (c == 'M' || c == 'Y') return 'X';
  return c;
}

std::string withoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ' ' && c != '\t') out += c;
  }
  return out;
}

// The builder is single use because build() never resets the stretch or count fields, so each
// signature needs a new builder.
class SignatureBuilder {
 public:
  explicit SignatureBuilder(const SameJumpRules& rules) : rules_(rules) {}

  std::string build(std::string_view jump) {
    for (std::size_t i = 0; i < jump.size(); ++i) {
      char c = jump[i];
      const char next = i + 1 < jump.size() ? jump[i + 1] : '\0';
      // A 'U' reads as '1', so 'U' followed by a digit is the same rotation as '1' followed by
      // that digit.
      if (c == 'U') c = '1';
      // A grab-name letter just before 'G' stays in the skeleton only when grabs count, and the
      // 'G' itself is handled on the next pass.
      if (jump::isOneOf(c, "jmst") && next == 'G') {
        if (rules_.countGrabs) letter(c);  // the name of the grab
        continue;
      }
      // '1' and the digit after it form one rotation value, so the digit is consumed here and is
      // not read again.
      if (c == '1' && isAsciiDigit(next)) {
        turn(jump::rotationHalfTurns(next));
        ++i;
      } else if (jump::letterClass(c) == jump::LetterClass::Rotation) {
        turn(jump::rotationHalfTurns(c));
      } else if (c == '-' || c == 'w') {
        if (rules_.countSwitches) twist(1);
      } else if (jump::isOneOf(c, "LPHFR") || (c == 'T' && directionSeen_)) {
        inStretch_ = true;
        ++stretchSomersaults_;
        ++somersaults_;
        twist(halfTwists(c));
        if (c == 'P' || c == 'T') ++positions_;
      } else if (jump::isOneOf(c, "dtquaz")) {
        twist(halfTwists(c));
      } else if (c == 'p') {
        ++positions_;
      } else if (c == 'g' || c == 'G') {
        if (rules_.countGrabs) ++grabs_;
      } else if (c == 'o') {
        ++offAxis_;
      } else if (c != 'r' && c != '~') {
        if (jump::letterClass(c) == jump::LetterClass::Direction) directionSeen_ = true;
        if (jump::letterClass(c) == jump::LetterClass::Upright) ++uprights_;
        letter(fold(c, rules_));
      }
    }
    closeStretch();
    std::string signature = skeleton_;
    signature += '~';
    for (int count : {positions_, grabs_, uprights_, halfTurns_, twists_, somersaults_, offAxis_}) {
      signature += countCharacter(count);
    }
    return signature;
  }

 private:
  void turn(int halfTurns) {
    inStretch_ = true;
    stretchTurns_ += halfTurns;
    halfTurns_ += halfTurns;
  }

  void twist(int halfTwists) {
    inStretch_ = true;
    stretchTwists_ += halfTwists;
    twists_ += halfTwists;
  }

  void letter(char c) {
    closeStretch();
    skeleton_ += c;
  }

  // A stretch of two somersaults and two half twists with no rotation writes "(220)". Nothing is
  // written when no stretch is open.
  void closeStretch() {
    if (!inStretch_) return;
    skeleton_ += '(';
    skeleton_ += countCharacter(stretchSomersaults_);
    skeleton_ += countCharacter(stretchTwists_);
    skeleton_ += countCharacter(stretchTurns_);
    skeleton_ += ')';
    inStretch_ = false;
    stretchSomersaults_ = stretchTwists_ = stretchTurns_ = 0;
  }

  const SameJumpRules& rules_;
  std::string skeleton_;
  bool inStretch_ = false;
  int stretchSomersaults_ = 0;
  int stretchTwists_ = 0;
  int stretchTurns_ = 0;
  bool directionSeen_ = false;
  int positions_ = 0;
  int grabs_ = 0;
  int uprights_ = 0;
  int halfTurns_ = 0;
  int twists_ = 0;
  int somersaults_ = 0;
  int offAxis_ = 0;
};

bool isMarker(std::string_view jump) { return jump == "-dns" || jump == "-rns"; }

}  // namespace

SameJumpRules sameJumpRules(MeetType meetType) {
  SameJumpRules rules;
  if (meetType == MeetType::Rocky) rules.compare = false;
  if (meetType == MeetType::Fis || meetType == MeetType::Canada) {
    rules.foldUprights = true;
    rules.countGrabs = false;
    rules.countSwitches = false;
  }
  return rules;
}

std::string JumpSignature(std::string_view code, const SameJumpRules& rules) {
  // The blank-free copy must be a named local because firstJump returns a view into it, and that
  // view has to live until build() finishes.
  const std::string text = withoutBlanks(code);
  return SignatureBuilder(rules).build(firstJump(text));
}

bool SameJump(std::string_view a, std::string_view b, MeetType meetType) {
  const SameJumpRules rules = sameJumpRules(meetType);
  if (!rules.compare) return false;
  const std::string textA = withoutBlanks(a);
  const std::string textB = withoutBlanks(b);
  const std::string_view jumpA = firstJump(textA);
  const std::string_view jumpB = firstJump(textB);
  // These checks come before the by-hand test, so two identical marker codes are still never the
  // same jump.
  if (jumpA.empty() || jumpB.empty() || isMarker(jumpA) || isMarker(jumpB)) return false;
  // A '#' or '@' code gives its DD by hand and has no maneuvers to reduce. It matches only the
  // identical blank-free text and never a coded jump.
  const bool byHandA = jumpA[0] == '#' || jumpA[0] == '@';
  const bool byHandB = jumpB[0] == '#' || jumpB[0] == '@';
  if (byHandA || byHandB) return jumpA == jumpB;
  return JumpSignature(jumpA, rules) == JumpSignature(jumpB, rules);
}

}  // namespace velmora
