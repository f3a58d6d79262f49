/*
 * Computes a jump's degree of difficulty, in thousandths, from its code. EvaluateJumpCode first
 * handles the special forms ("#", "@" with digits, and a woman's mogul "lF"). Any other code goes
 * through one DDScanner pass over the part before the first '/'. The scanner reads one character
 * at a time, updating shared counts of inverts, half turns, twists, uprights, grabs and off-axis
 * marks, and adds each letter's table value. It then checks the counts and adds the table totals,
 * recording every addition under a label for the analysis text. A failure stops the scan with an
 * error number and the position to show, which ComputeDD reports unless it is silent.
 */
#include "scoring/jump_dd.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <vector>

#include "core/context.h"
#include "core/cp1252.h"
#include "model/jump_names.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "scoring/jump_tables.h"
#include "scoring/scoring_messages.h"

namespace velmora {
namespace {

using jump::LetterClass;

// The unit name checkEvent receives, together with __LINE__, when DDOfJumpIndex checks the event
// index.
inline constexpr std::string_view kUnitJumpDD = "JumpDD";

// Uprights that count as one kind when FIS meets reward a change of upright.
char uprightKind(char c) {
  // With this grouping, T after S counts as no change and valueStep adds no 50, while S after M
  // does add it.
  if (c == 'T') return 'S';
  if (c == 'M' || c == 'Z') return 'B';
  return c;
}

// Extra value of a twist modifier in the first or last somersault of a
// triple at FIS meets.
int tripleValue(char c) {
  // finish adds the values of the first and last triple slots: 'd' first and 't' last give 100 +
  // 200 = 300.
  switch (c) {
    case 'u': return 50;
    case 'd': return 100;
    case 'a': return 150;
    case 't': return 200;
    default: return 0;
  }
}

// One addition to result_, shown as one item of the analysis text.
struct Contribution {
  long long value;  // thousandths
  std::string label;
};

// One pass over one jump. Each step mirrors how judges read a code: a
// direction first, then inverts, twists, uprights, rotations and their
// modifiers, each adding its table value as long as the counts stay legal.
class DDScanner {
 public:
  // fis_ is never set for moguls, woman_ only for sex 'F', and back_ only when the code opens with
  // "b" or "-b".
  DDScanner(std::string_view code, const JumpModes& modes, char sex)
      : code_(code),
        mogul_(modes.mogul),
        fis_(modes.fis && !modes.mogul),
        meetType_(modes.meetType),
        woman_(sex == 'F'),
        back_(!code.empty() &&
              (code[0] == 'b' || (code[0] == '-' && code.size() > 1 && code[1] == 'b'))) {}

