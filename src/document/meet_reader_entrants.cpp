// Reading the [entrant] section of the meet file: Name lines, attribute lines
// and run lines.

#include <algorithm>
#include <climits>
#include <string>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "document/document_messages.h"
#include "document/meet_reader.h"
#include "document/score_line.h"
#include "model/age_classes.h"
#include "model/meet.h"
#include "model/names.h"

namespace velmora {
namespace {

// More lines than any meet can hold (every entrant in every event with every
// run and attribute): beyond this the file is not a meet.
constexpr int kMaxEntrantLines = kMaxEntrants * (1 + kMaxEvents * (6 + kRunSlots));

bool idMissing(std::string_view id) { return id.empty() || id == "?" || id == "9999999"; }

std::string_view token(const TokenList& tokens, std::size_t i, std::string_view defaultValue) {
  if (i >= tokens.size() || tokens[i] == "null") return defaultValue;
  return tokens[i];
}

std::string underscoresToBlanks(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '_', ' ');
  return out;
}

struct DuplicateFind {
  int index = -1;  // the first entrant that matches in any way
  bool id = false;
  bool fis = false;
  bool name = false;
};

// Every entrant that matches in any way; the first of them is named.
DuplicateFind findDuplicate(const Meet& meet, const NameFields& f) {
  DuplicateFind found;
  const bool haveId = !idMissing(f.id);
  for (int i = 0; i < meet.entrantCount(); ++i) {
    const Entrant& other = meet.entrant(i);
    const bool sameId = haveId && other.nationalId == f.id;
    const bool sameFis = haveId && !f.fis.empty() && other.fisCode == f.fis;
    const bool sameName = other.name == f.name;
    if (!(sameId || sameFis || sameName)) continue;
    if (found.index < 0) found.index = i;
    found.id |= sameId;
    found.fis |= sameFis;
    found.name |= sameName;
  }
  return found;
}

// The same answer from the keys of the entrants.
DuplicateFind findDuplicate(const Meet& meet, EntrantKeys& keys, const NameFields& f) {
  const bool haveId = !idMissing(f.id);
  const EntrantKeys::Found at = keys.find(meet, f.name, haveId ? f.id : std::string_view(),
                                          haveId ? std::string_view(f.fis) : std::string_view());
  DuplicateFind found;
  found.name = at.name >= 0;
  found.id = at.id >= 0;
  found.fis = at.fis >= 0;
  for (int index : {at.name, at.id, at.fis}) {
    if (index >= 0 && (found.index < 0 || index < found.index)) found.index = index;
  }
  return found;
}

// Whether an entrant other than `self` holds the bib in event e (one of the
// same sex when bibs go by sex).
bool eventBibTaken(const Meet& meet, int e, int bib, int self) {
  const char sex = meet.entrant(self).sex;
  for (int i = 0; i < meet.entrantCount(); ++i) {
    const Entrant& other = meet.entrant(i);
    if (i != self && other.eventBib[e] == bib && (!meet.bibsBySex || other.sex == sex)) {
      return true;
    }
  }
  return false;
}

}  // namespace

EntrantKeys::Found EntrantKeys::find(const Meet& meet, std::string_view name, std::string_view id,
                                     std::string_view fis) {
  for (; known_ < meet.entrantCount(); ++known_) add(meet.entrant(known_), known_);
  auto first = [](const std::unordered_map<std::string, int>& map, std::string_view key) {
    const auto it = map.find(std::string(key));
    return it == map.end() ? -1 : it->second;
  };
  Found found;
  found.name = first(names_, name);
  if (!id.empty()) found.id = first(ids_, id);
  if (!fis.empty()) found.fis = first(fisCodes_, fis);
  return found;
}

void EntrantKeys::add(const Entrant& entrant, int index) {
  names_.emplace(entrant.name, index);
  ids_.emplace(entrant.nationalId, index);
  fisCodes_.emplace(entrant.fisCode, index);
}

