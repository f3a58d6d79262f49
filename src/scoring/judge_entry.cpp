#include "scoring/judge_entry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/decimal_text.h"
#include "core/text_format.h"
#include "model/meet.h"
#include "scoring/panel.h"
#include "scoring/score_scale.h"
#include "scoring/scoring_messages.h"

namespace velmora {
namespace {

constexpr std::string_view kUnitJudgeEntry = "JudgeEntry";

bool isSign(char c) { return c == '+' || c == '-'; }

std::string withoutBlanks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != ' ') out += c;
  }
  return out;
}

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos;
       pos = hit + from.size()) {
    out.append(text, pos, hit - pos);
    out += to;
  }
  out.append(text, pos);
  text = std::move(out);
}

// 34 becomes 3.4, 345 34.5 and 5 .5: the point goes before the last digit.
void addImpliedPoint(std::string& token) {
  if (token.find('.') != std::string::npos) return;
  const std::size_t last = token.find_last_of("0123456789");
  if (last != std::string::npos) token.insert(last, 1, '.');
}

// Every judge token of a meet file passes here: a table, not a search of
// the character list per character.
constexpr std::array<bool, 256> kIsEntryCharacter = [] {
  std::array<bool, 256> table{};
  for (char c : kEntryCharacters) table[static_cast<unsigned char>(c)] = true;
  return table;
}();

bool isEntryCharacter(char c) { return kIsEntryCharacter[static_cast<unsigned char>(c)]; }

}  // namespace

std::optional<char> CheckEntrySyntax(std::string_view entry) {
  int depth = 0;
  char previous = 0;
  // A leading point counts as following a digit, so .5 is well formed.
  bool previousIsDigit = true;
  bool pointInNumber = false;
  bool operatorLast = false;
  bool pointNeedsDigit = false;
  const std::size_t n = entry.size();
  for (std::size_t i = 0; i < n; ++i) {
    const char c = entry[i];
    const bool last = i + 1 == n;
    if (!isEntryCharacter(c)) return c;
    if (c == '(') {
      ++depth;
      if (previous == ')') return '(';
    } else if (c == ')') {
      --depth;
    }
    if (depth < 0) return ')';
    if (c == '.') {
      if (pointInNumber) return '.';
      pointInNumber = true;
    } else if (!isAsciiDigit(c)) {
      pointInNumber = false;
    }
    if (c == ')' && isSign(previous)) return ')';
    if (isSign(c)) {
      if (last || operatorLast) return c;
      operatorLast = true;
    } else {
      // A blank clears it too: "3+ +4" passes.
      operatorLast = false;
    }
    if (pointNeedsDigit && !isAsciiDigit(c)) return '.';
    if (isAsciiDigit(c)) pointNeedsDigit = false;
    if (c == '.' && !previousIsDigit) {
      if (last) return '.';
      pointNeedsDigit = true;
    }
    previous = c;
    previousIsDigit = isAsciiDigit(c);
  }
  if (depth != 0) return '(';
  return std::nullopt;
}

std::string NormalizeEntry(std::string_view entry, const Event& event) {
  const bool hasParen = entry.find('(') != std::string_view::npos;
  const bool hasMinus = entry.find('-') != std::string_view::npos;
  const auto typedPlus = std::count(entry.begin(), entry.end(), '+');
  const bool mogulGroup = event.ruleSet == RuleSet::Moguls && !hasParen;
  const bool aerialGroup =
      event.ruleSet == RuleSet::Aerials && !event.splitJudges && !hasParen && typedPlus >= 4;
  const bool group = mogulGroup || aerialGroup || (!hasParen && hasMinus);
  const bool deductionGroup = group && !aerialGroup;
  const bool implied = impliedDecimalPoint(event);

  const std::string text = withoutBlanks(entry);
  std::size_t pos = !text.empty() && text[0] == '+' ? 1 : 0;
  if (pos >= text.size()) return std::string();
  char previousOp = text[pos] == '-' ? '-' : '+';
  const auto plusTotal =
      std::count(text.begin() + static_cast<std::ptrdiff_t>(pos), text.end(), '+');

  // The deduction grouping opens a group at once and takes it back when the
  // first operator shows that no group is needed.
  std::string out = deductionGroup ? " ( " : "";
  int repeats = 0;
  long plusSeen = 0;
  while (pos < text.size()) {
    std::size_t start = text.find_first_of("0123456789.", pos);
    if (start == std::string::npos) start = text.size();
    out.append(text, pos, start - pos);
    std::size_t stop = text.find_first_of("+-()", start);
    if (stop == std::string::npos) stop = text.size();
    std::string token = text.substr(start, stop - start);
    const char op = stop < text.size() ? text[stop] : '\0';  // '\0': the text ends
    pos = stop;

    if (implied) addImpliedPoint(token);

    if (deductionGroup) {
      if (op != '\0' && op == previousOp) {
        ++repeats;
      } else {
        if (repeats == 0) {
          // Drops the opening " (" (or "+(" before a single minus).
          if (out.size() >= 3) out.erase(out.size() - 3, 2);
        } else {
          token += ')';
        }
        if (op != '\0') token += "+(";
        repeats = 0;
      }
    }
    if (aerialGroup && op == '+') {
      ++plusSeen;
      if (plusSeen == 2 || plusSeen == plusTotal - 1) {
        token += ")+(";
        ++pos;  // that '+' is now part of the token
      }
    }
    out += token;
    if (op != '\0') previousOp = op;
  }
  if (aerialGroup) out = "(" + out + ")";
  out = withoutBlanks(out);
  replaceAll(out, "(+", "(");
  return out;
}

