#include "document/score_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "core/context.h"
#include "document/file_versions.h"
#include "document/meet_file_text.h"
#include "model/jump_names.h"
#include "model/meet.h"
#include "scoring/judge_entry.h"
#include "scoring/panel.h"
#include "scoring/score_scale.h"

namespace velmora {
namespace {

// Judge values are kept in hundredths in the file, feature sums as they are.
int judgeScale(const Event& event) { return event.ruleSet == RuleSet::Features ? 1 : 100; }

// Truncation toward zero of a value read from a file, which may be anything.
void appendTruncated(std::string& out, double x) {
  constexpr double kLimit = 1e15;
  if (std::isnan(x)) {
    out += '0';
    return;
  }
  appendInt(out, static_cast<long long>(std::clamp(x, -kLimit, kLimit)));
}

void appendJudgeToken(std::string& out, const Event& event, const RunScore& run, int j) {
  if (!run.typedText[j].empty()) {
    out += '=';
    out += run.typedText[j];
    return;
  }
  const double value = run.judge[j];
  appendTruncated(
      out, value < 0 ? value - kRoundingAllowance : value * judgeScale(event) + kRoundingAllowance);
}

void appendJumpRecord(std::string& out, const std::array<int, 4>& record) {
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (i > 0) out += '/';
    appendInt(out, record[i]);
  }
}

std::array<int, 4> parseJumpRecord(std::string_view text) {
  std::array<int, 4> record{};
  std::size_t i = 0;
  for (int& value : record) {
    const std::size_t slash = text.find('/', i);
    value = parseInt(
        text.substr(i, slash == std::string_view::npos ? std::string_view::npos : slash - i));
    if (slash == std::string_view::npos) break;
    i = slash + 1;
  }
  return record;
}

void appendFeatures(std::string& out, const std::array<std::uint8_t, kMaxFeatures>& features) {
  int last = -1;
  for (int k = 0; k < kMaxFeatures; ++k) {
    if (features[k] != 0) last = k;
  }
  if (last < 0) {
    out += '0';
    return;
  }
  for (int k = 0; k <= last; ++k) {
    if (k > 0) out += '/';
    appendInt(out, features[k]);
  }
}

// Whether reading the line without a features part gives the run's features:
// each judge's features derived from the judge's value.
bool featuresFollowValues(const RunScore& run) {
  std::array<std::uint8_t, kMaxFeatures> derived;
  for (int j = 0; j < kMaxJudges; ++j) {
    deriveFeatures(run.judge[j], derived);
    if (derived != run.features[j]) return false;
  }
  return true;
}

// The features part of a Features event, after the marks of judges 1..k+1. It
// is written, as always, when the event has several features and a judge
// written has a mark in them; and also wherever the features do not follow
// from the values, so that none is lost. It then reaches the last judge with
// a feature mark, beyond the judges written if need be.
void appendFeaturePart(std::string& line, const Event& event, const RunScore& run, int lastJudge) {
  constexpr std::array<std::uint8_t, kMaxFeatures> kNone{};
  int lastFeature = -1;
  for (int j = 0; j < kMaxJudges; ++j) {
    if (run.features[j] != kNone) lastFeature = j;
  }
  const bool usual = event.featureCount != 1 && lastFeature >= 0 &&
                     std::any_of(run.features.begin(), run.features.begin() + (lastJudge + 1),
                                 [&](const auto& marks) { return marks != kNone; });
  if (!usual && featuresFollowValues(run)) return;
  line += ";ba=";
  for (int j = 0; j <= std::max(lastJudge, lastFeature); ++j) {
    line += ' ';
    appendFeatures(line, run.features[j]);
  }
}

void parseFeatures(std::string_view text, std::array<std::uint8_t, kMaxFeatures>& features) {
  features = {};
  std::size_t i = 0;
  for (int k = 0; k < kMaxFeatures && i <= text.size(); ++k) {
    const std::size_t slash = text.find('/', i);
    const std::string_view field =
        text.substr(i, slash == std::string_view::npos ? std::string_view::npos : slash - i);
    features[k] = static_cast<std::uint8_t>(std::clamp(parseInt(field), 0, 100));
    if (slash == std::string_view::npos) break;
    i = slash + 1;
  }
}

bool runValuePresent(RuleSet kind, const RunScore& run) {
  switch (kind) {
    case RuleSet::Aerials: return run.jumpIndex() >= 1;
    case RuleSet::Moguls: return run.runTime() >= 0.01;
    case RuleSet::Duals: return run.course == kCourseBlue;
    case RuleSet::AcroSki:
    case RuleSet::BigAir:
    case RuleSet::Halfpipe:
    case RuleSet::Features: return false;  // their run value alone is no reason to write a line
  }
  return false;
}

// Whether the file brings the record back without its run line: a run order
// or a course has an attribute line of its own.
bool attributesKeepRecord(const Event& event, const RunScore& run) {
  const bool coursesWritten =
      event.ruleSet == RuleSet::Duals || event.discipline == Discipline::Knockout;
  return run.runOrder != 0 || (coursesWritten && run.course != kCourseNone);
}

// The judges written are 1..k+1 for the k returned (-1: none). A missing
// token reads as 0, so once a run holds a mark (or a 0, which only a score
// line or a typed 0 gives), every judge of the panel that is not 0 is written,
// a "not given" (-1) after the last mark included; beyond the panel only
// marks are. A run every judge scored 0 is written with one 0, or it would be
// gone after a save. Duals judges mark from 0 and are all written, and so is
// a negative duals mark after them.
//
// A record whose judges hold nothing (all "not given") is written only when
// nothing else brings it back: when it holds the run value, is the entrant's
// last scored run of the event (which the next read takes from the run lines),
// or has no run order or course line. Then its panel is written as "not
// given", or the record and the scored run would be gone after a save.
int lastWrittenJudge(const Event& event, RuleSet kind, const RunScore& run, bool lastScored) {
  const int panel = std::clamp(event.judgeCount, 1, kMaxJudges);
  int lastMark = -1;
  int lastGiven = -1;
  int lastNonZero = -1;
  int lastPanelNonZero = -1;
  int lastTyped = -1;  // a typed formula is written whatever its value
  bool anyZero = false;
  for (int j = 0; j < kMaxJudges; ++j) {
    const double value = run.judge[j];
    if (!run.typedText[j].empty()) lastTyped = j;
    if (value > 0) lastMark = j;
    if (value >= 0) lastGiven = j;
    if (value != 0) lastNonZero = j;
    if (j < panel && value != 0) lastPanelNonZero = j;
    anyZero |= value == 0;
  }
  // A status stands for the marks (its judges all read back as 0).
  if (kind != RuleSet::Duals && run.status != RunStatus::Ok) return std::max(lastMark, lastTyped);
  const bool nothingGiven = kind == RuleSet::Duals
                                ? std::all_of(run.judge.begin(), run.judge.end(),
                                              [](double value) { return value == -1; })
                                : lastMark < 0 && !anyZero;
  if (nothingGiven && !lastScored && !runValuePresent(kind, run) &&
      attributesKeepRecord(event, run)) {
    return -1;
  }
  if (kind == RuleSet::Duals) return std::max({lastGiven, lastNonZero, lastTyped});
  return std::max({lastMark, lastPanelNonZero, lastTyped, 0});
}

// Files of earlier releases may give the status as the third token, "-2" to
// "-9"; "-0" means no status and "-1" is an ordinary value.
bool takeOldStatus(std::string_view token, RunStatus& status) {
  if (token.size() != 2 || token[0] != '-' || token[1] < '0' || token[1] > '9') return false;
  const int digit = token[1] - '0';
  if (digit == 1) return false;
  status = digit == 0 ? RunStatus::Ok : static_cast<RunStatus>(-std::min(digit, 4));
  return true;
}

// A score line: the bib, run value, status and marks, then after a ';' the
// moguls part ("ma=") or the features part.
struct ScoreLineParts {
  std::string_view marks;
  std::string_view extra;  // after the ';', empty when none
  bool mogulPart = false;
};

ScoreLineParts splitScoreLine(std::string_view value) {
  ScoreLineParts parts{value, {}, false};
  if (const std::size_t semi = value.find(';'); semi != std::string_view::npos) {
    parts.extra = value.substr(semi + 1);
    parts.marks = value.substr(0, semi);
  }
  parts.mogulPart = !parts.extra.empty() && parts.extra[0] == 'm';
  return parts;
}

// The tokens after the '=' of the moguls or features part.
TokenList extraTokens(std::string_view extra) {
  const std::size_t eq = extra.find('=');
  return splitTokens(eq == std::string_view::npos ? std::string_view() : extra.substr(eq + 1));
}

// A status in brackets may stand anywhere; the rest of the line is read as if
// it were not there (from `storage` when one was taken out). Most lines have
// none and are read in place.
bool takeBracketedStatus(std::string_view& line, RunScore& run, std::string& storage) {
  bool taken = false;
  bool statusSet = false;
  for (std::size_t open = line.find('['); open != std::string_view::npos;
       open = line.find('[', open)) {
    if (open + 4 < line.size() && line[open + 4] == ']') {
      // "OKK" is never written: like any other text it changes nothing. Of
      // several statuses the first counts; the others are taken out too, or
      // one of them would be read as the run value and the status would
      // change with every save.
      const std::optional<RunStatus> status = statusFromText(line.substr(open + 1, 3));
      if (status && *status != RunStatus::Ok && !statusSet) {
        run.status = *status;
        statusSet = true;
      }
      std::string rest(line.substr(0, open));
      rest.append(line.substr(open + 5));
      storage = std::move(rest);
      line = storage;
      taken = true;
    } else {
      ++open;
    }
  }
  return taken;
}

// A duals judge may mark -4 to -1, which in files of this version is a mark,
// not the status notation of older files.
bool oldStatusMayStand(const Meet& meet, const Event& event) {
  return runKind(event) != RuleSet::Duals || meet.fileVersion < kVersionDualsNegativeMarks;
}

void readRunValue(Meet& meet, const Event& event, RunScore& run, std::string_view text) {
  switch (runKind(event)) {
    case RuleSet::Aerials:
      run.jumpCode.assign(text);
      run.setJumpIndex(JumpNameIndex(meet, text));
      break;
    case RuleSet::Moguls: {
      // Whole hundredths of a second, as the writer keeps them; 9999 or more
      // is 0, and a time below 0 is no time (the writer writes none).
      const double t = parseDouble(text);
      const double hundredths = std::trunc(t + kRoundingAllowance);
      run.setRunTime(t < 0 ? -1 : hundredths >= 9999 ? 0 : hundredths / 100);
      break;
    }
    case RuleSet::Duals:
      run.course = text == "0" ? kCourseRed : text == "1" ? kCourseBlue : kCourseNone;
      break;
    case RuleSet::AcroSki:
    case RuleSet::BigAir:
    case RuleSet::Halfpipe:
    case RuleSet::Features: break;  // their run value carries nothing
  }
}

// The highest value any judge of the event may give: a feature sum in a
// Features event, an aerial mark in a dual aerials knockout, a hundred-point
// mark in dual scoring on that scale; otherwise the scale's highest mark.
double highestJudgeValue(const Event& event) {
  if (event.ruleSet == RuleSet::Features) {
    return 100.0 * std::clamp(event.featureCount, 1, kMaxFeatures);
  }
  if (runKind(event) == RuleSet::Aerials && event.ruleSet != RuleSet::Aerials) return 10.0;
  if (event.ruleSet == RuleSet::Duals && event.dualHundred) return 100.0;
  double highest = 0;
  for (int j = 0; j < kMaxJudges; ++j) highest = std::max(highest, judgeMaximum(event, j));
  return highest;
}
// A value below it was not typed through the score screens.
constexpr double kLowestJudgeValue = -4.1;

bool judgeValueUsable(double value, double highest) {
  return std::isfinite(value) && value <= highest + kRoundingAllowance &&
         value >= kLowestJudgeValue;
}

// Judge values outside the scale, and formulas the entry grammar refuses, are
// read as a missing value and their tokens returned.
std::vector<std::string> readJudgeValues(ProgramContext& ctx, Event& event, RunScore& run,
                                         const TokenList& tokens) {
  std::vector<std::string> refused;
  const double highest = highestJudgeValue(event);
  for (int j = 0; j < kMaxJudges; ++j) {
    const std::size_t t = static_cast<std::size_t>(j) + 2;
    const std::string_view token = t < tokens.size() ? tokens[t] : std::string_view("0.0");
    run.typedText[j].clear();
    run.typedTextNormal[j].clear();
    if (!token.empty() && token[0] == '=') {
      const std::string_view formula = token.substr(1);
      if (!CheckEntrySyntax(formula)) {
        const std::string normal = ReduceParentheses(ctx, formula);
        const double value = std::max(0.0, EvaluateTerms(normal));
        if (judgeValueUsable(value, highest)) {
          run.typedText[j].assign(formula);
          run.typedTextNormal[j] = normal;
          run.judge[j] = value;
          continue;
        }
      }
    } else {
      // Whole numbers of the file's unit (hundredths, or feature points), as
      // the writer keeps them.
      const double v = parseDouble(token);
      const double value = v > 0 ? std::trunc(v + kRoundingAllowance) / judgeScale(event)
                                 : std::trunc(v - kRoundingAllowance);
      if (judgeValueUsable(value, highest)) {
        run.judge[j] = value;
        continue;
      }
    }
    refused.emplace_back(token);
    run.judge[j] = 0;  // as a missing token reads
  }
  return refused;
}

// The jump code of a moguls run lives in its moguls part only.
void readJumpRecords(RunScore& run, const ScoreLineParts& parts) {
  run.jumpCode.clear();
  if (!parts.mogulPart) return;
  const TokenList tokens = extraTokens(parts.extra);
  if (tokens.size() > 0) run.airStats1 = parseJumpRecord(tokens[0]);
  if (tokens.size() > 1) run.airStats2 = parseJumpRecord(tokens[1]);
  if (tokens.size() > 2) run.jumpCode.assign(tokens[2]);
}

// Without a features part, a Features event derives each judge's marks from
// the judge's value. Other events have no features: a features part there
// is not read, as it would never be written again.
void readFeatures(const Event& event, RunScore& run, const ScoreLineParts& parts) {
  if (event.ruleSet != RuleSet::Features) {
    run.features = {};
  } else if (!parts.extra.empty() && !parts.mogulPart) {
    const TokenList tokens = extraTokens(parts.extra);
    for (int j = 0; j < kMaxJudges; ++j) {
      if (static_cast<std::size_t>(j) < tokens.size()) {
        parseFeatures(tokens[static_cast<std::size_t>(j)], run.features[j]);
      } else {
        run.features[j] = {};
      }
    }
  } else {
    for (int j = 0; j < kMaxJudges; ++j) deriveFeatures(run.judge[j], run.features[j]);
  }
}

// A run with a status has no missing marks, and its event marks carry it.
void applyStatus(Entrant& entrant, int e, RunScore& run) {
  if (run.status == RunStatus::Dsq) entrant.disqualified[e] = true;
  if (run.status == RunStatus::NoShow) entrant.noShow[e] = true;
  if (run.status != RunStatus::Ok) {
    for (double& judge : run.judge) judge = std::max(judge, 0.0);
  }
}

}  // namespace