Flow MeetReader::skipEntrantSection(std::string& line) {
  entrantSections_.push_back(lines_);
  while (lines_.next(line)) {
    if (!line.empty() && line[0] == '[') return Flow::Next;
  }
  return Flow::End;
}

// Reads the sections noted by skipEntrantSection, in file order, then leaves
// the line reader where the whole reading ended.
void MeetReader::readEntrantSections() {
  if (entrantSections_.empty()) return;
  const MeetLineReader end = lines_;
  std::string line;
  for (const MeetLineReader& start : entrantSections_) {
    lines_ = start;
    const int stopsBefore = stops_;
    readEntrants(line);
    if (stops_ != stopsBefore) break;
  }
  lines_ = end;
}

Flow MeetReader::readEntrants(std::string& line) {
  current_ = -1;
  skipping_ = false;
  for (int count = 0; nextLine(line); ++count) {
    if (!line.empty() && line[0] == '[') return Flow::Next;
    if (count >= kMaxEntrantLines) {
      ctx_.say(
          formatRuntime(ctx_.text(DocumentMsg::FileTooManyLines),
                        static_cast<int>(std::min<std::size_t>(lines_.lineNumber(), INT_MAX))));
      return stop(ReadStop::TooManyLines);
    }
    const Flow flow = entrantLine(line, splitKeyLine(line, 1));
    if (flow != Flow::Next) return flow;
  }
  return Flow::End;
}

void MeetReader::illegalCode(const std::string& line) {
  if (merging()) return;
  ctx_.say(ctx_.text(DocumentMsg::FileIllegalCode) + keyAsWritten(line));
}

Flow MeetReader::entrantLine(const std::string& line, const KeyLine& kl) {
  if (kl.key == "name") return nameLine(kl.value);
  // Every line up to the next Name line belongs to the skipped entrant, even
  // one that would otherwise be reported.
  if (skipping_ || kl.key == "n") return Flow::Next;
  if (kl.key.find('/') != std::string::npos) return attributeLine(line, kl);

  const int e = kl.index >= 1 ? eventByCode(kl.key) : -1;
  if (e < 0) {
    illegalCode(line);
    return Flow::Next;
  }
  if (current_ < 0 || !options_.takeEventDetails) return Flow::Next;
  for (const std::string& token :
       applyScoreLine(ctx_, meet_, e, meet_.entrant(current_), kl.index - 1, kl.value)) {
    ctx_.say(formatRuntime(ctx_.text(DocumentMsg::FileBadJudgeValue),
                           static_cast<int>(std::min<std::size_t>(lines_.lineNumber(), INT_MAX)),
                           token.c_str()));
  }
  return Flow::Next;
}

