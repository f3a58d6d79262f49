#include "scoring/run_score.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "core/context.h"
#include "core/decimal_text.h"
#include "model/event_kinds.h"
#include "model/jump_names.h"
#include "model/meet.h"
#include "scoring/jump_dd.h"
#include "scoring/moguls.h"
#include "scoring/panel.h"
#include "scoring/points_scale.h"
#include "scoring/scoring_messages.h"

namespace velmora {
namespace {

constexpr std::string_view kUnitRunScore = "RunScore";

// Component weights of the primary judges, by rule set.
constexpr std::array<double, kRuleSetCount> kPrimaryWeight = {3, 3, 3, 1, 1, 1, 1};

double parseTerm(std::string_view term) {
  std::size_t i = 0;
  bool negative = false;
  while (i < term.size() && term[i] == ' ') ++i;
  if (i < term.size() && (term[i] == '+' || term[i] == '-')) negative = term[i++] == '-';
  while (i < term.size() && term[i] == ' ') ++i;
  const std::size_t start = i;
  bool digit = false;
  bool point = false;
  for (; i < term.size(); ++i) {
    const char c = term[i];
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digit) return 0;
  double value = 0;
  if (!shortDecimalValue(term.substr(start, i - start), value)) {
    std::from_chars(term.data() + start, term.data() + i, value);
  }
  return negative ? -value : value;
}

// A weighted panel value; a missing panel stays missing.
double weighted(double value, double weight) { return value < 0 ? -1 : value * weight; }

}  // namespace

namespace {

// Calls `take` with each signed term of a reduced formula, in order: a term
// starts at every plus or minus that is not the first character.
template <typename Take>
void forEachSignedTerm(std::string_view text, Take take) {
  if (text.empty()) return;
  std::size_t start = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '+' || text[i] == '-') {
      take(parseTerm(text.substr(start, i - start)));
      start = i;
    }
  }
  take(parseTerm(text.substr(start)));
}

}  // namespace

std::vector<double> SignedTerms(const std::string& reduced) {
  std::vector<double> terms;
  forEachSignedTerm(reduced, [&](double term) { terms.push_back(term); });
  return terms;
}

void ComputeComponentTrims(const Event& event, RunScore& run) {
  run.trimmedPrimary = -1;
  run.componentValues.fill(-1);
  run.droppedHigh.fill(-1);
  run.droppedLow.fill(-1);

  const int judges = std::clamp(event.judgeCount, 0, kMaxJudges);
  const bool aerials = event.ruleSet == RuleSet::Aerials;
  const int count =
      aerials && !event.splitJudges ? judges : panelCounts(judges, event.splitJudges).primary;
  if (count <= 0) return;
  for (int j = 0; j < count; ++j) {
    if (judgeMissing(run.judge[j])) return;  // an incomplete panel has no trimmed value
  }
  const bool trim = (aerials || event.ruleSet == RuleSet::Moguls) && count > 3;
  // The mean of the judges that are left: dropping the highest and the lowest
  // of four leaves two, and dividing their sum by three would cost a third.
  const int divisor = trim ? count - 2 : count;

  // Only the first kComponentSlots terms of a judge take part: later ones
  // would be components beyond the slots.
  std::array<std::array<double, kComponentSlots>, kMaxJudges> terms{};
  std::array<std::size_t, kMaxJudges> termCount{};
  std::size_t components = 1;
  for (int j = 0; j < count; ++j) {
    const std::string& formula = run.typedTextNormal[j];
    if (formula.empty()) {
      terms[j][0] = run.judge[j];
      termCount[j] = 1;
    } else {
      forEachSignedTerm(formula, [&](double term) {
        if (termCount[j] < kComponentSlots) terms[j][termCount[j]++] = term;
      });
    }
    components = std::max(components, termCount[j]);
  }

  double total = 0;
  for (std::size_t k = 0; k < components; ++k) {
    std::array<double, kMaxJudges> values{};
    double sum = 0;
    for (int j = 0; j < count; ++j) {
      values[j] = k < termCount[j] ? terms[j][k] : 0;
      sum += values[j];
    }
    if (trim) {
      int high = 0;
      for (int j = 1; j < count; ++j) {
        if (values[j] > values[high]) high = j;
      }
      int low = high == 0 ? 1 : 0;
      for (int j = 0; j < count; ++j) {
        if (j != high && values[j] < values[low]) low = j;
      }
      sum -= values[high] + values[low];
      run.droppedHigh[k] = high;
      run.droppedLow[k] = low;
    }
    run.componentValues[k] = sum / divisor;
    total += sum;
  }
  run.trimmedPrimary = (total < 0 ? 0.1 : total) / divisor;
}