void noteTypedScores(Event& event, const RunScore& run) {
  for (int j = 0; j < kMaxJudges; ++j) {
    if (run.typedText[j].empty()) continue;
    event.hasTypedScores = true;
    if (event.ruleSet == RuleSet::Moguls && run.typedTextNormal[j].find('-') != std::string::npos) {
      event.hasDeductions = true;
    }
  }
}

void deriveFeatures(double value, std::array<std::uint8_t, kMaxFeatures>& features) {
  features = {};
  int rest = value > 0 ? static_cast<int>(std::min(value + kRoundingAllowance, 500.0)) : 0;
  for (auto& feature : features) {
    const int part = std::min(rest, 100);
    feature = static_cast<std::uint8_t>(part);
    rest -= part;
  }
}

void formatScoreLine(std::string& line, const Event& event, int bib, const RunScore& run,
                     bool lastScored) {
  line.clear();
  const RuleSet kind = runKind(event);
  const int lastJudge = lastWrittenJudge(event, kind, run, lastScored);
  if (run.status == RunStatus::Ok && lastJudge < 0 && !runValuePresent(kind, run)) return;

  appendInt(line, bib);
  line += ' ';
  if (kind == RuleSet::Aerials) {
    // The code is written even when it has no place in the jump table (a
    // "-dns", or a table full): it reads back the same.
    appendToken(line, run.jumpCode.empty() ? std::string_view("?") : run.jumpCode);
  } else if (!run.runValueGiven() && kind != RuleSet::Duals) {
    line += '?';
  } else if (kind == RuleSet::Moguls) {
    appendTruncated(line, run.runTime() * 100 + kRoundingAllowance);
  } else if (kind == RuleSet::Duals) {
    line += run.course == kCourseRed ? "0" : run.course == kCourseBlue ? "1" : "?";
  } else {
    line += '0';
  }
  if (run.status != RunStatus::Ok && !statusText(run.status).empty()) {
    line += " [";
    line += statusText(run.status);
    line += ']';
  }
  for (int j = 0; j <= lastJudge; ++j) {
    line += ' ';
    appendJudgeToken(line, event, run, j);
  }

  if (kind == RuleSet::Moguls) {
    const bool anyRecord = run.airStats1 != std::array<int, 4>{} ||
                           run.airStats2 != std::array<int, 4>{} || !run.jumpCode.empty();
    if (anyRecord) {
      line += ";ma= ";
      appendJumpRecord(line, run.airStats1);
      line += ' ';
      appendJumpRecord(line, run.airStats2);
      line += ' ';
      line += run.jumpCode;
    }
  } else if (event.ruleSet == RuleSet::Features) {
    appendFeaturePart(line, event, run, lastJudge);
  }
}

std::vector<std::string> applyScoreLine(ProgramContext& ctx, Meet& meet, int e, Entrant& entrant,
                                        int r, std::string_view value) {
  if (value.size() < 2) return {};
  Event& event = meet.events[e];
  RunScore& run = runScore(ctx, entrant, e, r);
  markScored(meet, entrant, e, r);

  ScoreLineParts parts = splitScoreLine(value);
  std::string withoutStatus;
  const bool statusGiven = takeBracketedStatus(parts.marks, run, withoutStatus);
  TokenList tokens = splitTokens(parts.marks);
  if (!statusGiven && oldStatusMayStand(meet, event) && tokens.size() >= 3 &&
      takeOldStatus(tokens[2], run.status)) {
    tokens.eraseAt(2);
  }
  if (tokens.size() >= 2 && tokens[1] != "?") readRunValue(meet, event, run, tokens[1]);
  std::vector<std::string> refused = readJudgeValues(ctx, event, run, tokens);
  if (event.ruleSet == RuleSet::Moguls) readJumpRecords(run, parts);
  readFeatures(event, run, parts);
  applyStatus(entrant, e, run);
  noteTypedScores(event, run);
  return refused;
}

}  // namespace velmora
