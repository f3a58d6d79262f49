// Reading the meet file: the dispatcher, the [param] section and the event
// sections. The [entrant] section is in meet_reader_entrants.cpp.

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_clean.h"
#include "core/text_format.h"
#include "document/document_messages.h"
#include "document/meet_file.h"
#include "document/meet_keys.h"
#include "document/meet_reader.h"
#include "document/score_line.h"
#include "model/age_classes.h"
#include "model/event_kinds.h"
#include "model/jump_names.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "model/names.h"
#include "scoring/moguls.h"
#include "scoring/run_score.h"

namespace velmora {
namespace {

bool isHeader(std::string_view line) { return !line.empty() && line[0] == '['; }

// Versions are capped here while their digits are read: any number this long
// is refused.
constexpr long long kUnreadableVersion = 1'000'000'000'000LL;

bool isIgnoredParamKey(std::string_view key) {
  static constexpr std::string_view kIgnored[] = {"program", "datesaved", "dates", "split",
                                                  "direxp", "dirimp", "region",
                                                  // A merge in progress is the merge command's
                                                  // business, never a file's.
                                                  "tmpmerge"};
  return std::find(std::begin(kIgnored), std::end(kIgnored), key) != std::end(kIgnored);
}

const ParamKey* findParamKey(std::string_view key) {
  const ParamKey* row = findKeyField(kParamKeysBeforeCode, key);
  return row ? row : findKeyField(kParamKeysAfterCode, key);
}

const EventKey* findEventKey(std::string_view key) {
  const EventKey* row = findKeyField(kEventKeysBeforeRunoff, key);
  return row ? row : findKeyField(kEventKeysAfterDraw, key);
}

// A '~' list of whole numbers into the first slots; an empty item is -1.
template <std::size_t N>
void readNumberList(std::string_view value, std::array<int, N>& slots) {
  const auto items = splitList(value);
  for (std::size_t i = 0; i < N && i < items.size(); ++i) {
    slots[i] = items[i].empty() ? -1 : parseInt(items[i]);
  }
}

}  // namespace

MeetReader::MeetReader(ProgramContext& ctx, std::string_view bytes, Meet& meet,
                       const LoadOptions& options)
    : ctx_(ctx), meet_(meet), options_(options), lines_(bytes) {}

int MergeMap::eventFor(std::string_view code) const {
  const std::string wanted = upper1252(code);
  for (std::size_t i = 0; i < incomingCodes.size() && i < receiving.size(); ++i) {
    if (upper1252(incomingCodes[i]) == wanted) return receiving[i];
  }
  return -1;
}

int MeetReader::eventByCode(std::string_view code) const {
  if (tokenMode_) {
    for (int e = 0; e < meet_.eventCount; ++e) {
      if (meet_.events[e].userEvent == code) return e;
    }
    return -1;
  }
  return merging() ? merge_.eventFor(code) : findEventByCode(meet_, code);
}

bool MeetReader::nextLine(std::string& line) {
  const bool got = lines_.next(line);
  ctx_.fileLine = got ? static_cast<int>(std::min<std::size_t>(lines_.lineNumber(), INT_MAX)) : 0;
  // The progress display changes in tenths only; it is told when a tenth is
  // passed, not at every line.
  const long long position = static_cast<long long>(lines_.position() / 10);
  const long long total = static_cast<long long>(lines_.size() / 10);
  const long long step = total > 1 ? position * 10 / (total - 1) : 0;
  if (step != progressStep_) {
    progressStep_ = step;
    ctx_.showProgress(static_cast<int>(position), static_cast<int>(total),
                      DocumentMsg::ProgressLoading);
  }
  return got;
}

std::string MeetReader::keyAsWritten(std::string_view line) {
  return std::string(line.substr(0, line.find('=')));
}

Flow MeetReader::askToGoOn(std::string text) {
  return ctx_.say(std::move(text), Buttons::OkCancel) == Answer::Ok ? Flow::Next : Flow::End;
}

ReadResult MeetReader::run() {
  readAll();
  readEntrantSections();
  ctx_.fileLine = 0;  // what follows is about the whole meet, not a line
  if (result_.stop == ReadStop::None && lines_.unreadLine() > 0) {
    // Reading ended early at a blank line or a Ctrl-Z: what follows is not
    // dropped without a word.
    result_.stop = ReadStop::UnreadText;
    result_.line = lines_.unreadLine();
    ctx_.say(formatRuntime(ctx_.text(DocumentMsg::FileUnreadAfterEnd),
                           static_cast<int>(std::min<std::size_t>(result_.line, INT_MAX))));
  }
  // Even a read that stopped early leaves a meet whose results agree with its
  // scores and whose values are checked.
  finish();
  result_.end = result_.stop == ReadStop::None         ? ReadEnd::Complete
                : result_.stop == ReadStop::EventLimit ? ReadEnd::EventLimit
                                                       : ReadEnd::Stopped;
  // Closes the progress window whatever ended the reading.
  const int total = static_cast<int>(lines_.size() / 10);
  ctx_.showProgress(total - 1, total, DocumentMsg::ProgressLoading);
  return result_;
}

Flow MeetReader::readAll() {
  std::string line;
  if (!nextLine(line)) return Flow::End;
  if (!isHeader(line)) {
    if (ctx_.say(ctx_.text(DocumentMsg::FileFrontJunk), Buttons::OkCancel) == Answer::Ok) {
      result_.markChanged = true;
      do {
        if (!nextLine(line)) {
          ctx_.say(DocumentMsg::FileNoData);
          return stop(ReadStop::NoData);
        }
      } while (lower1252(line) != "[param]");
    }
  }
  for (;;) {
    const Flow flow = dispatch(line);
    if (flow != Flow::Next) return flow;
  }
}

Flow MeetReader::dispatch(std::string& line) {
  const std::string lower = lower1252(line);
  if (lower == "[param]") return readParam(line);
  if (lower == "[entrant]") return skipEntrantSection(line);
  if (lower.size() > 6 && lower.compare(0, 6, "[event") == 0) {
    const std::string code = line.substr(6, line.size() - 7);
    int e = eventByCode(code);
    if (e < 0 && !merging()) {
      if (meet_.eventCount >= kMaxEvents) {
        ctx_.say(formatRuntime(ctx_.text(DocumentMsg::FileTooManyEvents), kMaxEvents));
        return stop(ReadStop::EventLimit);
      }
      const std::optional<RuleSet> ruleSet =
          code.empty() ? std::nullopt : ruleSetFromLetter(code[0]);
      if (!ruleSet) return illegalSection(line);
      e = addEvent(meet_, *ruleSet);
    }
    return readEvent(e, line);
  }
  return illegalSection(line);
}

Flow MeetReader::illegalSection(std::string& line) {
  if (askToGoOn(ctx_.text(DocumentMsg::FileIllegalSection) + line) == Flow::End) {
    return stop(ReadStop::Cancelled);
  }
  return nextLine(line) ? Flow::Next : Flow::End;
}

Flow MeetReader::stop(ReadStop reason) {
  ++stops_;
  if (result_.stop == ReadStop::None) {
    result_.stop = reason;
    result_.line = lines_.lineNumber();
  }
  return Flow::End;
}

// --- [param] -----------------------------------------------------------------------

Flow MeetReader::readParam(std::string& line) {
  while (nextLine(line)) {
    if (isHeader(line)) {
      afterParam();
      return Flow::Next;
    }
    const Flow flow = paramKey(line, splitKeyLine(line, 2));
    if (flow != Flow::Next) return flow;
  }
  afterParam();
  return Flow::End;
}

void MeetReader::afterParam() {
  if (!merging()) return;
  if (meet_.bibsByEvent && !result_.fileBibsByEvent) {
    ctx_.say(DocumentMsg::FileMergeBibsLostOpen, Buttons::Ok, Icon::Information);
  } else if (!meet_.bibsByEvent && result_.fileBibsByEvent) {
    ctx_.say(DocumentMsg::FileMergeBibsLostFile, Buttons::Ok, Icon::Information);
  }
}

Flow MeetReader::readVersion(std::string_view value) {
  // Read as atoi reads it: the leading digits; trailing blanks or text do not
  // matter. A number too long to be a version stops growing and is refused.
  const bool valid = value.size() > 3 && isAsciiDigit(value[0]);
  long long n = 0;
  for (std::size_t i = 0; valid && i < value.size() && isAsciiDigit(value[i]); ++i) {
    n = std::min(n * 10 + (value[i] - '0'), kUnreadableVersion);
  }
  if (n > kWrittenVersionOffset) n -= kWrittenVersionOffset;
  const long long year = n / 100;
  if (!valid || year < kEarliestFileYear || year > kLatestFileYear || n < kOldestReadableVersion) {
    ctx_.say(DocumentMsg::FileIllegalVersion);
    return stop(ReadStop::BadVersion);
  }
  version_ = static_cast<int>(n);
  meet_.fileVersion = version_;
  meet_.fileYear = static_cast<int>(year);
  return Flow::Next;
}

Flow MeetReader::paramKey(const std::string& line, const KeyLine& kl) {
  const std::string& key = kl.key;
  const std::string_view value = kl.value;
  if (key == "version") return readVersion(value);
  if (key == "eventname") return readIncomingEvents(value);
  if (key == "bibevent") {
    result_.fileBibsByEvent = parseInt(value) != 0;
    if (!merging() && options_.takeParameters) meet_.bibsByEvent = result_.fileBibsByEvent;
    return Flow::Next;
  }
  if (!options_.takeParameters || isIgnoredParamKey(key)) return Flow::Next;
  // The open meet keeps its own selection while another file is merged in.
  if (merging() && (key == "event" || key == "run")) return Flow::Next;

  if (key == "meettype") {
    const std::optional<MeetType> type =
        meetTypeFromLetter(value.empty() ? meetTypeLetter(MeetType::Ussa) : value[0]);
    setMeetCode(meet_, type ? firstMeetCodeOf(*type) : kCodeDIV);
  } else if (key == "meetcode") {
    setMeetCode(meet_, std::max(0, findMeetCode(upper1252(value))));
  } else if (key == "lastbib") {
    readNumberList(value, meet_.lastBib);
  } else if (key == "costs") {
    readNumberList(value, meet_.eventCost);
  } else if (const ParamKey* row = findParamKey(key)) {
    readKeyField(*row, meet_, value);
  } else {
    return illegalOption(line);
  }
  return Flow::Next;
}

Flow MeetReader::readIncomingEvents(std::string_view value) {
  if (merging() && (options_.takeEventDetails || options_.takeRegistrations)) {
    merge_ = MergeMap{};
    for (auto item : splitList(value)) merge_.incomingCodes.emplace_back(item);
    if (options_.mapIncomingEvents && !options_.mapIncomingEvents(meet_, merge_)) {
      return stop(ReadStop::Cancelled);
    }
  }
  return Flow::Next;
}

Flow MeetReader::illegalOption(const std::string& line) {
  if (askToGoOn(ctx_.text(DocumentMsg::FileIllegalOption) + keyAsWritten(line)) == Flow::End) {
    return stop(ReadStop::Cancelled);
  }
  return Flow::Next;
}

// --- event sections ----------------------------------------------------------------

Flow MeetReader::readEvent(int e, std::string& line) {
  const bool apply = e >= 0 && options_.takeEvents;
  while (nextLine(line)) {
    if (isHeader(line)) return Flow::Next;
    if (!apply) continue;
    const Flow flow = eventKey(e, line, splitKeyLine(line, 2));
    if (flow != Flow::Next) return flow;
  }
  return Flow::End;
}

Flow MeetReader::eventKey(int e, const std::string& line, const KeyLine& kl) {
  Event& ev = meet_.events[e];
  if (const EventKey* row = findEventKey(kl.key)) {
    readKeyField(*row, ev, kl.value);
    if (kl.key == "userevent") {
      ev.discipline = ev.userEvent.empty()
                          ? Discipline::Aerials
                          : disciplineFromLetter(ev.userEvent[0]).value_or(Discipline::Aerials);
    } else if (kl.key == "qualevent") {
      ev.qualifierEvent = qualifierRead(ev.qualifierEvent);
    }
    return Flow::Next;
  }
  if (kl.key == "runoff" || kl.key == "runofff" || kl.key == "runoffm") {
    readRunoff(ev, kl);
  } else if (kl.key == "eventrand") {
    readDrawStamp(ev, kl.value);
  } else if (kl.key == "eventidfi" || kl.key == "eventidmi") {
    // An identifier of an earlier release fills only an empty one.
    std::string& id = kl.key == "eventidfi" ? ev.eventIdFemale : ev.eventIdMale;
    if (id.empty()) id = kl.value;
  } else if (kl.key == "timef" || kl.key == "timem") {
    // A pace time in the file was typed: it no longer follows the course.
    // Only moguls events have pace times (and only theirs are written).
    if (ev.ruleSet != RuleSet::Moguls) return Flow::Next;
    const bool female = kl.key == "timef";
    (female ? ev.paceTimeFemale : ev.paceTimeMale) = parseFileDouble(kl.value);
    (female ? ev.paceTimeFemaleAuto : ev.paceTimeMaleAuto) = false;
  } else if (kl.key == "datelist" || kl.key == "homo" || kl.key == "diy" || kl.key == "jname") {
    if (options_.takeEventDetails) readEventDetail(e, kl);
  } else if (kl.key == "ordertype") {
    for (std::size_t run = 0; run < 2 && run < kl.value.size(); ++run) {
      // Only digits are order types; anything else would index past the table.
      ev.orderType[run] = isAsciiDigit(kl.value[run]) ? kl.value[run] - '0' : 0;
    }
  } else if (kl.key == "heatsf" || kl.key == "heatsm") {
    (kl.key == "heatsf" ? ev.heatsFemale : ev.heatsMale) = parseInt(kl.value);
  } else if (kl.key == "subevent") {
    if (kl.value == "TT") ev.discipline = Discipline::TableTop;
    if (kl.value == "HP") ev.discipline = Discipline::HalfPipe;
    if (kl.value == "BA") ev.discipline = Discipline::Slopestyle;
  } else if (kl.key != "inverted" && kl.key != "draw") {
    // Inverted and Draw were kept by older releases and mean nothing now.
    return illegalOption(line);
  }
  return Flow::Next;
}

int MeetReader::qualifierRead(int q) const {
  q = std::max(-1, q);
  if (merging() && q >= 0) q = q < kMaxEvents ? merge_.receiving[q] : -1;
  return q < kMaxEvents ? q : -1;
}

void MeetReader::readRunoff(Event& ev, const KeyLine& kl) const {
  int v = parseInt(kl.value);
  if (v == 1) v = 8;
  if (v == 0 && version_ < kVersionRunoffZeroKept) v = 4;
  if (kl.key != "runoffm") ev.runoffFemale = v;
  if (kl.key != "runofff") ev.runoffMale = v;
}

void MeetReader::readDrawStamp(Event& ev, std::string_view value) {
  const std::size_t slash = value.find('/');
  if (slash == std::string_view::npos) return;
  ev.drawStamp.drawSeed = parseInt(value.substr(0, slash));
  ev.drawStamp.drawTime = parseInt(value.substr(slash + 1));
  // A stamp without a seed is no stamp: it is never written.
  if (ev.drawStamp.drawSeed <= 0) ev.drawStamp = {};
}

void MeetReader::readEventDetail(int e, const KeyLine& kl) {
  Event& ev = meet_.events[e];
  if (kl.key == "datelist") {
    const auto items = splitList(kl.value);
    for (std::size_t i = 0; i < ev.dates.size(); ++i) {
      ev.dates[i] = i < items.size() ? parseInt(items[i]) : 0;
    }
  } else if (kl.key == "homo") {
    readCourseData(e, kl.value);
  } else if (kl.key == "diy") {
    if (kl.index < 0 || kl.index >= kStatRows) return;
    const auto items = splitList(kl.value);
    DiyRow& row = ev.diyRows[kl.index];
    row.name = items.size() > 0 ? std::string(items[0]) : std::string();
    row.contents = items.size() > 1 ? std::string(items[1]) : std::string();
    row.left = items.size() > 2 && items[2] == "L";
  } else {
    readJudgeNames(ev, kl);
  }
}

void MeetReader::readCourseData(int e, std::string_view value) {
  Event& ev = meet_.events[e];
  const auto items = splitList(value);
  for (std::size_t i = 0; i < ev.homologation.size(); ++i) {
    ev.homologation[i] = i < items.size() ? std::string(items[i]) : std::string();
  }
  // The second text is the course length, from which mogul pace times follow;
  // one that cannot be used is said so.
  if (ev.ruleSet == RuleSet::Moguls) {
    selectEvent(meet_, e);
    paceFromCourse_[e] = PaceFromCourseLength(ctx_, meet_, e, ev.homologation[1]);
  }
}

void MeetReader::readJudgeNames(Event& ev, const KeyLine& kl) {
  if (kl.index < 0) {
    const auto items = splitList(kl.value);
    for (std::size_t i = 0; i < ev.judgeNames.size(); ++i) {
      // Written back one name a line, where each is normalised: so here too.
      ev.judgeNames[i] = i < items.size() ? normalizeOfficialName(ctx_, items[i]) : std::string();
      addOfficial(meet_, ev.judgeNames[i]);
    }
    return;
  }
  if (kl.index >= kJudgeNameSlots) return;
  ev.judgeNames[kl.index] = normalizeOfficialName(ctx_, kl.value);
  addOfficial(meet_, ev.judgeNames[kl.index]);
}

// --- final steps -------------------------------------------------------------------

void MeetReader::finish() {
  recomputeEventCodes(meet_);
  for (int e = 0; e < meet_.eventCount; ++e) {
    Event& ev = meet_.events[e];
    if (ev.ruleSet == RuleSet::Moguls) ev.splitJudges = true;
    // A qualifier must be another event of this meet.
    if (ev.qualifierEvent >= meet_.eventCount || ev.qualifierEvent == e) ev.qualifierEvent = -1;
  }
  // A cost is written for every event of the meet and for no other slot.
  std::fill(meet_.eventCost.begin() + std::clamp(meet_.eventCount, 0, kMaxEvents),
            meet_.eventCost.end(), 0);
  // Pace times follow from the course length at the meet's speeds, which
  // its meet code (read before or after the course data) chooses.
  // A course length replaced by one that cannot be used leaves no trace in
  // the saved file: the pace times it gave go back to a new event's.
  const Event fresh{};
  for (int e = 0; e < meet_.eventCount; ++e) {
    Event& ev = meet_.events[e];
    if (paceFromCourse_[e]) {
      PaceFromCourseLength(ctx_, meet_, e, ev.homologation[1]);
    } else if (!merging() && ev.ruleSet == RuleSet::Moguls) {
      if (ev.paceTimeMaleAuto) ev.paceTimeMale = fresh.paceTimeMale;
      if (ev.paceTimeFemaleAuto) ev.paceTimeFemale = fresh.paceTimeFemale;
    }
  }
  // Age classes follow the meet code and season of the whole file: a [param]
  // section or a dated event may come after the entrants.
  if (!merging()) {
    for (const auto& entrant : meet_.entrants) classifyAge(ctx_, meet_, *entrant);
  }
  settleRecords();
  noteHeats();
  refreshAlternateFlags(meet_);
  if (!merging()) renumberJumps();
  // The file does not keep the last bib handed out; the highest bib in use
  // stands for it, so the meet reads back the same from the file it saves.
  for (const auto& entrant : meet_.entrants) {
    meet_.nextBib = std::max(meet_.nextBib, entrant->bib);
    for (int bib : entrant->eventBib) meet_.nextBib = std::max(meet_.nextBib, bib);
  }
  if (meet_.currentEvent < 0 || meet_.currentEvent >= std::max(1, meet_.eventCount)) {
    meet_.currentEvent = 0;
  }
  meet_.currentRun = std::clamp(meet_.currentRun, 0, kRunSlots - 1);
  // The selection is the file's current event, as when a document is opened.
  // Course data selects its event on the way, which a saved file need not
  // repeat: the data may be gone, or its events written in another order.
  if (!merging() && meet_.eventCount > 0) selectEvent(meet_, meet_.currentEvent);
  // With one bib per event the working bibs are the current event's, however
  // the file's lines came (a Name line bib read before a BibEv line switched
  // bibs by event on would otherwise stay and not come back).
  if (meet_.bibsByEvent && meet_.eventCount > 0) loadEventBibs(meet_, meet_.currentEvent);
  RecomputeAll(ctx_, meet_);
}

// What a record holds that the file cannot keep is settled here, so that
// what was read is what the next read of the saved file gives: a judge beyond
// the event's panel gives nothing to the scores, and a "not given" there reads
// as the 0 that a missing token gives; run orders and courses are written for
// the runs the event allows, courses only in events that have them; and a
// record beyond the entrant's last scored run that keeps neither is no record
// at all.
void MeetReader::settleRecords() {
  // Typed scores and deductions are flags of the records read: a run line
  // read again without its formulas takes them away.
  if (!merging()) {
    for (Event& ev : meet_.events) ev.hasTypedScores = ev.hasDeductions = false;
  }
  // What each event keeps, worked out once rather than for every entrant.
  struct Keeps {
    int panel = 0;
    int allowed = 0;               // runs with run orders and courses
    bool courses = false;          // courses have a line of their own
    bool courseInRunLine = false;  // a scored duals run carries its course
  };
  std::array<Keeps, kMaxEvents> keeps{};
  for (int e = 0; e < meet_.eventCount; ++e) {
    const Event& ev = meet_.events[e];
    keeps[e] = {std::clamp(ev.judgeCount, 1, kMaxJudges), runsAllowed(meet_, e),
                ev.ruleSet == RuleSet::Duals || ev.discipline == Discipline::Knockout,
                runKind(ev) == RuleSet::Duals};
  }
  for (const auto& entrant : meet_.entrants) {
    for (int e = 0; e < meet_.eventCount; ++e) {
      const Keeps& keep = keeps[e];
      // A disqualification or no-show is the status of a run the file keeps:
      // a later line that scores the run again takes it back.
      if (!merging()) entrant->disqualified[e] = entrant->noShow[e] = false;
      for (int r = 0; r < kRunSlots; ++r) {
        RunScore* run = entrant->runs.find(e, r);
        if (!run) continue;
        const bool scored = r <= entrant->lastRun[e];
        if (r >= keep.allowed) run->runOrder = 0;
        if (!(scored && keep.courseInRunLine) && (!keep.courses || r >= keep.allowed)) {
          run->course = kCourseNone;
        }
        if (!scored && run->runOrder == 0 && run->course == kCourseNone) {
          entrant->runs.remove(e, r);
          continue;
        }
        for (int j = keep.panel; j < kMaxJudges; ++j) run->judge[j] = std::max(run->judge[j], 0.0);
        noteTypedScores(meet_.events[e], *run);
        if (scored && run->status == RunStatus::Dsq) entrant->disqualified[e] = true;
        if (scored && run->status == RunStatus::NoShow) entrant->noShow[e] = true;
      }
    }
  }
}

// An event runs in heats when its entrants keep seeds, judged once the
// whole file is read: a later line may take a seed back, and a later event
// section may make the event run in phases, where seeds are no heats.
void MeetReader::noteHeats() {
  for (int e = 0; e < meet_.eventCount; ++e) {
    Event& ev = meet_.events[e];
    if (RunInPhases(ev)) continue;
    if (std::any_of(meet_.entrants.begin(), meet_.entrants.end(),
                    [e](const auto& entrant) { return entrant->seed[e] != 0; })) {
      ev.usesHeats = true;
    }
  }
}

// A jump's run value is its place in the jump-name table, which fills in the
// order the jump codes are read. The written file holds the runs in another
// order (entrant by entrant, event by event), so the table is filled again in
// that order, with only the codes still in use: the next read of the saved
// file then gives the same values.
void MeetReader::renumberJumps() {
  const JumpNameTable read = std::move(meet_.jumpNames);
  meet_.jumpNames = JumpNameTable{};
  // The new place of each place of the table read (0: not placed yet), so a
  // code of the table is looked up once.
  std::vector<int> placed(read.names.size(), 0);
  for (const auto& entrant : meet_.entrants) {
    for (int e = 0; e < meet_.eventCount; ++e) {
      if (runKind(meet_.events[e]) != RuleSet::Aerials) continue;
      for (int r = 0; r <= entrant->lastRun[e] && r < kRunSlots; ++r) {
        RunScore* run = entrant->runs.find(e, r);
        if (!run || run->jumpCode.empty()) continue;
        const int was = run->jumpIndex();
        if (was >= 1 && was < static_cast<int>(placed.size()) && placed[was] > 0) {
          run->setJumpIndex(placed[was]);
          continue;
        }
        const int now = JumpNameIndex(meet_, run->jumpCode);
        if (was >= 1 && was < static_cast<int>(placed.size())) placed[was] = now;
        run->setJumpIndex(now);
      }
    }
  }
}

ReadResult readMeet(ProgramContext& ctx, std::string_view bytes, Meet& meet,
                    const LoadOptions& options) {
  // A file saved as UTF-8 (an editor's byte-order mark, or accented letters
  // that are well-formed UTF-8) is converted, or its names would be corrupted
  // for good on the next save.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  std::string_view text = bytes;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const bool highBytes = std::any_of(text.begin(), text.end(),
                                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  if (highBytes && isValidUtf8(text)) {
    ctx.say(DocumentMsg::FileUtf8Converted, Buttons::Ok, Icon::Information);
    const std::string converted = utf8ToCp1252(text);
    ReadResult result = MeetReader(ctx, converted, meet, options).run();
    result.convertedFromUtf8 = true;
    result.markChanged = true;
    return result;
  }
  return MeetReader(ctx, text, meet, options).run();
}

}  // namespace velmora