double EvaluateTerms(std::string_view text) {
  const bool blanks = text.find(' ') != std::string_view::npos;
  const std::string copy = blanks ? withoutBlanks(text) : std::string();
  const std::string_view terms = blanks ? std::string_view(copy) : text;
  std::size_t pos = 0;
  bool negative = false;
  if (pos < terms.size() && isSign(terms[pos])) negative = terms[pos++] == '-';
  double total = 0;
  for (;;) {
    const double term = readDecimal(terms, pos);
    total += negative ? -term : term;
    if (pos >= terms.size() || !isSign(terms[pos])) break;
    negative = terms[pos++] == '-';
  }
  // Only sums of the largest doubles of both signs get here.
  return std::isnan(total) ? 0.0 : total;
}

JudgeEntry EvaluateJudgeEntry(ProgramContext& ctx, std::string_view entry, const Event& event) {
  JudgeEntry result;
  result.offending = CheckEntrySyntax(entry);
  if (result.offending) return result;

  // Where the point is implied, a scorer who types one anyway learns once
  // that it was not needed. A leading point (.5) is the usual way to write a
  // deduction and passes without the hint.
  const bool pointImpliedHere =
      event.ruleSet == RuleSet::Moguls || event.ruleSet == RuleSet::Aerials;
  const bool typedPoint = entry.find('.') != std::string_view::npos && entry.front() != '.';
  if (pointImpliedHere && typedPoint &&
      panelCounts(event.judgeCount, event.splitJudges).primary > 3 &&
      !ctx.hints.decimalPointNotNeeded) {
    ctx.hints.decimalPointNotNeeded = true;
    ctx.say(ScoringMsg::DecimalPointNotNeeded, Buttons::Ok, Icon::Information);
  }

  result.normalized = NormalizeEntry(entry, event);
  if (result.normalized.find_first_of("+-()") != std::string::npos) {
    result.formula = result.normalized;
  }
  result.reduced = ReduceParentheses(ctx, result.normalized);
  const auto plus = std::count(result.reduced.begin(), result.reduced.end(), '+');
  const auto minus = std::count(result.reduced.begin(), result.reduced.end(), '-');
  result.minusCount = static_cast<int>(minus);
  result.components = static_cast<int>(plus + 1);
  result.terms = static_cast<int>(plus + minus + 1);
  result.value = std::max(0.0, EvaluateTerms(result.reduced));
  return result;
}

void ReportEntrySyntaxError(ProgramContext& ctx, char offending) {
  const std::string character(1, offending);
  ctx.say(formatRuntime(ctx.text(ScoringMsg::EntryIncorrect), character.c_str()));
}

bool CheckEntryComponents(ProgramContext& ctx, Event& event, int slot, const JudgeEntry& entry) {
  if (!isPrimarySlot(event, slot)) return true;
  if (event.ruleSet == RuleSet::Moguls && event.judgeCount > 5) {
    if (entry.components == 1 && entry.terms == 2) {
      event.hasDeductions = true;
      return true;
    }
    ctx.say(ScoringMsg::MogulComponents);
    // Until the event has its first deduction, a bare turn mark also leaves
    // the rule on screen once, as a reminder rather than a refusal.
    if (entry.terms == 1 && !event.hasDeductions && !ctx.hints.mogulDeductionsExpected) {
      ctx.hints.mogulDeductionsExpected = true;
      ctx.say(ScoringMsg::MogulComponents, Buttons::Ok, Icon::Information);
    }
    return false;
  }
  if (event.ruleSet == RuleSet::Aerials && !event.splitJudges && event.judgeCount > 3) {
    if (entry.terms == 3 && entry.minusCount == 0) return true;
    ctx.say(ScoringMsg::AerialComponents);
    return false;
  }
  return true;
}

JudgeField LeaveJudgeField(ProgramContext& ctx, Meet& meet, int e, int slot,
                           std::string_view entry) {
  JudgeField field;
  if (!checkEvent(ctx, meet, e, kUnitJudgeEntry, __LINE__)) {
    field.shown = std::string(entry);
    field.focusBack = true;
    return field;
  }
  Event& event = meet.events[static_cast<std::size_t>(e)];
  field.entry = EvaluateJudgeEntry(ctx, entry, event);
  field.value = field.entry.value;
  field.shown = std::string(entry);
  if (field.entry.offending) {
    ReportEntrySyntaxError(ctx, *field.entry.offending);
    field.value = 0;
    field.focusBack = true;
    return field;
  }
  if (!CheckEntryComponents(ctx, event, slot, field.entry)) {
    field.focusBack = true;
    return field;
  }
  // A field left empty holds no mark to check: it is not a typed 0, which
  // the moguls turn fields refuse.
  if (entry.find_first_not_of(' ') == std::string_view::npos) {
    field.shown.clear();
    return field;
  }
  JudgeValueCheck check =
      CheckJudgeValue(ctx, field.entry.value, field.entry.formula, slot, event, meet);
  field.value = check.value;
  field.focusBack = check.focusBack;
  if (!check.focusBack) {
    field.shown = std::move(check.shown);
    field.beside = std::move(check.beside);
  }
  return field;
}

}  // namespace velmora
