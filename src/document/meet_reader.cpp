// Reading the meet file: the dispatcher, the [param] section and the event
// sections. The [entrant] section is in meet_reader_entrants.cpp.

#include <algorithm>
#include <optional>
#include <string>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "document/document_messages.h"
#include "document/meet_file.h"
#include "document/meet_reader.h"
#include "model/age_classes.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "model/names.h"
#include "scoring/moguls.h"
#include "scoring/run_score.h"

namespace velmora {
namespace {

bool isHeader(std::string_view line) { return !line.empty() && line[0] == '['; }

bool allDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isAsciiDigit);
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
  return merging() ? merge_.eventFor(code) : findEventByCode(meet_, code);
}

bool MeetReader::nextLine(std::string& line) {
  const bool got = lines_.next(line);
  ctx_.fileLine = got ? lines_.lineNumber() : 0;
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
  Flow flow = readAll();
  ctx_.fileLine = 0;  // what follows is about the whole meet, not a line
  if (flow != Flow::StopAtOnce) finish();
  result_.end = flow == Flow::StopAtOnce ? ReadEnd::EventLimit
                : stoppedEarly_          ? ReadEnd::Stopped
                                         : ReadEnd::Complete;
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
          return Flow::End;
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
  if (lower == "[entrant]") return readEntrants(line);
  if (lower.size() > 6 && lower.compare(0, 6, "[event") == 0) {
    const std::string code = line.substr(6, line.size() - 7);
    int e = eventByCode(code);
    if (e < 0 && !merging()) {
      if (meet_.eventCount >= kMaxEvents) {
        ctx_.say(formatRuntime(ctx_.text(DocumentMsg::FileTooManyEvents), kMaxEvents));
        return Flow::StopAtOnce;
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
  if (askToGoOn(ctx_.text(DocumentMsg::FileIllegalSection) + line) == Flow::End) return stop();
  return nextLine(line) ? Flow::Next : Flow::End;
}

Flow MeetReader::stop() {
  stoppedEarly_ = true;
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
  bool valid = value.size() > 3 && allDigits(value) && value.size() <= 9;
  long long n = valid ? std::stoll(std::string(value)) : 0;
  if (n > kWrittenVersionOffset) n -= kWrittenVersionOffset;
  const long long year = n / 100;
  if (!valid || year < kEarliestFileYear || year > kLatestFileYear || n < kOldestReadableVersion) {
    ctx_.say(DocumentMsg::FileIllegalVersion);
    return stop();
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
  if (key == "eventname") {
    if (merging() && (options_.takeEventDetails || options_.takeRegistrations)) {
      merge_ = MergeMap{};
      for (auto item : splitList(value)) merge_.incomingCodes.emplace_back(item);
      if (options_.mapIncomingEvents && !options_.mapIncomingEvents(meet_, merge_)) return stop();
    }
    return Flow::Next;
  }
  if (key == "bibevent") {
    result_.fileBibsByEvent = parseInt(value) != 0;
    if (!merging() && options_.takeParameters) meet_.bibsByEvent = result_.fileBibsByEvent;
    return Flow::Next;
  }
  if (!options_.takeParameters) return Flow::Next;

  static constexpr std::string_view kIgnored[] = {"program", "datesaved", "dates", "split",
                                                  "direxp", "dirimp", "region",
                                                  // A merge in progress is the merge command's
                                                  // business, never a file's.
                                                  "tmpmerge"};
  if (std::find(std::begin(kIgnored), std::end(kIgnored), key) != std::end(kIgnored)) {
    return Flow::Next;
  }
  if (key == "meettype") {
    const std::optional<MeetType> type =
        meetTypeFromLetter(value.empty() ? meetTypeLetter(MeetType::Ussa) : value[0]);
    setMeetCode(meet_, type ? firstMeetCodeOf(*type) : kCodeDIV);
  } else if (key == "meetcode") {
    setMeetCode(meet_, std::max(0, findMeetCode(upper1252(value))));
  } else if (key == "event" || key == "run") {
    if (!merging()) (key == "event" ? meet_.currentEvent : meet_.currentRun) = parseInt(value);
  } else if (key == "title") {
    meet_.title = value;
  } else if (key == "location") {
    meet_.location = value;
  } else if (key == "logos") {
    meet_.logos = parseInt(value) != 0;
  } else if (key == "bibmf") {
    meet_.bibsBySex = parseInt(value) != 0;
  } else if (key == "manual") {
    meet_.manualFactor = parseDouble(value);
  } else if (key == "rand") {
    meet_.randSeed = parseInt(value);
  } else if (key == "mogairin") {
    meet_.mogAirIn = parseInt(value);
  } else if (key == "dualrange") {
    meet_.dualRange = parseInt(value);
  } else if (key == "logoleft") {
    meet_.logoLeft = value;
  } else if (key == "logoright") {
    meet_.logoRight = value;
  } else if (key == "logobottom") {
    meet_.logoBottom = value;
  } else if (key == "scaleleft") {
    meet_.scaleLeft = parseInt(value);
  } else if (key == "scaleright") {
    meet_.scaleRight = parseInt(value);
  } else if (key == "scalebottom") {
    meet_.scaleBottom = parseInt(value);
  } else if (key == "lastbib") {
    const auto items = splitList(value);
    for (std::size_t i = 0; i < meet_.lastBib.size() && i < items.size(); ++i) {
      meet_.lastBib[i] = items[i].empty() ? -1 : parseInt(items[i]);
    }
  } else if (key == "costs") {
    const auto items = splitList(value);
    for (std::size_t i = 0; i < meet_.eventCost.size() && i < items.size(); ++i) {
      meet_.eventCost[i] = items[i].empty() ? -1 : parseInt(items[i]);
    }
  } else {
    return illegalOption(line);
  }
  return Flow::Next;
}

Flow MeetReader::illegalOption(const std::string& line) {
  if (askToGoOn(ctx_.text(DocumentMsg::FileIllegalOption) + keyAsWritten(line)) == Flow::End) {
    return stop();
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
  const std::string& key = kl.key;
  const std::string_view value = kl.value;
  const bool details = options_.takeEventDetails;

  if (key == "userevent") {
    ev.userEvent = value;
    ev.discipline = value.empty() ? Discipline::Aerials
                                  : disciplineFromLetter(value[0]).value_or(Discipline::Aerials);
  } else if (key == "judge") {
    // A panel outside 1..7 would index past the judge slots.
    ev.judgeCount = std::clamp(parseInt(value), 1, kMaxJudges);
  } else if (key == "elim") {
    ev.elimMode = elimModeFromNumber(parseInt(value));
  } else if (key == "splitev") {
    ev.splitJudges = parseInt(value) != 0;
  } else if (key == "dualhundred") {
    ev.dualHundred = parseInt(value) != 0;
  } else if (key == "fspf") {
    ev.fspFemale = parseInt(value);
  } else if (key == "fspm") {
    ev.fspMale = parseInt(value);
  } else if (key == "watchf") {
    ev.watchFemale = parseInt(value);
  } else if (key == "watchm") {
    ev.watchMale = parseInt(value);
  } else if (key == "eventidf") {
    ev.eventIdFemale = value;
  } else if (key == "eventidm") {
    ev.eventIdMale = value;
  } else if (key == "eventidfi") {
    if (ev.eventIdFemale.empty()) ev.eventIdFemale = value;
  } else if (key == "eventidmi") {
    if (ev.eventIdMale.empty()) ev.eventIdMale = value;
  } else if (key == "features") {
    ev.featureCount = std::clamp(parseInt(value), 1, kMaxFeatures);
  } else if (key == "qualevent") {
    int q = std::max(-1, parseInt(value));
    if (merging() && q >= 0) q = q < kMaxEvents ? merge_.receiving[q] : -1;
    ev.qualifierEvent = q < kMaxEvents ? q : -1;
  } else if (key == "runoff" || key == "runofff" || key == "runoffm") {
    int v = parseInt(value);
    if (v == 1) v = 8;
    if (v == 0 && version_ < kVersionRunoffZeroKept) v = 4;
    if (key != "runoffm") ev.runoffFemale = v;
    if (key != "runofff") ev.runoffMale = v;
  } else if (key == "eventrand") {
    const std::size_t slash = value.find('/');
    if (slash != std::string::npos) {
      ev.drawStamp.drawSeed = parseInt(std::string_view(value).substr(0, slash));
      ev.drawStamp.drawTime = parseInt(std::string_view(value).substr(slash + 1));
    }
  } else if (key == "eventtitle") {
    ev.title = value;
  } else if (key == "tdnumb") {
    ev.tdNumber = value;
  } else if (key == "tdnat") {
    ev.tdNation = value;
  } else if (key == "codexf") {
    ev.codexFemale = value;
  } else if (key == "codexm") {
    ev.codexMale = value;
  } else if (key == "timef") {
    ev.paceTimeFemale = parseDouble(value);
    ev.paceTimeFemaleAuto = false;
  } else if (key == "timem") {
    ev.paceTimeMale = parseDouble(value);
    ev.paceTimeMaleAuto = false;
  } else if (key == "datelist") {
    if (details) {
      const auto items = splitList(value);
      for (std::size_t i = 0; i < ev.dates.size(); ++i) {
        ev.dates[i] = i < items.size() ? parseInt(items[i]) : 0;
      }
    }
  } else if (key == "homo") {
    if (details) readCourseData(e, value);
  } else if (key == "diy") {
    if (details && kl.index >= 0 && kl.index < kStatRows) {
      const auto items = splitList(value);
      DiyRow& row = ev.diyRows[kl.index];
      row.name = items.size() > 0 ? std::string(items[0]) : std::string();
      row.contents = items.size() > 1 ? std::string(items[1]) : std::string();
      row.left = items.size() > 2 && items[2] == "L";
    }
  } else if (key == "jname") {
    if (details) readJudgeNames(ev, kl);
  } else if (key == "ordertype") {
    for (std::size_t run = 0; run < 2 && run < value.size(); ++run) {
      // Only digits are order types; anything else would index past the table.
      ev.orderType[run] = isAsciiDigit(value[run]) ? value[run] - '0' : 0;
    }
  } else if (key == "heatsf") {
    ev.heatsFemale = parseInt(value);
  } else if (key == "heatsm") {
    ev.heatsMale = parseInt(value);
  } else if (key == "subevent") {
    if (value == "TT") ev.discipline = Discipline::TableTop;
    if (value == "HP") ev.discipline = Discipline::HalfPipe;
    if (value == "BA") ev.discipline = Discipline::Slopestyle;
  } else if (key == "inverted" || key == "draw") {
    // Kept by older releases; nothing to do.
  } else {
    return illegalOption(line);
  }
  return Flow::Next;
}

void MeetReader::readCourseData(int e, std::string_view value) {
  Event& ev = meet_.events[e];
  const auto items = splitList(value);
  for (std::size_t i = 0; i < ev.homologation.size(); ++i) {
    ev.homologation[i] = i < items.size() ? std::string(items[i]) : std::string();
  }
  // The second text is the course length, from which mogul pace times follow.
  // An event without a length keeps its pace times quietly.
  if (ev.ruleSet == RuleSet::Moguls && !ev.homologation[1].empty()) {
    selectEvent(meet_, e);
    PaceFromCourseLength(ctx_, meet_, e, ev.homologation[1]);
  }
}

void MeetReader::readJudgeNames(Event& ev, const KeyLine& kl) {
  if (kl.index < 0) {
    const auto items = splitList(kl.value);
    for (std::size_t i = 0; i < ev.judgeNames.size(); ++i) {
      ev.judgeNames[i] = i < items.size() ? std::string(items[i]) : std::string();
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
  if (meet_.currentEvent < 0 || meet_.currentEvent >= std::max(1, meet_.eventCount)) {
    meet_.currentEvent = 0;
  }
  meet_.currentRun = std::clamp(meet_.currentRun, 0, kRunSlots - 1);
  RecomputeAll(ctx_, meet_);
}

ReadResult readMeet(ProgramContext& ctx, std::string_view bytes, Meet& meet,
                    const LoadOptions& options) {
  return MeetReader(ctx, bytes, meet, options).run();
}

}  // namespace velmora
