#pragma once
// The closed sets of values that describe an event: the rule set its runs are
// scored by, the discipline it is announced as, and how its runs combine into
// a result. Each travels with the texts the meet file and the screens use.

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora {

// Rule sets, in the order of their letters "ASMDTHB"; the letter begins the
// event's code.
enum class RuleSet : int {
  Aerials = 0,
  AcroSki = 1,
  Moguls = 2,
  Duals = 3,
  BigAir = 4,
  Halfpipe = 5,
  Features = 6,
};
inline constexpr int kRuleSetCount = 7;
inline constexpr std::string_view kRuleSetLetters = "ASMDTHB";

// The position of a rule set in tables that list all seven in letter order.
constexpr std::size_t ruleSetIndex(RuleSet ruleSet) { return static_cast<std::size_t>(ruleSet); }

char ruleSetLetter(RuleSet ruleSet);
// Case-insensitive; nothing for a letter that names no rule set.
std::optional<RuleSet> ruleSetFromLetter(char letter);
std::string_view ruleSetDefaultTitle(RuleSet ruleSet);

// Disciplines, in the order of their letters "ATKMDHSBOX"; the letter begins
// the event's userEvent.
enum class Discipline : int {
  Aerials = 0,
  TableTop = 1,
  Knockout = 2,
  Moguls = 3,
  Duals = 4,
  HalfPipe = 5,
  Slopestyle = 6,
  BigAir = 7,
  Other = 8,
  None = 9,
};
inline constexpr int kDisciplineCount = 10;
inline constexpr std::string_view kDisciplineLetters = "ATKMDHSBOX";

char disciplineLetter(Discipline discipline);
// Case-sensitive, as the file has always read it; nothing for another letter.
std::optional<Discipline> disciplineFromLetter(char letter);
// The discipline an event gets when a file predates the discipline key.
Discipline ruleSetDefaultDiscipline(RuleSet ruleSet);

// How an event's runs combine into its result. The file stores the number.
enum class ElimMode : int {
  GreatestRunWins = 0,
  SecondRunWins = 1,  // semi-final and final
  LastRunWins = 2,    // FIS phases on Moguls and Aerials
  BestTwoJumps = 3,   // the total of the best two jumps
};

int elimModeNumber(ElimMode mode);
// A number read from a file; one outside 0..3 is taken as the nearest mode.
ElimMode elimModeFromNumber(int number);

}  // namespace velmora
