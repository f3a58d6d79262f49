/*
 * Builds one fixed meet for the golden results documents: a moguls event with split judges and a
 * fixed pace, then two aerials events linked as qualifier and final, then seven entrants whose
 * runs are written one at a time. The helpers fill in one person and the events they entered,
 * write judge marks and a time on a moguls run, write a bare status, write three equal aerial
 * marks for a back layout, and put official names into judge slots. Each run helper calls
 * markScored after writing the run. RecomputeAll runs once, after every run is written, as loading
 * a file would. goldenPath joins a document name onto the golden folder fixed at build time.
 */
#include "results_meet.h"

#include "model/jump_names.h"
#include "model/meet.h"
#include "scoring/run_score.h"

namespace velmora::testing {
namespace {

// Identity of one entrant as addPerson copies it; sex is a single character, 'F' or 'M' in this
// meet.
struct Person {
  const char* name;  // UTF-8
  char sex;
  int bib;
  int birthYear;
  const char* nationalId;
  const char* fisCode;
  const char* nation;
};

// Creates the entrant through the world, copies the remaining Person fields, and sets entered[]
// for each listed event; every event must be a valid index into entered. The returned reference
// lets the caller go on writing that entrant's runs.
Entrant& addPerson(TestWorld& world, const Person& person, std::initializer_list<int> events) {
  Entrant& entrant = world.addEntrant(cp(person.name), person.sex, person.bib);
  entrant.birthYear = person.birthYear;
  entrant.nationalId = person.nationalId;
  entrant.fisCode = person.fisCode;
  entrant.nation = person.nation;
  for (const int e : events) entrant.entered[static_cast<std::size_t>(e)] = true;
  return entrant;
}

// One turn judge and one air judge with no jumps: the run scores 3 x turn
// mark, plus 16 time points at the pace of 20 s (48 - time x 32 / 20).
void mogulRun(TestWorld& world, Entrant& entrant, int r, double turn, double time) {
  RunScore& run = runScore(world.ctx, entrant, kMoguls, r);
  run.judge[0] = turn;
  // The air judge gives 0 because these runs have no jumps, so the score is turns plus time points
  // only.
  run.judge[1] = 0;
  run.setRunTime(time);
  // Marks the run scored only after the marks and time are in place, so the recompute counts it.
  markScored(world.meet, entrant, kMoguls, r);
}

// Writes only the status and leaves the marks as they are; markScored lets the status count as a
// result for that run.
void statusRun(TestWorld& world, Entrant& entrant, int e, int r, RunStatus status) {
  runScore(world.ctx, entrant, e, r).status = status;
  markScored(world.meet, entrant, e, r);
}

// Three judges giving the same mark m, not split: total 3 x m; a back
// layout (bL, DD 2.050) scores floor(2.05 x 3m x 100 + 0.0002) / 100.
void aerialRun(TestWorld& world, Entrant& entrant, int e, double mark) {
  // Aerials here use run 0 only, so each aerials event has one run per entrant.
  RunScore& run = runScore(world.ctx, entrant, e, 0);
  run.judge[0] = run.judge[1] = run.judge[2] = mark;
  run.jumpCode = "bL";
  // Sets both the code and its index in the meet's jump names, so the degree of difficulty comes
  // from that table.
  run.setJumpIndex(JumpNameIndex(world.meet, "bL"));
  markScored(world.meet, entrant, e, 0);
}

// Writes each name into judgeNames at its slot; a slot may lie beyond judgeCount, and it must
// still be inside judgeNames.
void setOfficials(Event& event, std::initializer_list<std::pair<int, const char*>> officials) {
  for (const auto& [slot, name] : officials)
    event.judgeNames[static_cast<std::size_t>(slot)] = cp(name);
}

}  // namespace

std::string goldenPath(const std::string& name) {
  // For example, a name of "x.xml" becomes VELMORA_GOLDEN_DIR followed by "/x.xml".
  return std::string(VELMORA_GOLDEN_DIR) + "/" + name;
}

void buildResultsMeet(TestWorld& world) {
  Meet& meet = world.meet;
  // Sets the meet code first; the code decides which identifiers and codex the checks and file
  // names use.
  setMeetCode(meet, kCodeDIV);
  meet.title = "Coupe des Laurentides";
  meet.location = cp("Mont-Saint-Sauveur, Québec");

  // Events are added in the order moguls, qualifier, final, so their indexes match kMoguls,
  // kAerialsQualifier and kAerialsFinal (0, 1, 2).
  Event& moguls = meet.events[addEvent(meet, RuleSet::Moguls)];
  moguls.title = "Bosses";
  moguls.discipline = Discipline::Moguls;
  // Two split judges: judge[0] marks the turns and judge[1] the air, which is what mogulRun writes
  // into.
  moguls.judgeCount = 2;
  moguls.splitJudges = true;
  // A fixed 20 s pace for both sexes, the pace that the time-point formula above mogulRun assumes.
  moguls.paceTimeFemale = moguls.paceTimeMale = 20.0;
  moguls.paceTimeFemaleAuto = moguls.paceTimeMaleAuto = false;
  moguls.dates = {1, 15, 2021};
  moguls.eventIdFemale = "U1001";
  moguls.eventIdMale = "U1002";
  moguls.tdNation = "USA";
  // The official names have a bracketed nation, a braced number, both, or neither, and one nation
  // is in lower case.
  setOfficials(moguls, {{0, "GAUTHIER,Sylvie [CAN] {1234567}"},
                        {1, "ROY,Luc"},
                        {7, "LEBLANC,Anne [usa]"},
                        {9, "BERGER,Paul {7654321}"},
                        {12, "PARÉ,Guy"}});

  // Both aerials events get the same judge count, the same women's identifier U3001 and the same
  // women's codex; their men's identifiers are set one by one below.
  for (const int e : {addEvent(meet, RuleSet::Aerials), addEvent(meet, RuleSet::Aerials)}) {
    Event& aerials = meet.events[static_cast<std::size_t>(e)];
    aerials.judgeCount = 3;
    aerials.dates = {1, 16, 2021};
    aerials.eventIdFemale = "U3001";
    aerials.codexFemale = "1234";
  }
  Event& qualifier = meet.events[kAerialsQualifier];
  qualifier.title = "Sauts - Qualification";
  qualifier.eventIdMale = "U2001";
  Event& final = meet.events[kAerialsFinal];
  final.title = "Sauts - Finale";
  // Links the final to its qualifier.
  final.qualifierEvent = kAerialsQualifier;
  final.eventIdMale = "U2002";
  // Slot 3 is beyond the three judges and slot 12 serves moguls only.
  setOfficials(final, {{0, "MORIN,Eve"}, {3, "HIDDEN,Judge"}, {12, "DUBOIS,Jean"}});

  // Bib 11 has &, < and > in the name along with letters outside ASCII, and enters all three
  // events.
  Entrant& sorensen = addPerson(world, {"SØRENSEN &<CO>,Bjørg", 'F', 11, 2004, "123456", "", "NOR"},
                                {kMoguls, kAerialsQualifier, kAerialsFinal});
  mogulRun(world, sorensen, 0, 5.0, 20.0);             // 15 + 16 = 31
  mogulRun(world, sorensen, 1, 6.0, 18.0);             // 18 + 19.2 = 37.2, the better run
  aerialRun(world, sorensen, kAerialsQualifier, 7.0);  // 2.05 x 21 = 43.05
  aerialRun(world, sorensen, kAerialsFinal, 7.5);      // 2.05 x 22.5 = 46.125, cut to 46.12

  Entrant& tremblay =
      addPerson(world, {"TREMBLAY,Émilie", 'F', 12, 2003, "A123456", "1234567", "CAN"},
                {kMoguls, kAerialsQualifier});
  mogulRun(world, tremblay, 0, 5.5, 20.0);  // 16.5 + 16 = 32.5
  // Bib 12 has a scored first run and a DNS second run, and enters the qualifier only.
  statusRun(world, tremblay, kMoguls, 1, RunStatus::Dns);
  aerialRun(world, tremblay, kAerialsQualifier, 6.0);  // 2.05 x 18 = 36.9

  Entrant& roy =
      addPerson(world, {"ROY,Julie", 'F', 13, 2005, "7654321", "2345678", "USA"}, {kMoguls});
  // Bib 13 is DNS on both runs.
  statusRun(world, roy, kMoguls, 0, RunStatus::Dns);
  statusRun(world, roy, kMoguls, 1, RunStatus::Dns);

  Entrant& gagnon =
      addPerson(world, {"GAGNON,Marie", 'F', 14, 2002, "?", "3456789", "USA"}, {kMoguls});
  // The meet file keeps a disqualification and a no-show as the status of a
  // run; reading it sets the event's flags.
  statusRun(world, gagnon, kMoguls, 0, RunStatus::Dsq);
  // statusRun writes only the run status, so the disqualified flag and its reason are set by hand
  // here.
  gagnon.disqualified[kMoguls] = true;
  gagnon.dsqReason[kMoguls] = "4011";

  Entrant& bouchard =
      addPerson(world, {"BOUCHARD,Léa", 'F', 15, 2006, "", "4567890", "USA"}, {kMoguls});
  statusRun(world, bouchard, kMoguls, 0, RunStatus::NoShow);
  // The no-show flag is set by hand as well.
  bouchard.noShow[kMoguls] = true;

  Entrant& lavoie = addPerson(world, {"LAVOIE,Marc", 'M', 21, 2001, "1111111", "5678901", "USA"},
                              {kMoguls, kAerialsQualifier, kAerialsFinal});
  // Bib 21 has only run 0 written; run 1 is never touched.
  mogulRun(world, lavoie, 0, 7.0, 20.0);             // 21 + 16 = 37
  aerialRun(world, lavoie, kAerialsQualifier, 7.0);  // 43.05
  aerialRun(world, lavoie, kAerialsFinal, 8.0);      // 2.05 x 24 = 49.2

  Entrant& caron =
      addPerson(world, {"CARON,Luc", 'M', 22, 2000, "2222222", "", "USA"}, {kAerialsQualifier});
  // Bib 22 is a man in the qualifier only.
  aerialRun(world, caron, kAerialsQualifier, 6.0);  // 36.9

  // Must come last, after every run and flag is written.
  RecomputeAll(world.ctx, meet);
}

}  // namespace velmora::testing
