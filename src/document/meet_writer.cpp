// Writing the meet file. Every key whose value equals the value of a freshly
// reset meet or event is left out, so reading the file into a reset meet gives
// back exactly what was written.

#include <algorithm>
#include <array>
#include <ctime>
#include <string>

#include "core/context.h"
#include "core/text_format.h"
#include "core/version.h"
#include "document/document_messages.h"
#include "document/meet_file.h"
#include "document/meet_file_text.h"
#include "document/meet_keys.h"
#include "document/score_line.h"
#include "model/meet.h"
#include "model/meet_codes.h"

namespace velmora {
namespace {

constexpr std::string_view kUnitWriter = "Inout";

class Writer {
 public:
  Writer(ProgramContext& ctx, const Meet& meet) : ctx_(ctx), meet_(meet) {}

  std::string run() {
    out_.reserve(64 * 1024 + static_cast<std::size_t>(meet_.entrantCount()) * 512);
    for (int e = 0; e < meet_.eventCount; ++e) runsAllowed_[e] = runsAllowed(meet_, e);
    writeParam();
    for (int e = 0; e < meet_.eventCount; ++e) writeEvent(e);
    appendBareLine(out_, "[entrant]");
    const int count = meet_.entrantCount();
    for (int i = 0; i < count; ++i) {
      ctx_.showProgress(i, count, DocumentMsg::ProgressSaving);
      writeEntrant(meet_.entrant(i));
    }
    return std::move(out_);
  }

 private:
  void put(std::string_view key, std::string_view value) { appendWrittenLine(out_, key, value); }
  void putKeyed(std::string_view prefix, std::string_view code, std::string_view value) {
    key_.assign(prefix);
    key_.append(code);
    put(key_, value);
  }
  void putInt(std::string_view key, int value, int defaultValue) {
    if (value != defaultValue) put(key, std::to_string(value));
  }
  void putDouble(std::string_view key, double value, double defaultValue) {
    if (value != defaultValue) put(key, formatFileDouble(value));
  }

  std::string dateSaved() const {
    const std::tm parts = localNow(ctx_.clock());
    char buffer[64];
    const std::size_t n = std::strftime(buffer, sizeof buffer, "%Y %m %d %a %H %M", &parts);
    return std::string(buffer, n);
  }

  void writeParam() {
    appendBareLine(out_, "[param]");
    put("Version", formatPrintf("%04u%02u", static_cast<unsigned>(kReleaseYear),
                                static_cast<unsigned>(kReleaseNumber)));
    put("Program", kProgramName);
    put("DateSaved", dateSaved());
    for (const ParamKey& row : kParamKeysBeforeCode) writeKeyField(out_, row, meet_);
    put("MeetCode", meetCodeInfo(meet_.meetCode).code);
    for (const ParamKey& row : kParamKeysAfterCode) writeKeyField(out_, row, meet_);
    if (meet_.eventCount > 0) {
      std::string codes;
      for (int e = 0; e < meet_.eventCount; ++e) codes += meet_.events[e].code + "~";
      put("EventName", codes);
    }
    std::string lastBibs;
    for (int bib : meet_.lastBib)
      lastBibs += (bib == -1 ? std::string() : std::to_string(bib)) + "~";
    put("LastBib", lastBibs);
    if (meet_.eventCount > 0) {
      std::string costs;
      for (int e = 0; e < meet_.eventCount; ++e) {
        const int cost = meet_.eventCost[e];
        costs += (cost == -1 ? std::string() : std::to_string(cost)) + "~";
      }
      put("Costs", costs);
    }
  }

  void writeEvent(int e) {
    const Event& ev = meet_.events[e];
    appendBareLine(out_, "[Event" + ev.code + "]");
    for (const EventKey& row : kEventKeysBeforeRunoff) writeKeyField(out_, row, ev);
    if (ev.runoffFemale == ev.runoffMale) {
      putInt("Runoff", ev.runoffFemale, 8);
    } else {
      putInt("RunoffF", ev.runoffFemale, 8);
      putInt("RunoffM", ev.runoffMale, 8);
    }
    if (ev.drawStamp.drawSeed > 0) {
      const auto low = static_cast<std::int32_t>(static_cast<std::uint32_t>(ev.drawStamp.drawTime));
      put("EventRand", std::to_string(ev.drawStamp.drawSeed) + "/" + std::to_string(low));
    }
    for (const EventKey& row : kEventKeysAfterDraw) writeKeyField(out_, row, ev);
    if (ev.ruleSet == RuleSet::Moguls) {
      // A typed pace is written whatever its value: without the line the
      // next read would take the pace from the course length again.
      if (!ev.paceTimeFemaleAuto) put("TimeF", formatFileDouble(ev.paceTimeFemale));
      if (!ev.paceTimeMaleAuto) put("TimeM", formatFileDouble(ev.paceTimeMale));
    }
    if (ev.dates[0] != 0 || ev.dates[1] != 0 || ev.dates[2] != 0) {
      std::string dates;
      for (int part : ev.dates) dates += (part == 0 ? std::string() : std::to_string(part)) + "~";
      put("DateList", dates);
    }
    bool anyCourseText = false;
    for (const auto& text : ev.homologation) anyCourseText |= !text.empty();
    if (anyCourseText) {
      std::string homo;
      for (const auto& text : ev.homologation) homo += text + "~";
      put("Homo", homo);
    }
    for (int i = 0; i < kStatRows; ++i) {
      const DiyRow& row = ev.diyRows[i];
      if (row.name.empty() && row.contents.empty()) continue;
      put("DIY" + std::to_string(i), row.name + "~" + row.contents + "~" + (row.left ? "L" : "R"));
    }
    for (int i = 0; i < kJudgeNameSlots; ++i) put("JName" + std::to_string(i), ev.judgeNames[i]);
    if (ev.orderType[0] != 0 || ev.orderType[1] != 0) {
      std::string order{static_cast<char>('0' + ev.orderType[0]),
                        static_cast<char>('0' + ev.orderType[1])};
      while (!order.empty() && order.back() == '0') order.pop_back();
      put("OrderType", order);
    }
    // Written whether or not the event runs in heats now (its seeds say so):
    // a heat count read from a file is never lost.
    putInt("HeatsF", ev.heatsFemale, 2);
    putInt("HeatsM", ev.heatsMale, 2);
  }