Flow MeetReader::attributeLine(const std::string& line, const KeyLine& kl) {
  const std::size_t slash = kl.key.find('/');
  const std::string attribute = kl.key.substr(0, slash + 1);
  std::string code = kl.key.substr(slash + 1);
  if (kl.index >= 0) code += static_cast<char>('0' + kl.index);

  static constexpr std::string_view kAttributes[] = {"order/", "course/", "alt/",
                                                     "bibev/", "seed/",   "dsqreason/"};
  if (std::find(std::begin(kAttributes), std::end(kAttributes), attribute) ==
      std::end(kAttributes)) {
    illegalCode(line);
    return Flow::Next;
  }
  const int e = eventByCode(code);
  if (e < 0) {
    illegalCode(line);
    return Flow::Next;
  }
  if (skipping_ || current_ < 0) return Flow::Next;

  Entrant& entrant = meet_.entrant(current_);
  const std::string_view value = kl.value;
  if (attribute == "order/") {
    const auto tokens = splitTokens(value);
    const int n = runsAllowed(meet_, e);
    for (int r = 0; r < n; ++r) {
      const int order = static_cast<std::size_t>(r) < tokens.size() ? parseInt(tokens[r]) : 0;
      // Records are created only where there is something to keep.
      if (RunScore* run = findRunScore(entrant, e, r)) {
        run->runOrder = order;
      } else if (order != 0) {
        runScore(ctx_, entrant, e, r).runOrder = order;
      }
    }
  } else if (attribute == "course/") {
    const auto tokens = splitTokens(value);
    for (std::size_t r = 0; r < tokens.size() && r < kRunSlots; ++r) {
      if (tokens[r] == "R") runScore(ctx_, entrant, e, static_cast<int>(r)).course = kCourseRed;
      if (tokens[r] == "L") runScore(ctx_, entrant, e, static_cast<int>(r)).course = kCourseBlue;
    }
  } else if (attribute == "alt/") {
    entrant.alternate[e] = parseInt(value);
  } else if (attribute == "seed/") {
    entrant.seed[e] = parseInt(value);
  } else if (attribute == "dsqreason/") {
    const auto words = splitTokens(value);
    entrant.dsqReason[e] = words.empty() ? std::string() : std::string(words[0]);
  } else if (attribute == "bibev/") {
    if (merging() && !(options_.takeBibs && meet_.bibsByEvent)) return Flow::Next;
    int bib = parseInt(value);
    // A merged event bib someone else holds is replaced by the next free one.
    if (merging() && bib > 0 && eventBibTaken(meet_, e, bib, current_)) {
      do {
        ++meet_.nextBib;
      } while (eventBibTaken(meet_, e, meet_.nextBib, current_));
      bib = meet_.nextBib;
    }
    entrant.eventBib[e] = bib;
    meet_.bibsByEvent = true;
    entrant.bib = entrant.eventBib[e];
  }
  return Flow::Next;
}

// A Name line: its tokens are read and checked, the skier is matched against
// those already read (duplicates, then the bib), and the entrant is stored
// with its registrations and amounts. A Cancel on the way skips the entrant.
Flow MeetReader::nameLine(std::string_view value) {
  current_ = -1;
  skipping_ = true;
  if (!options_.takeEntrants) return Flow::Next;

  const TokenList tokens = splitTokens(value);
  NameFields f;
  if (!readNameFields(tokens, f)) return Flow::Next;
  int target = -1;
  if (!resolveDuplicate(f, target) || !resolveBib(f, target)) return Flow::Next;
  if (target < 0) {
    target = newEntrant(ctx_, meet_);
    if (target < 0) return stop(ReadStop::EntrantLimit);
  }
  Entrant& entrant = storeEntrant(f, target);
  current_ = target;
  skipping_ = false;

  if (options_.takeRegistrations && registrations(entrant, token(tokens, 5, "0")) != Flow::Next) {
    skipping_ = true;
    return Flow::Next;
  }
  storeAmounts(entrant, parseInt(token(tokens, 6, "0")), parseInt(token(tokens, 7, "0")));
  return Flow::Next;
}

bool MeetReader::readNameFields(const TokenList& tokens, NameFields& f) {
  // Name: "?" stands for an empty one; a trailing "_?" is dropped.
  std::string name(token(tokens, 0, ""));
  if (name == "?") name.clear();
  if (name.size() >= 3 && name.compare(name.size() - 2, 2, "_?") == 0) name.resize(name.size() - 2);
  f.name = normalizeName(underscoresToBlanks(name));
  // The name must read back from the token the file writes for it, where "?"
  // stands for no name and a trailing "_?" is dropped.
  while (f.name == "?" || (f.name.size() >= 3 && f.name.ends_with(" ?"))) {
    f.name = f.name == "?" ? std::string() : normalizeName(f.name.substr(0, f.name.size() - 2));
  }

  std::string place(token(tokens, 1, ""));
  if (place == "?") place.clear();
  if (const std::size_t tilde = place.find('~'); tilde != std::string::npos) {
    f.nation = place.substr(tilde + 1);
    place.resize(tilde);
  }
  f.location = normalizeLocation(underscoresToBlanks(place));

  return readBibToken(token(tokens, 4, "0"), f) && readGroupToken(token(tokens, 2, "?"), f) &&
         readIdToken(token(tokens, 3, ""), f);
}