double AerialRunPoints(int ddThousandths, double total) {
  if (total < 0) return -1;
  return cutJumpHundredths(ddThousandths / 1000.0 * total);
}

namespace {

struct Components {
  double primary = -1;
  double secondary = -1;
};

Components panelComponents(const Event& event, const RunScore& run) {
  const int judges = std::clamp(event.judgeCount, 0, kMaxJudges);
  const PanelCounts panel = panelCounts(judges, event.splitJudges);
  const std::span<const double> all(run.judge.data(), static_cast<std::size_t>(judges));
  const auto primaryJudges = all.first(static_cast<std::size_t>(panel.primary));
  const auto secondaryJudges = all.subspan(static_cast<std::size_t>(panel.primary));
  const RuleSet rs = event.ruleSet;
  auto average = [&](std::span<const double> values) {
    return AverageJudges(rs, event.splitJudges, values);
  };

  switch (rs) {
    case RuleSet::Moguls: {
      const double turns = judges >= 6 ? run.trimmedPrimary : average(primaryJudges);
      const double air = average(secondaryJudges);
      return {weighted(turns, 3), air < 0 ? -1 : cutHundredths(air)};
    }
    case RuleSet::Aerials:
      if (judges >= 4) {
        return {weighted(run.trimmedPrimary, 3),
                event.splitJudges ? weighted(average(secondaryJudges), 3) : 0};
      }
      if (event.splitJudges) {
        return {weighted(average(primaryJudges), 3), weighted(average(secondaryJudges), 3)};
      }
      return {weighted(average(all), 3), 0};
    case RuleSet::AcroSki:
    case RuleSet::Duals:
    case RuleSet::BigAir:
    case RuleSet::Halfpipe:
    case RuleSet::Features: return {weighted(average(all), kPrimaryWeight[ruleSetIndex(rs)]), 0};
  }
  return {};
}

// The DD of a jump held at a jump-name index in event e; a failing code is
// reported (naming the skier while a whole event is recomputed) and gives 0.
// While a whole event is recomputed `known` keeps the DDs of codes that read,
// by index: the event's modes and the table's entries do not change meanwhile.
int jumpDD(ProgramContext& ctx, const Meet& meet, const Entrant& entrant, int e, int jumpIndex,
           bool wholeEvent, std::vector<int>* known) {
  const auto slot = static_cast<std::size_t>(jumpIndex);
  if (known && slot < known->size() && (*known)[slot] >= 0) return (*known)[slot];
  const Event& event = meet.events[e];
  const DDResult result =
      EvaluateJumpCode(jumpNameAt(meet, jumpIndex), jumpModesFor(meet, event), 'M');
  if (result.failed()) {
    // Evaluated again where it is reported, with the skier's name.
    const std::string naming = wholeEvent ? entrant.name + ": " + event.title : std::string();
    return DDOfJumpIndex(ctx, meet, e, jumpIndex, naming);
  }
  if (known) {
    if (known->size() <= slot) known->resize(slot + 1, -1);
    (*known)[slot] = result.dd;
  }
  return result.dd;
}

void computeRun(ProgramContext& ctx, Meet& meet, const Entrant& entrant, int e, RunScore& run,
                bool wholeEvent, std::vector<int>* knownDDs = nullptr) {
  Event& event = meet.events[e];
  if (event.ruleSet == RuleSet::Moguls) {
    SetMogulAirJudgeValues(event, run);
    event.longestJumpCode = std::max(event.longestJumpCode, static_cast<int>(run.jumpCode.size()));
  }
  ComputeComponentTrims(event, run);
  const Components c = panelComponents(event, run);

  double total = -1;
  if (c.primary >= 0 && c.secondary >= 0) {
    const bool rocky = event.ruleSet == RuleSet::Moguls && meet.meetType == MeetType::Rocky;
    total = rocky ? c.primary + 2 * c.secondary : c.primary + c.secondary;
  }

  double points = -1;
  double extra = 0;
  switch (runKind(event)) {
    case RuleSet::Aerials: {
      const int jumpIndex = run.jumpIndex();
      const int dd =
          jumpIndex > 0 ? jumpDD(ctx, meet, entrant, e, jumpIndex, wholeEvent, knownDDs) : 0;
      extra = dd / 1000.0;
      points = AerialRunPoints(dd, total);
      break;
    }
    case RuleSet::Moguls: {
      const MogulPoints mogul = MogulRunPoints(meet, event, entrant.sex, run.runTime(), total);
      points = mogul.runPoints;
      extra = mogul.timePoints;
      break;
    }
    case RuleSet::BigAir:
    case RuleSet::Halfpipe:
    case RuleSet::Features: points = PointsScaleRunPoints(event, total); break;
    case RuleSet::AcroSki:
    case RuleSet::Duals: points = total < 0 ? -1 : cutHundredths(total); break;
  }
  if (total < 0) points = -1;

  run.totalPoints = total;
  run.primaryPoints = c.primary;
  run.secondaryPoints = c.secondary;
  run.extraPoints = extra;
  run.runPoints = run.status != RunStatus::Ok ? statusScore(run.status) : points;
  if (run.runPoints <= 0) {
    run.primaryPoints = run.runPoints;
    run.secondaryPoints = run.runPoints;
  }
}

// A skier who reached only the qualifier keeps the qualifier order, below
// every real result here.
bool carriesQualifierResult(const Meet& meet, const Entrant& entrant, int e) {
  const int q = QualifierOf(meet, e);
  return q >= 0 && !entrant.entered[e] && entrant.entered[q] && !RunInPhases(meet.events[e]);
}

void carryQualifierResult(const Meet& meet, Entrant& entrant, int e) {
  const int q = QualifierOf(meet, e);
  entrant.eventScore[e] = (meet.events[e].ruleSet == RuleSet::Duals ? 0.0 : -1.0) +
                          entrant.eventScore[q] / 10000 - entrant.eventRank[q] / 100000000.0;
}

void scoreRun(ProgramContext& ctx, Meet& meet, Entrant& entrant, int e, int r, bool wholeEvent,
              ResultsFor resultsFor) {
  if (carriesQualifierResult(meet, entrant, e)) {
    carryQualifierResult(meet, entrant, e);
    return;
  }
  if (RunScore* run = findRunScore(entrant, e, r))
    computeRun(ctx, meet, entrant, e, *run, wholeEvent);
  ComputeEventResult(meet, entrant, e, r, resultsFor);
}

}  // namespace

