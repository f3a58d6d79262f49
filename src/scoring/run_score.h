#pragma once
// Run totals and event results: the judges' values of one run become the run's
// points, and a skier's runs become the skier's result in the event.
//
// Recomputation reads score records with findRunScore and never creates one: a
// run without a record counts as a fresh run (no points, status OK).

#include <string>
#include <vector>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// Whom results are computed for. The results archive and e-mail exports rank
// an event that would rank on its second run on the better run instead,
// except at FIS meets; everything else computes standings.
enum class ResultsFor { Standings, ResultsExport };

// The signed terms of a reduced formula ("3.4-0.5" gives 3.4 and -0.5): a term
// starts at every plus or minus that is not the first character. A term
// without a number counts 0.
std::vector<double> SignedTerms(const std::string& reduced);

// Per-component trimming of the primary panel (all judges for Aerials without
// split judges). Term k of every judge's reduced formula is component k (a
// judge without a formula gives its value as component 0). Moguls and Aerials
// panels of more than three judges drop each component's highest and lowest
// judge and divide by the number of judges left; other panels divide by the
// number of judges. A panel with a missing judge gives trimmedPrimary -1.
void ComputeComponentTrims(const Event& event, RunScore& run);

// Aerial run points: DD (thousandths) x total, cut to hundredths with the
// jump allowance.
double AerialRunPoints(int ddThousandths, double total);

// Computes run r of event e for the entrant (when the record exists: trims,
// panel components, totals, run points) and the entrant's result in the event.
// A skier entered only in the qualifier gets the carried qualifier result
// instead. `wholeEvent` is set while a whole event is recomputed, so a
// jump-code report names the skier and the event.
void ComputeRunScore(ProgramContext& ctx, Meet& meet, Entrant& entrant, int e, int r,
                     bool wholeEvent = false);

// The entrant's result in event e from the stored run points; r is the run
// just computed (it decides the DNF/DNS combinations).
void ComputeEventResult(Meet& meet, Entrant& entrant, int e, int r,
                        ResultsFor resultsFor = ResultsFor::Standings);

// The result in dual event e of every skier of one bracket (women, or men),
// from the heats and the final places its rounds hold.
void ComputeDualEventResults(Meet& meet, int e, bool male);

// ComputeRunScore of run r of event e for every entrant.
void RecomputeEventRun(ProgramContext& ctx, Meet& meet, int e, int r,
                       ResultsFor resultsFor = ResultsFor::Standings);

// Recomputes every run slot of event e (up to runsAllowed) and every entrant's
// result in it.
void RecomputeEvent(ProgramContext& ctx, Meet& meet, int e,
                    ResultsFor resultsFor = ResultsFor::Standings);

// Recomputes every event of the meet, with "Recalculating" progress.
void RecomputeAll(ProgramContext& ctx, Meet& meet);

}  // namespace velmora