bool MeetReader::askAboutEntrant(DocumentMsg message, const std::string& name) {
  return ctx_.say(formatRuntime(ctx_.text(message), name.c_str()), Buttons::OkCancel) == Answer::Ok;
}

bool MeetReader::readBibToken(std::string_view text, NameFields& f) {
  const bool bibOk = text.size() < 5 && std::all_of(text.begin(), text.end(), [](char c) {
                       return isAsciiDigit(c) || c == '?';
                     });
  if (bibOk) {
    f.bib = parseInt(text);
    return true;
  }
  return askAboutEntrant(DocumentMsg::FileIllegalBib, f.name);  // OK: no bib
}

bool MeetReader::readGroupToken(std::string_view text, NameFields& f) {
  std::string group(text);
  if (const std::size_t slash = group.find('/'); slash != std::string::npos) {
    std::string born = group.substr(slash + 1);
    group.resize(slash);
    if (const std::size_t dash = born.find('-'); dash != std::string::npos) {
      f.birthMonth = parseInt(std::string_view(born).substr(dash + 1));
      born.resize(dash);
    }
    f.birthYear = parseInt(born);
    // The file keeps a month only with its year, and neither below 1.
    if (f.birthYear < 1) f.birthYear = 0;
    if (f.birthYear == 0 || f.birthMonth < 1) f.birthMonth = 0;
  }
  const bool groupOk = (group.size() == 1 || group.size() == 2) &&
                       (group[0] == 'M' || group[0] == 'F' || group[0] == '?');
  if (groupOk) {
    if (group.size() == 2 && group[1] == '_') group.resize(1);
    f.group = group;
    return true;
  }
  f.group = "?";
  return askAboutEntrant(DocumentMsg::FileIllegalGroup, f.name);
}

bool MeetReader::readIdToken(std::string_view text, NameFields& f) {
  std::string id(text);
  if (const std::size_t slash = id.find('/'); slash != std::string::npos) {
    f.fis = id.substr(slash + 1);
    id.resize(slash);
    if (f.fis == "00.000") f.fis.clear();
  }
  if (id == "?") id.clear();
  if (id.size() >= 10) {
    if (!askAboutEntrant(DocumentMsg::FileIllegalId, f.name)) return false;
    id.resize(9);
  } else if (id.size() == 8 && isLetter1252(id[0]) &&
             std::all_of(id.begin() + 1, id.end(), isAsciiDigit)) {
    id.erase(0, 1);
  }
  f.id = id;
  return true;
}

// While merging, a skier the meet already has is updated (target); otherwise
// a duplicate loses its identifier or FIS code, or is not loaded at all.
bool MeetReader::resolveDuplicate(NameFields& f, int& target) {
  const DuplicateFind dup = merging() ? findDuplicate(meet_, f) : findDuplicate(meet_, keys_, f);
  if (dup.index < 0) return true;
  if (merging()) {
    target = dup.index;
    return true;
  }
  const Entrant& other = meet_.entrant(dup.index);
  ctx_.say(formatRuntime(ctx_.text(DocumentMsg::FileDuplicateEntrant), f.name.c_str(), f.id.c_str(),
                         f.fis.c_str(), other.name.c_str(), other.nationalId.c_str(),
                         other.fisCode.c_str()));
  // The same skier twice (the same name) is not loaded, as the message says;
  // loading it without its number would lose it on the next read.
  if (dup.name) return false;
  if (dup.id) f.id.clear();
  if (dup.fis) f.fis.clear();
  return true;
}

// A bib another skier holds is replaced by the next free number.
bool MeetReader::resolveBib(NameFields& f, int target) {
  if (meet_.bibsByEvent) f.bib = 0;  // the event bibs follow in BibEv lines
  if (!options_.takeBibs || f.bib < 1) return true;
  const char sex = f.group[0];
  const int holder = findEntrantByBib(meet_, f.bib, sex, target);
  if (holder < 0) return true;
  if (!merging() && ctx_.say(formatRuntime(ctx_.text(DocumentMsg::FileDuplicateBib), f.bib,
                                           meet_.entrant(holder).name.c_str(), f.name.c_str()),
                             Buttons::OkCancel) != Answer::Ok) {
    return false;
  }
  // The next free number; the one after nextBib may itself be taken.
  do {
    ++meet_.nextBib;
  } while (findEntrantByBib(meet_, meet_.nextBib, sex, target) >= 0);
  f.bib = meet_.nextBib;
  return true;
}

