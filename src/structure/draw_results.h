#pragma once
// Start orders built from earlier results: the next run of an event, an event
// fed by another one, the two FIS phases stages and heats drawn from a
// qualifier. Who goes on comes from the ranking, the cutoffs, byes and heats;
// in which order they start comes from the finish order.

#include <string_view>

#include "structure/draw_plan.h"

namespace velmora {

enum class ResultStage {
  NextRun,                  // results order on run 2 and later: the previous run's points
  PhasesQualificationRun2,  // FIS phases without a qualifier: the best of run 1 get a bye
  FedByEvent,               // the source event's results
  PhasesFinal,              // FIS phases final from a two-run qualifier
  HeatsFromQualifier,       // heats order in an event with a qualifier
};

// The stage a results request draws (order types 5 with a qualifier, 6, 9).
ResultStage resultStageOf(const Meet& meet, const RunOrderRequest& request);

// True when the stage offers byes (and the cutoff text mentions them).
bool stageTakesByes(ResultStage stage);

struct SexCounts {
  int female = 0;
  int male = 0;
  int of(bool male) const { return male ? this->male : female; }
};

// Per sex: the skiers with a bib who pass the age-group filter and are
// entered in event e; with highest set, the highest position each sex holds
// in run r of e instead.
SexCounts CountAvailable(const Meet& meet, int e, int r, std::string_view ageGroupFilter,
                         bool highest);

// The number of each sex a cutoff starts at: those available in the event
// the stage takes its skiers from.
SexCounts cutoffDefaults(const Meet& meet, const RunOrderRequest& request);

// True when the skier's second classification is one of the filter's pairs;
// an empty filter lets everybody through.
bool passesAgeGroupFilter(std::string_view filter, const Entrant& entrant);

// Plans the positions of a results stage; false when its ranking stopped.
bool drawFromResults(DrawWork& work);

}  // namespace velmora
