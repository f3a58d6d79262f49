/*
 * Supplies the per-test fixture and helpers, printing enums in assertion messages through their
 * letter, number or text forms, building entrants and event slots, converting UTF-8 literals to
 * Windows-1252, and reading raw file bytes.
 */
#include "support/test_world.h"

#include <fstream>
#include <sstream>

#include "core/cp1252.h"

namespace velmora {

std::ostream& operator<<(std::ostream& out, RuleSet ruleSet) {
  return out << "rule set " << ruleSetLetter(ruleSet);
}
std::ostream& operator<<(std::ostream& out, Discipline discipline) {
  return out << "discipline " << disciplineLetter(discipline);
}
std::ostream& operator<<(std::ostream& out, ElimMode mode) {
  return out << "elimination mode " << elimModeNumber(mode);
}
std::ostream& operator<<(std::ostream& out, MeetType type) {
  return out << "meet type " << meetTypeLetter(type);
}
std::ostream& operator<<(std::ostream& out, RunStatus status) {
  return out << "status " << statusText(status);
}

}  // namespace velmora

namespace velmora::testing {

// Members start in declaration order, so prompter and clock exist before ctx takes them, and the
// meet is reset from ctx's settings last.
TestWorld::TestWorld() : clock(makeLocalTime(2021, 1, 15)), ctx(prompter, clock) {
  resetMeet(meet, ctx.settings);
}

Entrant& TestWorld::addEntrant(const std::string& name, char sex, int bib) {
  const int index = newEntrant(ctx, meet);
  Entrant& entrant = meet.entrant(index);
  entrant.name = name;
  entrant.sex = sex;
  // The group copies the sex as one character, so 'F' gives group "F".
  entrant.group = std::string(1, sex);
  entrant.bib = bib;
  return entrant;
}

Event makeEvent(RuleSet ruleSet, int judges, bool split, Discipline discipline) {
  Event event;
  event.ruleSet = ruleSet;
  event.judgeCount = judges;
  event.splitJudges = split;
  event.discipline = discipline;
  return event;
}

std::string cp(const char* utf8) { return utf8ToCp1252(utf8); }

std::string readFileBytes(const std::string& path) {
  // Binary mode returns line endings untouched; a file that cannot be opened yields an empty
  // string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace velmora::testing
