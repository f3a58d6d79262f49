#pragma once
// A fresh world per test: scripted prompter, fixed clock, program context and
// a reset meet.

#include <ostream>
#include <string>

#include "core/clock.h"
#include "core/context.h"
#include "core/scripted_prompter.h"
#include "model/meet.h"
#include "model/meet_records.h"
#include "support/test_paths.h"

namespace velmora {

// How the typed values read in a failing test's message.
std::ostream& operator<<(std::ostream& out, RuleSet ruleSet);
std::ostream& operator<<(std::ostream& out, Discipline discipline);
std::ostream& operator<<(std::ostream& out, ElimMode mode);
std::ostream& operator<<(std::ostream& out, MeetType type);
std::ostream& operator<<(std::ostream& out, RunStatus status);

}  // namespace velmora

namespace velmora::testing {

struct TestWorld {
  TestWorld();

  ScriptedPrompter prompter;
  FixedClock clock;
  ProgramContext ctx;
  Meet meet;

  // Appends an entrant with a name, sex and bib; returns it.
  Entrant& addEntrant(const std::string& name, char sex = 'M', int bib = 0);
};

// An event slot with a panel, for the arithmetic that needs no meet.
Event makeEvent(RuleSet ruleSet, int judges = 3, bool split = false,
                Discipline discipline = Discipline::Aerials);

// Windows-1252 text from a UTF-8 literal, so tests can be written readably.
std::string cp(const char* utf8);

// The bytes of a file.
std::string readFileBytes(const std::string& path);

}  // namespace velmora::testing