  // finish runs only after a clean character pass. On failure dd keeps DDResult's default, but the
  // analysis is still built, listing what was added before the failure. The long long sum is
  // clamped into int.
  DDResult run() {
    for (i_ = 0; i_ < code_.size() && !failed(); ++i_) readCharacter();
    if (!failed()) finish();
    DDResult out;
    if (failed()) {
      out.error = error_;
      out.shownUpTo = shownUpTo_;
    } else {
      out.dd = static_cast<int>(std::clamp<long long>(result_, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    }
    out.analysis = analysisText();
    return out;
  }

 private:
  bool failed() const { return error_ != kNoJumpError; }

  // Stops the scan; the message shows the code up to and including
  // character `at` (the whole code when `at` is past the end).
  void fail(int error, std::size_t at) {
    error_ = error;
    // finish passes code_.size(), and the min turns size + 1 back into size, so the whole code is
    // shown.
    shownUpTo_ = std::min(at + 1, code_.size());
  }

  // Past the end this yields '\0', which the many next() == '\0' tests rely on at the last
  // character.
  char at(std::size_t index) const { return index < code_.size() ? code_[index] : '\0'; }
  char next() const { return at(i_ + 1); }
  char previous() const { return i_ > 0 ? code_[i_ - 1] : '\0'; }

  // Zero values leave no trace, so table lookups that give 0 add no analysis item.
  void add(long long value, std::string label) {
    if (value == 0) return;
    result_ += value;
    items_.push_back({value, std::move(label)});
  }

  // Mogul letter values are ten times the table entry; aerial values depend on whether the jump is
  // a back jump.
  long long letterValue(char c) const {
    return mogul_ ? 10LL * jump::mogulValue(c, woman_) : jump::aerialValue(c, back_);
  }

  // Counts the implied P as an invert at once and remembers its value and item index, so a P
  // written later can take its place.
  void addImpliedP() {
    impliedValue_ = letterValue('P');
    ++inverts_;
    impliedPending_ = true;
    impliedItem_ = items_.size();
    add(impliedValue_, "Missing P P");
  }

  // An invert written out takes the place of the one the direction implied.
  void takeImpliedPlace() {
    // The invert count is not raised again, because the implied P already counted as an invert.
    // Example: "bGP" keeps one invert, the implied item goes, and valueStep adds the written P's
    // value.
    result_ -= impliedValue_;
    if (impliedValue_ != 0 && impliedItem_ < items_.size()) {
      items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(impliedItem_));
    }
    impliedPending_ = false;
  }

  void countInvert() {
    if (impliedPending_) {
      takeImpliedPlace();
    } else {
      ++inverts_;
    }
  }

  // Checked after every valued character and again at finish, so a count that leaves a table fails
  // at the character that caused it.
  bool countsAllowed() const {
    return jump::uprightTable(mogul_, woman_, uprights_) != jump::kNotAllowed &&
           jump::rotationTable(mogul_, woman_, halfTurns_) != jump::kNotAllowed &&
           jump::invertTable(mogul_, back_, inverts_) != jump::kNotAllowed;
  }

  void readCharacter() {
    char c = code_[i_];
    // Because c becomes '1', a "U" followed by a digit forms a two-digit rotation just as "1"
    // does.
    if (c == 'U') c = '1';  // the synonym reads as a one
    const bool twistLetter = c == '-' || c == 'w';
    // Twist letters do not advance the position, so "-b" still has its direction in first place.
    if (!twistLetter) ++position_;

    // A '0' gets here only when the '1' branch did not take it as a pair.
    if (c == '0' && previous() != '1' && previous() != 'U') return fail(15, i_);

    // A lone "l", or an l, b or f followed by G, g or p (as in "bG"), sets the direction and
    // implies a P.
    if (i_ == 0) {
      const char n = next();
      if ((c == 'l' && (n == '\0' || jump::isOneOf(n, "Ggp"))) ||
          ((c == 'b' || c == 'f') && jump::isOneOf(n, "Ggp"))) {
        direction_ = c;
        addImpliedP();
      }
    }

    // Per-character state: the readers below may change the letter to value or clear valued_,
    // which suppresses the value.
    valueLetter_ = c;
    label_ = std::string(1, c);
    valued_ = true;
    invertLike_ = false;

    if (c == '1' && isAsciiDigit(next())) {
      const char pair = next();
      // An odd second digit, as in "13", fails with the message pointing at that digit.
      if ((pair - '0') % 2 == 1) return fail(0, i_ + 1);
      ++i_;
      halfTurns_ += jump::rotationHalfTurns(pair);
      valueLetter_ = pair;
      label_ = std::string{'1', pair};
      return valueStep(LetterClass::Rotation);
    }

    // An 'l' right after 'H' adds nothing and changes no count.
    if (c == 'l' && previous() == 'H') return;
    // j, m, s or t before 'G' is skipped; the G is read next as a grab.
    if (jump::isOneOf(c, "jmst") && next() == 'G') return;

    const LetterClass kind = jump::letterClass(c);
    switch (kind) {
      case LetterClass::None: return fail(0, i_);
      case LetterClass::Direction:
        // A direction is accepted only as the first maneuver.
        if (position_ > 1) return fail(2, i_);
        direction_ = c;
        break;
      case LetterClass::Rotation:
        // Bare 2, 4, 6 and 8 name no rotation; they only close "12" to "18".
        if (jump::isOneOf(c, "2468")) return fail(0, i_);
        halfTurns_ += jump::rotationHalfTurns(c);
        break;
      case LetterClass::Twist: ++twists_; break;
      case LetterClass::Invert: readInvert(c); break;
      case LetterClass::Upright: readUpright(c); break;
      case LetterClass::Modifier: readModifier(c); break;
      case LetterClass::Synonym: break;  // replaced above
    }
    // Reached only when the letter's reader neither failed nor cleared valued_.
    if (!failed() && valued_) valueStep(kind);
  }

  void readInvert(char c) {
    // Consumes the 'k'. With a direction set, the P continues as an ordinary invert.
    if (!mogul_ && c == 'P' && next() == 'k') {
      ++i_;
      if (direction_ == '\0') {
        // A piked kosak: an upright, not an invert.
        add(-20, "Air Pk");
        ++uprights_;
        invertLike_ = false;
        return;
      }
    }
    invertLike_ = true;
    // H and R count both as inverts and as twists. At FIS meets every odd-numbered twist subtracts
    // 50 unless an 'l' follows.
    if (c == 'H' || c == 'R') {
      ++twists_;
      twistingInvertSeen_ = true;
      if (fis_ && twists_ % 2 == 1 && next() != 'l') add(-50, "Air H");
    }
    if (c == 'F') {
      twistingInvertSeen_ = true;
      // In moguls, an F after an f or l direction adds a fixed amount in place of the letter's
      // table value.
      if (mogul_ && direction_ == 'f') {
        add(-50, "Mog fF fudge");
        valued_ = false;
      } else if (mogul_ && direction_ == 'l') {
        add(woman_ ? -100 : -50, "Mog lF fudge");
        valued_ = false;
      }
    }
    // The fudges above are added before this check, so they appear in the analysis of a failed
    // code.
    if (direction_ == '\0') return fail(1, i_);
    countInvert();
  }

  void readUpright(char c) {
    if (c == 'T' && direction_ != '\0') {
      // A tuck on an inverted jump is its position, valued as a pike.
      countInvert();
      // On an inverted aerial, "Tk" is one position; the 'k' is consumed.
      if (!mogul_ && next() == 'k') ++i_;
      valueLetter_ = 'P';
      label_ = "P";
      invertLike_ = true;
      return;
    }
    if (c == 'T' && next() == 'k') {
      if (!mogul_) {
        add(-20, "Air Tk up");
        ++i_;
      }
      ++uprights_;
      return;
    }
    // After a direction, an aerial upright letter adds neither a value nor an upright.
    if (!mogul_ && direction_ != '\0') {
      valued_ = false;
      return;
    }
    ++uprights_;
  }

  void readModifier(char c) {
    if (c == 'r') {
      valued_ = false;
      return;
    }
    // Mogul front-jump fudges: 'd' adds 10 and 't' subtracts 40, before the checks below.
    if (mogul_ && direction_ == 'f') {
      if (c == 'd') add(10, "Mog fd fudge");
      if (c == 't') add(-40, "Mog ft fudge");
    }
    if (c == 'g' || c == 'G') return readGrab();
    if (c == 'o') return readOffAxis();
    if (c == 'p') return readPosition();
    if (c == 'd' && next() == 'G') {
      // A double grab: worth a fixed amount; the G is read next as a grab.
      add(50, "dG");
      valued_ = false;
      return;
    }
    // a, z and u must follow an 'R', except a 'u' before a digit, which adds nothing and leaves
    // the digit to be read next.
    if (jump::isOneOf(c, "azu")) {
      if (c == 'u' && isAsciiDigit(next())) {
        valued_ = false;
        return;
      }
      if (previous() != 'R') return fail(6, i_);
    }
    if (jump::isOneOf(c, "dtquaz")) {
      if (direction_ == '\0') return fail(7, i_);
      // FIS records the modifier in a slot by invert count: d, t and q use inverts_, while u, a
      // and z use one less. After two inverts, 'd' goes to slot 2 and 'a' to slot 1. Slots past
      // the eighth are dropped.
      if (fis_) {
        const int slot = std::max(0, inverts_ - (jump::isOneOf(c, "uaz") ? 1 : 0));
        if (slot < static_cast<int>(tripleSlots_.size())) {
          tripleSlots_[static_cast<std::size_t>(slot)] = c;
        }
      }
    }
    // A, B and C need an earlier 'o', except on aerials at Canada meets, where they add nothing.
    if (jump::isOneOf(c, "ABC")) {
      if (meetType_ == MeetType::Canada && !mogul_) {
        valued_ = false;
        return;
      }
      if (offAxis_ == 0) return fail(16, i_);
    }
  }

  void readGrab() {
    if (!mogul_ && (inverts_ > 0 || direction_ != '\0')) {
      valued_ = false;  // grabs add nothing to an inverted aerial
      return;
    }
    ++grabs_;
    // A mogul grab that is the whole jump counts as an upright, and at FIS meet type it fails with
    // error 3.
    if (mogul_ && isLoneGrab()) {
      if (meetType_ == MeetType::Fis) return fail(3, i_);
      ++uprights_;
    }
    // Only the first grab adds a value.
    if (grabs_ > 1) {
      valued_ = false;
      return;
    }
    if (!mogul_) {
      ++uprights_;
      return;
    }
    // Mogul grab fudges depend on the half turns so far being outside or inside 1 to 6.
    if (halfTurns_ < 1 || halfTurns_ > 6) {
      if (direction_ == 'f') {
        add(-40, "fG fudge");
      } else if (direction_ == 'l') {
        if (woman_ && twistingInvertSeen_) add(20, "fem lFG fudge");
        if (!woman_ && !twistingInvertSeen_) add(-10, "male lG fudge");
      }
    } else if (woman_) {
      add(20, "fem 3/7/10 G fudge");
    }
  }

  // A grab that is the whole jump: "G", or the "G" of "G/3p".
  bool isLoneGrab() const { return i_ == 0 && (next() == '\0' || next() == '/'); }

  void readOffAxis() {
    // An off-axis mark needs a rotation before it.
    if (halfTurns_ == 0) return fail(4, i_);
    ++offAxis_;
    // Moguls allow one 'o', valued from the table by half turns times ten. Aerials add 50 at the
    // second, 150 at the third, and fail at the fourth.
    if (mogul_) {
      if (offAxis_ > 1) return fail(9, i_);
      const int value = jump::offAxisTable(halfTurns_);
      if (value == jump::kNotAllowed) return fail(9, i_);
      add(10LL * value, "Mo o");
      return;
    }
    if (offAxis_ == 2) add(50, "Air oo");
    if (offAxis_ == 3) add(150, "Air ooo");
    if (offAxis_ > 3) fail(9, i_);
  }

  void readPosition() {
    ++pCount_;
    if (mogul_) {
      // In moguls a fourth or later 'p' adds no value.
      if (pCount_ > 3) valued_ = false;
      return;
    }
    // An aerial position needs a twisting invert before it. Outside FIS it is valued as a P.
    if (!twistingInvertSeen_) return fail(5, i_);
    if (!fis_) {
      valueLetter_ = 'P';
      label_ = "P";
    }
  }

  void valueStep(LetterClass kind) {
    // For moguls a second invert fails right here, before any value is added.
    if (mogul_ && inverts_ > 1) return fail(8, i_);
    if (!countsAllowed()) return fail(9, i_);
    add(letterValue(valueLetter_), label_);
    const bool upright = kind == LetterClass::Upright && !invertLike_;
    if (fis_) {
      add(jump::fisAdjustment(valueLetter_), "Air FIS");
      // The 50 for a change of upright needs the previous valued character to have been an upright
      // too; any other valued character clears previousUpright_.
      if (upright && previousUpright_ != '\0' &&
          uprightKind(valueLetter_) != uprightKind(previousUpright_)) {
        add(50, "Air FIS Up");
      }
    }
    previousUpright_ = upright ? valueLetter_ : '\0';
    invertLike_ = false;
  }

  void finish() {
    const std::size_t end = code_.size();
    // The checks run in this order and the first failure wins; each failure shows the whole code.
    if (mogul_ && inverts_ > 1) return fail(8, end);
    if (!countsAllowed()) return fail(9, end);
    if (uprights_ == 0 && halfTurns_ == 0 && inverts_ == 0) return fail(10, end);
    if (pCount_ > 0 && uprights_ > 0) return fail(11, end);
    if ((halfTurns_ + twists_) % 2 != 0) return fail(12, end);
    if (direction_ != '\0' && inverts_ == 0) return fail(13, end);
    if (mogul_ && uprights_ > 0 && (inverts_ > 0 || halfTurns_ > 0)) return fail(14, end);

    // The invert total is taken as the table gives it, while the mogul upright and rotation totals
    // are multiplied by ten.
    const int times = mogul_ ? 10 : 1;
    add(jump::invertTable(mogul_, back_, inverts_), "Inv");
    add(times * jump::uprightTable(mogul_, woman_, uprights_), "Upr");
    add(times * jump::rotationTable(mogul_, woman_, halfTurns_), "Rot");
    // With three inverts, the last slot is index 2.
    if (fis_ && inverts_ > 2) {
      const std::size_t last = static_cast<std::size_t>(inverts_ - 1);
      const char lastLetter = last < tripleSlots_.size() ? tripleSlots_[last] : '\0';
      add(tripleValue(tripleSlots_[0]) + tripleValue(lastLetter), "Air Trip");
    }
    // Every aerial gets a fixed 1500 on top.
    if (!mogul_) add(1500, "Air base");
  }

  std::string analysisText() const {
    std::string text;
    for (const Contribution& item : items_) {
      char buffer[64];
      // Moguls show two decimals and aerials three: 1500 prints as " +1.500(Air base)".
      std::snprintf(buffer, sizeof buffer, mogul_ ? " %+.2f(" : " %+.3f(",
                    static_cast<double>(item.value) / 1000.0);
      text += buffer;
      text += item.label;
      text += ')';
    }
    return text;
  }

  std::string_view code_;
  bool mogul_;
  bool fis_;
  MeetType meetType_;
  bool woman_;
  bool back_;

  std::size_t i_ = 0;
  long long result_ = 0;
  char direction_ = '\0';
  int inverts_ = 0;
  int halfTurns_ = 0;
  int twists_ = 0;
  int uprights_ = 0;
  int grabs_ = 0;
  int offAxis_ = 0;
  int pCount_ = 0;
  int position_ = 0;
  bool twistingInvertSeen_ = false;
  bool impliedPending_ = false;
  long long impliedValue_ = 0;
  std::size_t impliedItem_ = 0;
  std::array<char, 8> tripleSlots_{};
  char previousUpright_ = '\0';

  // The character being read: the letter whose value it adds, the label of
  // that value, whether it adds one at all, and whether it stands for an
  // invert although written as an upright.
  char valueLetter_ = '\0';
  std::string label_;
  bool valued_ = true;
  bool invertLike_ = false;

  std::vector<Contribution> items_;
  int error_ = kNoJumpError;
  std::size_t shownUpTo_ = 0;
};

// Example: "#" on an aerial gives " +1.000(#)". A dd of 0 leaves the analysis empty.
DDResult special(int dd, std::string_view label, bool mogul) {
  DDResult out;
  out.dd = dd;
  if (dd != 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, mogul ? " %+.2f(" : " %+.3f(", dd / 1000.0);
    out.analysis = buffer;
    out.analysis += label;
    out.analysis += ')';
  }
  return out;
}

// Indexed by error number; jumpErrorMessage returns nothing for numbers at or past
// kJumpErrorCount.
constexpr ScoringMsg kErrorTexts[kJumpErrorCount] = {
    ScoringMsg::JumpError0,  ScoringMsg::JumpError1,  ScoringMsg::JumpError2,
    ScoringMsg::JumpError3,  ScoringMsg::JumpError4,  ScoringMsg::JumpError5,
    ScoringMsg::JumpError6,  ScoringMsg::JumpError7,  ScoringMsg::JumpError8,
    ScoringMsg::JumpError9,  ScoringMsg::JumpError10, ScoringMsg::JumpError11,
    ScoringMsg::JumpError12, ScoringMsg::JumpError13, ScoringMsg::JumpError14,
    ScoringMsg::JumpError15, ScoringMsg::JumpError16,
};

}  // namespace

JumpModes jumpModesFor(const Meet& meet, const Event& event) {
  JumpModes modes;
  modes.mogul = event.ruleSet == RuleSet::Moguls;
  modes.meetType = meet.meetType;
  const int code = meet.meetCode;
  // FIS rules apply only to non-mogul events at these meet codes or at the Canada meet type, and
  // never to TableTop.
  const bool fisMeet = code == kCodeNOR || code == kCodeAWC || code == kCodeWOR ||
                       code == kCodeCFS || meet.meetType == MeetType::Canada;
  modes.fis = !modes.mogul && fisMeet && event.discipline != Discipline::TableTop;
  return modes;
}

// Returns the whole text when it holds no '/'.
std::string_view firstJump(std::string_view codes) { return codes.substr(0, codes.find('/')); }

DDResult EvaluateJumpCode(std::string_view code, const JumpModes& modes, char sex) {
  const std::string_view jump = firstJump(code);
  if (jump.empty()) return {};
  if (jump[0] == '#') return special(1000, "#", modes.mogul);
  // "@1234" gives 1234. Digits after the fifth are ignored, and "@" without a digit goes to the
  // scanner.
  if (jump[0] == '@' && jump.size() > 1 && isAsciiDigit(jump[1])) {
    // A DD typed by hand; five digits are more than any jump is worth.
    int dd = 0;
    for (std::size_t i = 1; i < jump.size() && i <= 5 && isAsciiDigit(jump[i]); ++i) {
      dd = dd * 10 + (jump[i] - '0');
    }
    return special(dd, "@", modes.mogul);
  }
  if (modes.mogul && sex == 'F' && jump == "lF") return special(930, "Fem lF over-ride", true);
  return DDScanner(jump, modes, sex).run();
}

// Example: code "bXz" failing with shownUpTo 2 gives the message, then ":  bX ? z".
std::string jumpErrorMessage(const ProgramContext& ctx, std::string_view code,
                             const DDResult& result, std::string_view whileRecomputing) {
  if (!result.failed() || result.error >= kJumpErrorCount) return {};
  const std::string_view jump = firstJump(code);
  const std::size_t split = std::min(result.shownUpTo, jump.size());
  std::string text = ctx.text(kErrorTexts[result.error]);
  text += ":  ";
  text += jump.substr(0, split);
  text += " ? ";
  text += jump.substr(split);
  if (!whileRecomputing.empty()) {
    text += "\n   (";
    text += whileRecomputing;
    text += ')';
  }
  return text;
}

DDResult ComputeDD(ProgramContext& ctx, std::string_view code, const JumpModes& modes, char sex,
                   const DDOptions& options) {
  DDResult result = EvaluateJumpCode(code, modes, sex);
  if (result.failed() && !options.silent) {
    ctx.say(jumpErrorMessage(ctx, code, result, options.whileRecomputing));
  }
  return result;
}

int DDOfJumpIndex(ProgramContext& ctx, const Meet& meet, int e, int jumpIndex,
                  std::string_view whileRecomputing) {
  // A bad event index or an empty jump name gives 0. The DD is always computed with sex 'M'.
  if (!checkEvent(ctx, meet, e, kUnitJumpDD, __LINE__)) return 0;
  const std::string_view code = jumpNameAt(meet, jumpIndex);
  if (code.empty()) return 0;
  const JumpModes modes = jumpModesFor(meet, meet.events[static_cast<std::size_t>(e)]);
  DDOptions options;
  options.whileRecomputing = whileRecomputing;
  return ComputeDD(ctx, code, modes, 'M', options).dd;
}

}  // namespace velmora