void ComputeRunScore(ProgramContext& ctx, Meet& meet, Entrant& entrant, int e, int r,
                     bool wholeEvent) {
  if (!checkEvent(ctx, meet, e, kUnitRunScore, __LINE__)) return;
  scoreRun(ctx, meet, entrant, e, r, wholeEvent, ResultsFor::Standings);
}

void RecomputeEventRun(ProgramContext& ctx, Meet& meet, int e, int r, ResultsFor resultsFor) {
  if (!checkEvent(ctx, meet, e, kUnitRunScore, __LINE__)) return;
  for (auto& entrant : meet.entrants) scoreRun(ctx, meet, *entrant, e, r, true, resultsFor);
}

void RecomputeEvent(ProgramContext& ctx, Meet& meet, int e, ResultsFor resultsFor) {
  if (!checkEvent(ctx, meet, e, kUnitRunScore, __LINE__)) return;
  meet.events[e].longestJumpCode = 0;
  const int runs = runsAllowed(meet, e);
  // Run by run, as the runs were entered; then each skier's result once. A
  // result depends only on the skier's runs and on the run just computed, so
  // computing it after the last run gives what run-by-run computing ends with,
  // without reading every run slot again after each run.
  std::vector<int> knownDDs;
  for (int r = 0; r < runs; ++r) {
    for (auto& entrant : meet.entrants) {
      if (carriesQualifierResult(meet, *entrant, e)) continue;
      if (RunScore* run = findRunScore(*entrant, e, r))
        computeRun(ctx, meet, *entrant, e, *run, true, &knownDDs);
    }
  }
  for (auto& entrant : meet.entrants) {
    if (carriesQualifierResult(meet, *entrant, e)) {
      carryQualifierResult(meet, *entrant, e);
    } else {
      ComputeEventResult(meet, *entrant, e, runs - 1, resultsFor);
    }
  }
}

void RecomputeAll(ProgramContext& ctx, Meet& meet) {
  for (int e = 0; e < meet.eventCount; ++e) {
    ctx.showProgress(e, meet.eventCount, ScoringMsg::ProgressRecalculating);
    RecomputeEvent(ctx, meet, e);
  }
}

}  // namespace velmora
