/*
 * Names where two meets differ as a short text, comparing in stages: the whole meet, then the
 * event count, each event, the entrant count, each entrant with its score records, and finally the
 * meet's own fields. Each stage returns at its first unequal item, so the stage order decides
 * which difference is reported when there are several. Within a stage, a FirstField chain reports
 * the first listed field that differs. When no listed field differs, the fallback label ("points",
 * "other fields") stands for the fields that operator== compares but the chain does not list.
 */
#include "model/meet_differences.h"

#include "model/meet.h"

namespace velmora {
namespace {

// Collects the name of the first field that differs; later comparisons are
// skipped once one is found.
class FirstField {
 public:
  // T needs only operator==, and both values must have the same type.
  template <typename T>
  FirstField& check(const char* name, const T& a, const T& b) {
    if (name_ == nullptr && !(a == b)) name_ = name;
    // Returning *this lets the checks be chained and end in name().
    return *this;
  }
  // The field's name, or `otherwise` when none of those checked differs.
  std::string name(const char* otherwise) const { return name_ ? name_ : otherwise; }

 private:
  // Null means no difference found yet; the names given in this file are string literals, so the
  // pointer outlives the chain.
  const char* name_ = nullptr;
};

// Called only for unequal records. When none of the listed fields differ, the difference lies in
// the computed point arrays or the printed flag, which are reported together as "points". Pairs
// that share a label, such as airStats1 and airStats2, do not say which member of the pair
// differs.
std::string runDifference(const RunScore& a, const RunScore& b) {
  return FirstField()
      .check("judge values", a.judge, b.judge)
      .check("run value", a.runValue, b.runValue)
      .check("status", a.status, b.status)
      .check("run order", a.runOrder, b.runOrder)
      .check("course", a.course, b.course)
      .check("jump code", a.jumpCode, b.jumpCode)
      .check("jump records", a.airStats1, b.airStats1)
      .check("jump records", a.airStats2, b.airStats2)
      .check("features", a.features, b.features)
      .check("typed text", a.typedText, b.typedText)
      .check("typed text", a.typedTextNormal, b.typedTextNormal)
      .name("points");
}

std::string entrantDifference(int index, const Entrant& a, const Entrant& b) {
  // The label shows a's name, even when the name itself is what differs.
  const std::string who = "entrant " + std::to_string(index) + " (" + a.name + ")";
  // Run records are checked before the entrant's own fields, so a score difference is reported
  // even if other fields also differ.
  for (int e = 0; e < kMaxEvents; ++e) {
    for (int r = 0; r < kRunSlots; ++r) {
      const RunScore* ra = findRunScore(a, e, r);
      const RunScore* rb = findRunScore(b, e, r);
      // True when exactly one side has a record, or when both do and the records differ. *rb is
      // dereferenced only when ra is non-null, and the first test has already ruled out rb being
      // null in that case.
      if ((ra == nullptr) != (rb == nullptr) || (ra && !(*ra == *rb))) {
        const std::string where = who + " event " + std::to_string(e) + " run " + std::to_string(r);
        // "record" means the slot holds a record in one meet only; for example, event 1 run 0
        // exists in a but not in b.
        return (ra && rb) ? where + ": " + runDifference(*ra, *rb) : where + ": record";
      }
    }
  }
  // Reached only when every run slot matched, so the difference lies among the entrant's own
  // fields; unlisted ones such as sex or nameKey give "other fields".
  return who + ": " +
         FirstField()
             .check("name", a.name, b.name)
             .check("identity", a.nationalId, b.nationalId)
             .check("identity", a.fisCode, b.fisCode)
             .check("group", a.group, b.group)
             .check("bib", a.bib, b.bib)
             .check("event bibs", a.eventBib, b.eventBib)
             .check("registrations", a.entered, b.entered)
             .check("last runs", a.lastRun, b.lastRun)
             .check("disqualified", a.disqualified, b.disqualified)
             .check("no-show", a.noShow, b.noShow)
             .check("event scores", a.eventScore, b.eventScore)
             .check("event scores", a.eventScore2, b.eventScore2)
             .check("ranks", a.eventRank, b.eventRank)
             .check("second group", a.group2, b.group2)
             .check("location", a.location, b.location)
             .check("nation", a.nation, b.nation)
             .check("birth", a.birthYear, b.birthYear)
             .check("birth", a.birthMonth, b.birthMonth)
             .check("amounts", a.totalCost, b.totalCost)
             .check("amounts", a.totalPaid, b.totalPaid)
             .check("alternates", a.alternate, b.alternate)
             .check("seeds", a.seed, b.seed)
             .check("disqualification reasons", a.dsqReason, b.dsqReason)
             .check("places", a.place, b.place)
             .check("phases", a.phaseCode, b.phaseCode)
             .check("combined", a.combinedTotal, b.combinedTotal)
             .name("other fields");
}

}  // namespace

std::string firstDifference(const Meet& a, const Meet& b) {
  // An empty result means equal; every later branch can assume the meets differ somewhere.
  if (a == b) return std::string();
  // Checked before the events, so a meet with an added event reports the count rather than the new
  // event's fields.
  if (a.eventCount != b.eventCount) return "event count";
  // All kMaxEvents slots are compared, not just the first eventCount, because unused slots also
  // take part in operator==.
  for (int e = 0; e < kMaxEvents; ++e) {
    const Event& ea = a.events[e];
    const Event& eb = b.events[e];
    if (ea == eb) continue;
    // The first unequal event ends the search; later events and all entrants are not examined.
    return "event " + std::to_string(e) + ": " +
           FirstField()
               .check("rule set", ea.ruleSet, eb.ruleSet)
               .check("code", ea.code, eb.code)
               .check("judges", ea.judgeCount, eb.judgeCount)
               .check("scored", ea.scored, eb.scored)
               .check("scored", ea.scoredFemale, eb.scoredFemale)
               .check("scored", ea.scoredMale, eb.scoredMale)
               .check("last run scored", ea.lastRunScored, eb.lastRunScored)
               .check("typed scores", ea.hasTypedScores, eb.hasTypedScores)
               .check("deductions", ea.hasDeductions, eb.hasDeductions)
               .check("pace times", ea.paceTimeFemale, eb.paceTimeFemale)
               .check("pace times", ea.paceTimeMale, eb.paceTimeMale)
               .check("heats", ea.usesHeats, eb.usesHeats)
               .check("heats", ea.heatsFemale, eb.heatsFemale)
               .check("heats", ea.heatsMale, eb.heatsMale)
               .check("discipline", ea.discipline, eb.discipline)
               .check("features", ea.featureCount, eb.featureCount)
               .check("qualifier", ea.qualifierEvent, eb.qualifierEvent)
               .check("elimination", ea.elimMode, eb.elimMode)
               .check("split judges", ea.splitJudges, eb.splitJudges)
               .check("run-offs", ea.runoffFemale, eb.runoffFemale)
               .check("run-offs", ea.runoffMale, eb.runoffMale)
               .check("order types", ea.orderType, eb.orderType)
               .check("dates", ea.dates, eb.dates)
               .check("course data", ea.homologation, eb.homologation)
               .check("judge names", ea.judgeNames, eb.judgeNames)
               .check("statistics rows", ea.diyRows, eb.diyRows)
               .check("draw", ea.drawStamp, eb.drawStamp)
               .check("title", ea.title, eb.title)
               .check("user event", ea.userEvent, eb.userEvent)
               .check("identifiers", ea.eventIdFemale, eb.eventIdFemale)
               .check("identifiers", ea.eventIdMale, eb.eventIdMale)
               .check("codex", ea.codexFemale, eb.codexFemale)
               .check("codex", ea.codexMale, eb.codexMale)
               .check("technical delegate", ea.tdNumber, eb.tdNumber)
               .check("technical delegate", ea.tdNation, eb.tdNation)
               .check("watch", ea.watchFemale, eb.watchFemale)
               .check("watch", ea.watchMale, eb.watchMale)
               .check("points scale", ea.fspFemale, eb.fspFemale)
               .check("points scale", ea.fspMale, eb.fspMale)
               .check("pace times", ea.paceTimeFemaleAuto, eb.paceTimeFemaleAuto)
               .check("pace times", ea.paceTimeMaleAuto, eb.paceTimeMaleAuto)
               .check("hundred-point duals", ea.dualHundred, eb.dualHundred)
               .check("jump-code width", ea.longestJumpCode, eb.longestJumpCode)
               .name("other fields");
  }
  // Matching counts keep entrant(i) in range for b in the loop below.
  if (a.entrantCount() != b.entrantCount()) return "entrant count";
  for (int i = 0; i < a.entrantCount(); ++i) {
    if (!(a.entrant(i) == b.entrant(i))) return entrantDifference(i, a.entrant(i), b.entrant(i));
  }
  // Reached when events and entrants all match, so the difference is among the Meet's own fields;
  // unlisted ones such as randSeed or fileVersion give "other fields".
  return "meet: " + FirstField()
                        .check("title", a.title, b.title)
                        .check("location", a.location, b.location)
                        .check("meet code", a.meetCode, b.meetCode)
                        .check("current event", a.currentEvent, b.currentEvent)
                        .check("current run", a.currentRun, b.currentRun)
                        .check("last bibs", a.lastBib, b.lastBib)
                        .check("costs", a.eventCost, b.eventCost)
                        .check("alternates", a.anyAlternates, b.anyAlternates)
                        .check("class table", a.currentClassTable, b.currentClassTable)
                        .check("next bib", a.nextBib, b.nextBib)
                        .check("bibs by event", a.bibsByEvent, b.bibsByEvent)
                        .check("selection", a.selection, b.selection)
                        .check("jump names", a.jumpNames, b.jumpNames)
                        .check("officials", a.officialsList, b.officialsList)
                        .check("locations", a.locationList, b.locationList)
                        .name("other fields");
}

}  // namespace velmora
