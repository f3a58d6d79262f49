#pragma once
// The text a scorer types for one judge: a plain number (34 or 3.4) or a small
// formula (3.4+5.2-.6, 3.4-(.1+.4+1.0)). It is checked, rewritten into a
// normalized formula, reduced group by group and evaluated into the judge's
// value. Everything here is pure logic; the score screens call it when a judge
// field loses focus, the meet-file reader when it rebuilds reduced formulas.

#include <optional>
#include <string>
#include <string_view>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// The characters a judge entry may hold, the blank included.
inline constexpr std::string_view kEntryCharacters = "0123456789.+-() ";

// nullopt when the entry is well formed (the empty entry is), else the first
// offending character.
std::optional<char> CheckEntrySyntax(std::string_view entry);

// The normalized formula of an entry: blanks removed, implied decimal points
// added (34 is 3.4 on the one-decimal scales), moguls deductions grouped
// (3.4-.1-.4 becomes 3.4+(-.1-.4)) and aerial sub-components grouped into
// three (.1+.2+.3+.4+.5+.6+.7 becomes (.1+.2)+(.3+.4+.5)+(.6+.7)).
std::string NormalizeEntry(std::string_view entry, const Event& event);

// Replaces every parenthesized group, innermost first, by its value written
// with one decimal, so each group is rounded where it stands. A ')' without a
// '(' shows "Error in formula" and the text reduced so far is returned.
std::string ReduceParentheses(ProgramContext& ctx, std::string_view normalized);

// The left-to-right sum of the signed terms of a formula without parentheses;
// text that starts with no number counts 0.
double EvaluateTerms(std::string_view text);

// One judge's entry, evaluated.
struct JudgeEntry {
  // Set when the entry is not well formed; everything else is then empty.
  std::optional<char> offending;
  double value = 0;        // never below 0
  std::string normalized;  // NormalizeEntry's text
  // The normalized text when it holds an operator or a parenthesis, else
  // empty: what the run keeps as the judge's typed formula.
  std::string formula;
  std::string reduced;  // every group replaced by its value
  int components = 0;   // '+'-separated parts of the reduced text
  int terms = 0;        // '+' and '-' separated parts of the reduced text
  int minusCount = 0;
};

// Checks, normalizes, reduces and evaluates an entry for the event. Shows the
// once-per-run hint that a typed decimal point is not needed where the point
// is implied, and "Error in formula" from the reduction; the syntax message
// is the caller's (ReportEntrySyntaxError), so it comes in its place in the
// order of checks.
JudgeEntry EvaluateJudgeEntry(ProgramContext& ctx, std::string_view entry, const Event& event);

// "Incorrect number or formula: '<c>'".
void ReportEntrySyntaxError(ProgramContext& ctx, char offending);

// The shape a judge's entry must have on a primary field (slot is 0-based):
// with more than five moguls judges a turn mark less one deduction group;
// aerials without split judges and with more than three judges exactly three
// added components. Shows the rule and returns false when the entry breaks it.
// A moguls entry that fits marks the event as having deductions.
bool CheckEntryComponents(ProgramContext& ctx, Event& event, int slot, const JudgeEntry& entry);

// What a judge field holds after the scorer leaves it.
struct JudgeField {
  JudgeEntry entry;
  double value = 0;        // the value to store for the judge
  std::string shown;       // the field's text
  std::string beside;      // a formula's value, cut to the scale, shown beside it
  bool focusBack = false;  // the field wants correcting; it keeps the typed text
};

// The whole sequence of leaving judge field `slot` (0-based) of event e:
// evaluation, the syntax message, the component rules, then the value checks
// of the scale. Stops at the first check that sends the focus back. A field
// left empty has no value to check: it stays empty with the value 0.
JudgeField LeaveJudgeField(ProgramContext& ctx, Meet& meet, int e, int slot,
                           std::string_view entry);

}  // namespace velmora
