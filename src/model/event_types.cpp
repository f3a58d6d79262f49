/*
 * Maps rule sets, disciplines and elimination modes to and from the letters, titles and numbers
 * stored in meet files, using tables indexed by enum value in letter order. An enum value outside
 * a table gets '?', an empty title or Aerials instead of a read past the table's end.
 */
#include "model/event_types.h"

#include <algorithm>
#include <array>

#include "core/cp1252.h"

namespace velmora {
namespace {

constexpr std::array<std::string_view, kRuleSetCount> kRuleSetTitles = {
    "Aerials", "AcroSki", "Moguls", "Duals", "BigAir", "Halfpipe", "Features"};

// Same index as kRuleSetTitles, so each entry must stay at its rule set's position.
constexpr std::array<Discipline, kRuleSetCount> kRuleSetDisciplines = {
    Discipline::Aerials, Discipline::Aerials,    Discipline::Duals,   Discipline::Moguls,
    Discipline::Duals,   Discipline::Slopestyle, Discipline::HalfPipe};

// A value made by casting a number that is not in the set finds no entry.
bool inTable(RuleSet ruleSet) { return ruleSetIndex(ruleSet) < kRuleSetLetters.size(); }

}  // namespace

char ruleSetLetter(RuleSet ruleSet) {
  return inTable(ruleSet) ? kRuleSetLetters[ruleSetIndex(ruleSet)] : '?';
}

std::optional<RuleSet> ruleSetFromLetter(char letter) {
  // The letter is upper-cased first, so 'm' gives Moguls; the position found is the enum value
  // because the letters follow enum order.
  const std::size_t found = kRuleSetLetters.find(toUpper1252(letter));
  if (found == std::string_view::npos) return std::nullopt;
  return static_cast<RuleSet>(found);
}

std::string_view ruleSetDefaultTitle(RuleSet ruleSet) {
  return inTable(ruleSet) ? kRuleSetTitles[ruleSetIndex(ruleSet)] : "";
}

Discipline ruleSetDefaultDiscipline(RuleSet ruleSet) {
  return inTable(ruleSet) ? kRuleSetDisciplines[ruleSetIndex(ruleSet)] : Discipline::Aerials;
}

char disciplineLetter(Discipline discipline) {
  const auto index = static_cast<std::size_t>(discipline);
  // A discipline cast from an unlisted number gives '?'.
  return index < kDisciplineLetters.size() ? kDisciplineLetters[index] : '?';
}

std::optional<Discipline> disciplineFromLetter(char letter) {
  const std::size_t found = kDisciplineLetters.find(letter);
  if (found == std::string_view::npos) return std::nullopt;
  return static_cast<Discipline>(found);
}

int elimModeNumber(ElimMode mode) { return static_cast<int>(mode); }

ElimMode elimModeFromNumber(int number) {
  // For example, 7 becomes BestTwoJumps and -1 becomes GreatestRunWins.
  return static_cast<ElimMode>(std::clamp(number, elimModeNumber(ElimMode::GreatestRunWins),
                                          elimModeNumber(ElimMode::BestTwoJumps)));
}

}  // namespace velmora