// Fields of the line that are empty keep the entrant's value.
Entrant& MeetReader::storeEntrant(const NameFields& f, int target) {
  Entrant& entrant = meet_.entrant(target);
  if (!f.name.empty()) entrant.name = f.name;
  if (!f.location.empty()) entrant.location = f.location;
  if (!f.nation.empty()) entrant.nation = f.nation;
  // A merged line without a group ("?") leaves the skier's sex as it was.
  if (!f.group.empty() && !(merging() && f.group == "?")) entrant.group = f.group;
  if (f.birthYear != 0) entrant.birthYear = f.birthYear;
  if (f.birthMonth != 0) entrant.birthMonth = f.birthMonth;
  entrant.sex = entrant.group.empty() ? '?' : entrant.group[0];
  if (!f.id.empty()) entrant.nationalId = f.id;
  if (!f.fis.empty()) entrant.fisCode = f.fis;
  entrant.nameKey = phoneticKey(entrant.name);
  if (!classifyAge(ctx_, meet_, entrant)) entrant.group = std::string(1, entrant.sex);
  if (options_.takeBibs && (f.bib != 0 || !merging())) entrant.bib = f.bib;
  addLocation(meet_, entrant.location);
  return entrant;
}

// A merged file adds what the skier owes and paid to what the meet has.
void MeetReader::storeAmounts(Entrant& entrant, int cost, int paid) const {
  if (merging()) {
    entrant.totalCost += cost;
    entrant.totalPaid += paid;
  } else {
    entrant.totalCost = cost;
    entrant.totalPaid = paid;
  }
}

Flow MeetReader::registrations(Entrant& entrant, std::string_view codes) {
  if (codes.empty()) return Flow::Next;
  if (isAsciiDigit(codes[0])) {
    // The oldest files kept the three fixed events as a bit mask.
    const int mask = parseInt(codes);
    for (int e = 0; e < 3 && e < meet_.eventCount; ++e) {
      if (mask & (1 << e)) entrant.entered[e] = true;
    }
    return Flow::Next;
  }
  for (std::size_t i = 0; i < codes.size(); i += 2) {
    std::string code(1, codes[i]);
    if (i + 1 < codes.size()) {
      const char next = codes[i + 1];
      const bool belongs = version_ >= kVersionPaddedEventCodes ? next != '1' : isAsciiDigit(next);
      if (belongs) code += next;
    }
    const int e = eventByCode(code);
    if (e >= 0) {
      entrant.entered[e] = true;
    } else if (!merging() &&
               ctx_.say(entrant.name + ctx_.text(DocumentMsg::FileUnknownEvent) + code,
                        Buttons::OkCancel) != Answer::Ok) {
      return Flow::End;
    }
  }
  return Flow::Next;
}

TokenLineEnd MeetReader::readTokenLine(std::string_view value) {
  tokenMode_ = true;
  // Tokens are built by today's rules: a one-character code is padded.
  version_ = kCurrentFileVersion;
  const int before = meet_.entrantCount();
  nameLine(value);
  if (result_.stop == ReadStop::EntrantLimit) return TokenLineEnd::EntrantLimit;
  return meet_.entrantCount() > before ? TokenLineEnd::Added : TokenLineEnd::NotAdded;
}

TokenLineEnd readEntrantTokens(ProgramContext& ctx, Meet& meet,
                               const std::vector<std::string>& tokens) {
  std::string value;
  for (const std::string& text : tokens) {
    if (!value.empty()) value += ' ';
    appendToken(value, text);
  }
  const LoadOptions options;
  return MeetReader(ctx, {}, meet, options).readTokenLine(value);
}

}  // namespace velmora