  // The value of the entrant's Name line, into line_.
  void formatNameLine(const Entrant& en) {
    std::string& line = line_;
    line.clear();
    appendToken(line, en.name);

    line += ' ';
    std::size_t start = line.size();
    line += en.location;
    if (!en.nation.empty() && en.nation != "USA") {
      line += '~';
      line += en.nation;
    }
    closeToken(line, start, '?');

    line += ' ';
    start = line.size();
    line += en.group;
    if (en.group.size() == 1) line += '_';
    if (en.birthYear >= 1) {
      line += '/';
      appendInt(line, en.birthYear);
      if (en.birthMonth >= 1) {
        line += '-';
        appendInt(line, en.birthMonth);
      }
    }
    closeToken(line, start, '?');

    line += ' ';
    start = line.size();
    line += en.nationalId;
    if (!en.fisCode.empty()) {
      line += '/';
      line += en.fisCode;
    }
    closeToken(line, start, '?');

    line += ' ';
    appendInt(line, en.bib);

    line += ' ';
    start = line.size();
    for (int e = 0; e < meet_.eventCount; ++e) {
      if (!en.entered[e]) continue;
      line += meet_.events[e].code;
      if (meet_.events[e].code.size() == 1) line += '1';
    }
    closeToken(line, start, '0');

    // A negative amount (a credit typed into a file by hand) is kept too.
    if (en.totalPaid != 0 || en.totalCost != 0) {
      line += ' ';
      appendInt(line, en.totalCost);
    }
    if (en.totalPaid != 0) {
      line += ' ';
      appendInt(line, en.totalPaid);
    }
  }

  void writeAttributes(const Entrant& en, int e) {
    const Event& ev = meet_.events[e];
    const std::string& code = ev.code;
    const int n = runsAllowed_[e];

    // Most entrants have no run in most events: the text is built only when
    // there is an order to write, up to the last run that has one.
    int lastOrder = -1;
    en.runs.forEachRun(e, n, [&](int r, const RunScore* run) {
      if (run && run->runOrder != 0) lastOrder = r;
    });
    // Any order that is not 0 is written, or a record holding only it would
    // be lost.
    if (lastOrder >= 0) {
      std::string& order = line_;
      order.clear();
      en.runs.forEachRun(e, lastOrder + 1, [&](int r, const RunScore* run) {
        if (r > 0) order += ' ';
        appendInt(order, run ? run->runOrder : 0);
      });
      putKeyed("Order/", code, order);
    }

    if (ev.ruleSet == RuleSet::Duals || ev.discipline == Discipline::Knockout) {
      std::string courses;
      std::size_t courseKeep = 0;
      en.runs.forEachRun(e, n, [&](int r, const RunScore* run) {
        const int course = run ? run->course : kCourseNone;
        if (r > 0) courses += ' ';
        courses += course == kCourseRed ? "R" : course == kCourseBlue ? "L" : "?";
        if (course != kCourseNone) courseKeep = courses.size();
      });
      if (courseKeep > 0) put("Course/" + code, courses.substr(0, courseKeep));
    }
    if (en.alternate[e] > 0) put("Alt/" + code, std::to_string(en.alternate[e]));
    if (meet_.bibsByEvent && en.eventBib[e] > 0) {
      put("BibEv/" + code, std::to_string(en.eventBib[e]));
    }
    if (en.seed[e] > 0) put("Seed/" + code, std::to_string(en.seed[e]));
    if (!en.dsqReason[e].empty()) put("DSQReason/" + code, en.dsqReason[e]);
  }

  void writeRuns(const Entrant& en, int e) {
    if (!checkEvent(ctx_, meet_, e, kUnitWriter, __LINE__)) return;
    const Event& ev = meet_.events[e];
    // The run lines carry the bib of the event being written. Every scored
    // run is written, even one beyond the runs the event now allows (its
    // elimination mode changed after it was scored), or it would be lost.
    const int bib = meet_.bibsByEvent ? en.eventBib[e] : en.bib;
    const int n = en.lastRun[e] + 1;
    en.runs.forEachRun(e, n, [&](int r, const RunScore* run) {
      if (!run) return;
      formatScoreLine(line_, ev, bib, *run, r == en.lastRun[e]);
      if (line_.empty()) return;
      key_.assign(ev.code);
      appendInt(key_, r + 1);
      put(key_, line_);
    });
  }

  void writeEntrant(const Entrant& en) {
    formatNameLine(en);
    put("Name", line_);
    for (int e = 0; e < meet_.eventCount; ++e) writeAttributes(en, e);
    for (int e = 0; e < meet_.eventCount; ++e) writeRuns(en, e);
  }

  ProgramContext& ctx_;
  const Meet& meet_;
  std::string out_;
  std::array<int, kMaxEvents> runsAllowed_{};
  // Reused for every line and key, so writing allocates nothing per line.
  std::string line_;
  std::string key_;
};

}  // namespace

std::string writeMeet(ProgramContext& ctx, const Meet& meet) { return Writer(ctx, meet).run(); }

}  // namespace velmora
