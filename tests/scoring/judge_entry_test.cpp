/*
 * Checks the judge-entry pipeline. CheckEntrySyntax finds the first character that breaks the
 * formula grammar; NormalizeEntry inserts implied decimal points and groups terms by the event's
 * rule set and panel; ReduceParentheses replaces each group with a one-decimal value and folds
 * sign pairs; and EvaluateTerms sums what is left from left to right. EvaluateJudgeEntry chains
 * these steps and may give a one-time hint, then CheckEntryComponents and LeaveJudgeField apply
 * the panel's shape and range rules through the test prompter. ReduceParentheses is also compared
 * with reference::reduceLiterally on fixed and random texts.
 */
#include "scoring/judge_entry.h"

#include <gtest/gtest.h>

#include <charconv>
#include <random>
#include <string>

#include "reduce_reference.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::makeEvent;
using velmora::testing::TestWorld;

TEST(EntrySyntax, WellFormedOrTheOffendingCharacter) {
  struct Case {
    std::string entry;
    std::optional<char> offending;
  };
  // An empty optional means the entry is accepted; otherwise it holds the first refused character.
  // An operator needs a number or '(' after it, parentheses must balance and be joined by an
  // operator, and a number holds at most one point. A point that starts a number after an
  // operator, a '(' or a blank needs a digit after it, though a lone '.' entry passes.
  const Case cases[] = {
      {"", std::nullopt},
      {"34", std::nullopt},
      {"3.4-(.1+.4+1.0)", std::nullopt},
      {".5", std::nullopt},
      {".", std::nullopt},  // a lone point passes (and counts 0)
      {"3.", std::nullopt},
      {"-3+4", std::nullopt},  // a leading sign is allowed
      {"+3", std::nullopt},
      {"3+ +4", std::nullopt},   // a blank clears the operator memory
      {"3.4 .5", std::nullopt},  // a blank ends a number
      {"(.5)", std::nullopt},
      {"3..4", '.'},
      {"3.4.5", '.'},
      {"3+", '+'},
      {"+", '+'},
      {"3+-4", '-'},
      {"(3", '('},
      {"((3)", '('},
      {"3)", ')'},
      {"(3)+4)", ')'},
      {"(3)(4)", '('},
      {"3+)", ')'},
      {"(3-)", ')'},
      {"3a", 'a'},
      {"3,4", ','},
      {"3-(.)", '.'},  // a point after a parenthesis needs a digit
      {"3+.", '.'},
      {"3 .", '.'},
      {"3-.+4", '.'},
      {std::string("3\0"
                   "4",
                   3),
       '\0'},  // a NUL byte is an error, not the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(CheckEntrySyntax(c.entry), c.offending) << "'" << c.entry << "'";
  }
}

TEST(NormalizeEntry, ImpliedPointsAndGroupsByEvent) {
  const Event moguls = makeEvent(RuleSet::Moguls, 5, true);
  const Event aerials = makeEvent(RuleSet::Aerials, 5, false);
  const Event aerialsSplit = makeEvent(RuleSet::Aerials, 5, true);
  struct Case {
    const Event* event;
    std::string entry;
    std::string normalized;
  };
  const Event halfpipe = makeEvent(RuleSet::Halfpipe, 3, false);
  const Event halfpipeTen = makeEvent(RuleSet::Halfpipe, 3, true);
  const Event features = makeEvent(RuleSet::Features);
  const Event duals = makeEvent(RuleSet::Duals);
  const Event acro = makeEvent(RuleSet::AcroSki);
  const Event bigAir = makeEvent(RuleSet::BigAir);
  // An implied point goes before the last typed digit: 34 -> 3.4, 345 -> 34.5, 5 -> .5, 10 -> 1.0.
  // For moguls, a '+' term right after the mark joins it in one group, and two or more deductions
  // in a row become one '+(...)' group, while a single deduction stays bare. Aerials with four or
  // more '+' keep two terms at each end and group the middle, so seven terms give 2, 3, 2 and five
  // give 2, 1, 2.
  const Case cases[] = {
      // Moguls: implied points, deductions grouped behind the turn mark.
      {&moguls, "34-5", "3.4-.5"},
      {&moguls, "3.4-.5", "3.4-.5"},
      {&moguls, "3.4", "3.4"},
      {&moguls, "345", "34.5"},
      {&moguls, "5", ".5"},
      {&moguls, " 3 4 ", "3.4"},
      {&moguls, "+34", "3.4"},
      {&moguls, "3.4-.1-.4", "3.4+(-.1-.4)"},
      {&moguls, "34-1-4-10", "3.4+(-.1-.4-1.0)"},
      {&moguls, "3.4+.05", "(3.4+.05)"},
      {&moguls, "3.4-.1+.2", "3.4-.1+.2"},
      {&moguls, "3.4+.1-.2-.3", "(3.4+.1)+(-.2-.3)"},
      {&moguls, "3.4-.1-.2+.3+.4", "3.4+(-.1-.2)+(.3+.4)"},
      {&moguls, "-.1-.2", "(-.1-.2)"},
      {&moguls, "3.4-(.1+.4+1.0)", "3.4-(.1+.4+1.0)"},  // typed groups stay
      {&moguls, "34-(1+4+10)", "3.4-(.1+.4+1.0)"},
      {&moguls, "", ""},
      {&moguls, ".", "."},
      // Aerials without split judges: four or more '+' make three groups.
      {&aerials, ".1+.2+.3+.4+.5+.6+.7", "(.1+.2)+(.3+.4+.5)+(.6+.7)"},
      {&aerials, "1+2+3+4+5+6+7", "(.1+.2)+(.3+.4+.5)+(.6+.7)"},
      {&aerials, "1+2+3+4+5", "(.1+.2)+(.3)+(.4+.5)"},
      {&aerials, "1+2+3+4+5+6", "(.1+.2)+(.3+.4)+(.5+.6)"},
      {&aerials, "1+2+3+4+5+6+7+8", "(.1+.2)+(.3+.4+.5+.6)+(.7+.8)"},
      {&aerials, "18+45+25", "1.8+4.5+2.5"},
      {&aerials, "5", ".5"},
      {&aerialsSplit, "1+2+3+4+5", ".1+.2+.3+.4+.5"},
      // Other events: a minus without parentheses still groups the deductions.
      {&acro, "3.4-.1-.4", "3.4+(-.1-.4)"},
      {&acro, "34", "3.4"},
      {&duals, "1-3", "1-3"},
      {&duals, "4", "4"},
      {&halfpipe, "56", "56"},
      {&halfpipeTen, "56", "5.6"},
      {&bigAir, "56", "56"},
      {&features, "56+3", "56+3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(NormalizeEntry(c.entry, *c.event), c.normalized)
        << "rule set " << c.event->ruleSet << " '" << c.entry << "'";
  }
}

TEST(ReduceParentheses, GroupsBecomeOneDecimalValues) {
  struct Case {
    std::string normalized;
    std::string reduced;
  };
  // Each group is summed and rounded to one decimal from the double it is held as, inner groups
  // first. Once any group is reduced, sign pairs across the whole text fold: '+-' becomes '-' and
  // '--' becomes '+', so +(-.1-.4) ends as -0.5. A blank between signs stops the fold, and a text
  // with no group comes back unchanged.
  const Case cases[] = {
      {"3.4+(-.1-.4)", "3.4-0.5"},
      {"3.4-(.15+.2)", "3.4-0.3"},  // 0.35 is held just below, so it is 0.3
      {"(.1+.2)+(.3+.4+.5)+(.6+.7)", "0.3+1.2+1.3"},
      {"(3.4+.05)", "3.4"},  // the sum is held as 3.4499999999999997
      {"(3.4+.06)", "3.5"},
      {"3-(-.5)", "3+0.5"},
      {"((1+2)+3.25)", "6.2"},  // inner groups first, each rounded
      {"3.4+(-.04)", "3.4-0.0"},
      {"3+-4", "3+-4"},         // no group, no sign rewrite
      {"3+-4+(1)", "3-4+1.0"},  // every group rewrites the signs of the whole text
      {"(1)+3--4", "1.0+3+4"},
      {"3+ -(2)", "3+ -2.0"},
      {"()", "0.0"},
      {"", ""},
      {"34", "34"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.normalized);
    TestWorld world;
    EXPECT_EQ(ReduceParentheses(world.ctx, c.normalized), c.reduced) << c.normalized;
    EXPECT_TRUE(world.prompter.prompts().empty()) << c.normalized;
  }
}

// A ')' with no open '(' stops the reduction. Groups before it are reduced, the rest is left as
// typed, and one message in the context's language appears with no icon.
TEST(ReduceParentheses, CloseWithoutOpenStopsWithAMessage) {
  TestWorld world;
  EXPECT_EQ(ReduceParentheses(world.ctx, "(1)+2)+(3)"), "1.0+2)+(3)");
  ASSERT_EQ(world.prompter.texts(), std::vector<std::string>{"Error in formula"});
  EXPECT_EQ(world.prompter.prompts()[0].icon, Icon::None);
  world.ctx.language = Language::French;
  EXPECT_EQ(ReduceParentheses(world.ctx, ")(1)"), ")(1)");
  EXPECT_EQ(world.prompter.texts().back(), "Erreur dans la formule");
}

TEST(ReduceParentheses, LongSignRunsSettleAsTheLiteralRewriteDoes) {
  // Signs typed with blanks between them reach the reduction in runs; every
  // reduced group rewrites them once more.
  const std::string cases[] = {
      "3---(1)",
      "3----(1)",
      "3+++-(1)+(2)+(3)",
      "3+++++-(1)+(2)+(3)+(4)+(5)+(6)+(7)",
      "-+-+-(-.1)+(2)-(-(3))",
      "1+(2)+--+-+---+-(3)+(4)+(5)+(6)",
      "(1)+2)+---(3)",
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    TestWorld world;
    // The reference gives both the expected text and whether an error is expected; the prompt
    // count must match that flag.
    const reference::Reduced expected = reference::reduceLiterally(text);
    EXPECT_EQ(ReduceParentheses(world.ctx, text), expected.text) << text;
    EXPECT_EQ(world.prompter.prompts().size(), expected.error ? 1u : 0u) << text;
  }
}

// The fixed seed makes any failing text repeat on every run, and ASSERT stops at the first
// mismatch so that text is printed.
TEST(ReduceParentheses, SameTextAsTheLiteralRewriteOnRandomFormulas) {
  std::mt19937 random(20210115);
  const std::string alphabet = "0123456789.+-()";
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    const int length = static_cast<int>(random() % 24);
    for (int k = 0; k < length; ++k) {
      // Signs and parentheses more often than digits, to reach the rewrites.
      const auto pick = random() % 25;
      // Picks 0 to 14 select one of '.', '+', '-', '(' and ')', each three times; picks 15 to 24
      // select each digit once.
      text += pick < 15 ? alphabet[10 + pick % 5] : alphabet[pick % 10];
    }
    TestWorld world;
    const reference::Reduced expected = reference::reduceLiterally(text);
    ASSERT_EQ(ReduceParentheses(world.ctx, text), expected.text) << text;
    ASSERT_EQ(world.prompter.prompts().size(), expected.error ? 1u : 0u) << text;
  }
}

// Nesting 200000 deep must reduce like a single group: 1.25 rounds down to 1.2. Each '-(.1)'
// reduces to the four bytes '-0.1', and the 100000 terms sum to -10000.
TEST(ReduceParentheses, DeepNestingAndLongTextsAreReduced) {
  TestWorld world;
  const int depth = 200000;
  const std::string nested = std::string(depth, '(') + "1.25" + std::string(depth, ')');
  EXPECT_EQ(ReduceParentheses(world.ctx, nested), "1.2");
  std::string many;
  for (int k = 0; k < 100000; ++k) many += "-(.1)";
  const std::string reduced = ReduceParentheses(world.ctx, many);
  ASSERT_EQ(reduced.size(), 100000u * 4);
  EXPECT_EQ(reduced.substr(0, 12), "-0.1-0.1-0.1");
  EXPECT_NEAR(EvaluateTerms(reduced), -10000, 1e-6);
  // A long run of signs before many groups: the first rewrite halves it, each
  // later one takes one '+' off the front of the remaining minus.
  std::string signs = std::string(100001, '-') + "(1)";
  std::string expected = std::string(49000, '+') + "-1.0";
  for (int k = 0; k < 1000; ++k) {
    signs += "+(1)";
    expected += "+1.0";
  }
  EXPECT_EQ(ReduceParentheses(world.ctx, signs), expected);
  EXPECT_TRUE(world.prompter.prompts().empty());
}

// A term ends at the first character that cannot extend it, and reading stops there: '3.4.5+1' is
// 3.4 and '3-inf' is 3. In a run of signs the last one decides, so '3+-4' and '3--4' are both -1.
// Empty text, '.' and text without digits give 0.
TEST(EvaluateTerms, LeftToRightSumOfSignedTerms) {
  struct Case {
    std::string text;
    double value;
  };
  const Case cases[] = {
      {"", 0},      {".", 0},       {"3.4", 3.4},         {"3.4-0.5", 2.9},
      {"-3+1", -2}, {"+3", 3},      {"0.3+1.2+1.3", 2.8}, {"3+-4", -1},
      {"3--4", -1}, {" 3 - 1 ", 2}, {"3.4.5+1", 3.4},     {"3+", 3},
      {"5.", 5},    {"abc", 0},     {"3-inf", 3},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(EvaluateTerms(c.text), c.value) << c.text;

  // No recursion: a long sum is evaluated like a short one.
  std::string sum = "1";
  for (int k = 0; k < 1000000; ++k) sum += "+1";
  EXPECT_DOUBLE_EQ(EvaluateTerms(sum), 1000001);
  // Numbers too long for a double stay finite and comparable.
  const std::string huge(400, '9');
  EXPECT_EQ(EvaluateTerms(huge), std::numeric_limits<double>::max());
  // Both numbers are clamped to the largest double, so their difference is exactly 0.
  EXPECT_EQ(EvaluateTerms(huge + "-" + huge), 0);
  EXPECT_EQ(EvaluateTerms("0." + std::string(400, '0') + "1"), 0);
}

// formula holds the normalized text and is empty when the entry is a single term, while reduced
// always holds the text that was evaluated. components counts the '+'-joined parts of the reduced
// text, so three for the seven aerials sub-marks. terms counts all its signed terms and minusCount
// its minus signs.
TEST(EvaluateJudgeEntry, WholePipelineResults) {
  struct Case {
    Event event;
    std::string entry;
    std::string formula;
    std::string reduced;
    double value;
    int components;
    int terms;
    int minus;
  };
  const Case cases[] = {
      {makeEvent(RuleSet::Moguls, 5, true), "34-5", "3.4-.5", "3.4-.5", 2.9, 1, 2, 1},
      {makeEvent(RuleSet::Moguls, 5, true), "3.4-.1-.4", "3.4+(-.1-.4)", "3.4-0.5", 2.9, 1, 2, 1},
      {makeEvent(RuleSet::Moguls, 5, true), "3.4-(.15+.2)", "3.4-(.15+.2)", "3.4-0.3", 3.1, 1, 2,
       1},
      {makeEvent(RuleSet::Moguls, 5, true), "3.4+.06", "(3.4+.06)", "3.5", 3.5, 1, 1, 0},
      {makeEvent(RuleSet::Moguls, 5, true), "34", "", "3.4", 3.4, 1, 1, 0},
      {makeEvent(RuleSet::Aerials, 5), ".1+.2+.3+.4+.5+.6+.7", "(.1+.2)+(.3+.4+.5)+(.6+.7)",
       "0.3+1.2+1.3", 2.8, 3, 3, 0},
      {makeEvent(RuleSet::Aerials, 3, true), "5", "", ".5", 0.5, 1, 1, 0},
      {makeEvent(RuleSet::Halfpipe), "56", "", "56", 56, 1, 1, 0},
      {makeEvent(RuleSet::Features), "56", "", "56", 56, 1, 1, 0},
      {makeEvent(RuleSet::Duals), "1-3", "1-3", "1-3", 0, 1, 2, 1},  // never below 0
      {makeEvent(RuleSet::Duals), "", "", "", 0, 1, 1, 0},
      {makeEvent(RuleSet::Duals), ".", "", ".", 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    TestWorld world;
    const JudgeEntry result = EvaluateJudgeEntry(world.ctx, c.entry, c.event);
    SCOPED_TRACE(std::string("rule set ") + ruleSetLetter(c.event.ruleSet) + " '" + c.entry + "'");
    EXPECT_FALSE(result.offending);
    EXPECT_EQ(result.formula, c.formula);
    EXPECT_EQ(result.reduced, c.reduced);
    EXPECT_DOUBLE_EQ(result.value, c.value);
    EXPECT_EQ(result.components, c.components);
    EXPECT_EQ(result.terms, c.terms);
    EXPECT_EQ(result.minusCount, c.minus);
  }
}

// Only the offending character is set: nothing is normalized or evaluated, and no hint is given.
TEST(EvaluateJudgeEntry, SyntaxErrorGivesTheCharacterAndNothingElse) {
  TestWorld world;
  const JudgeEntry result =
      EvaluateJudgeEntry(world.ctx, "3+-4", makeEvent(RuleSet::Moguls, 7, true));
  EXPECT_EQ(result.offending, '-');
  EXPECT_EQ(result.value, 0);
  EXPECT_TRUE(result.normalized.empty());
  EXPECT_TRUE(world.prompter.prompts().empty());  // no hint for a refused entry
}

// The hint fires for a point typed after a digit with seven-judge moguls or four-judge aerials,
// but not with five-judge moguls, halfpipe, or a leading point. It is given once per context, so a
// fresh TestWorld shows it again.
TEST(EvaluateJudgeEntry, DecimalPointHintOncePerRunWithMoreThanThreeTurnJudges) {
  TestWorld world;
  const Event sevenMoguls = makeEvent(RuleSet::Moguls, 7, true);  // 5 turn judges
  EvaluateJudgeEntry(world.ctx, "34", sevenMoguls);               // no point typed
  EvaluateJudgeEntry(world.ctx, ".5", sevenMoguls);               // a leading point is fine
  EvaluateJudgeEntry(world.ctx, "3.4", makeEvent(RuleSet::Moguls, 5, true));  // 3 turn judges
  EvaluateJudgeEntry(world.ctx, "3.4", makeEvent(RuleSet::Halfpipe, 7, true));
  EXPECT_TRUE(world.prompter.prompts().empty());

  EvaluateJudgeEntry(world.ctx, "3.4-.5", sevenMoguls);
  ASSERT_EQ(world.prompter.prompts().size(), 1u);
  EXPECT_EQ(world.prompter.prompts()[0].text, "Decimal point not needed. Would have been assumed.");
  EXPECT_EQ(world.prompter.prompts()[0].icon, Icon::Information);
  EvaluateJudgeEntry(world.ctx, "3.4", makeEvent(RuleSet::Aerials, 4));
  EXPECT_EQ(world.prompter.prompts().size(), 1u);  // once per program run

  TestWorld aerials;
  EvaluateJudgeEntry(aerials.ctx, "1.8+4.5+2.5", makeEvent(RuleSet::Aerials, 4));
  EXPECT_EQ(aerials.prompter.prompts().size(), 1u);
}

// Slots count from 0. With more than five moguls judges, a turn-slot entry must be a mark less one
// deduction group, so a bare mark or a second component is refused. An accepted entry with a
// deduction sets event.hasDeductions, and a five-judge moguls panel accepts a bare mark.
TEST(ComponentRules, MogulTurnMarksNeedOneDeductionWithMoreThanFiveJudges) {
  TestWorld world;
  Event event = makeEvent(RuleSet::Moguls, 7, true);  // turn slots 0..4, air slots 5 and 6
  const std::string rule =
      "Moguls must have 2 components, such as '3.4-1.5'. Use parenthesis for multiple "
      "deductions, such as '3.4-(.1+.4+1.0)'.";
  auto check = [&](const std::string& entry, int slot = 0) {
    return CheckEntryComponents(world.ctx, event, slot,
                                EvaluateJudgeEntry(world.ctx, entry, event));
  };
  // A bare turn mark is refused; the first time the rule also stays as information.
  EXPECT_FALSE(check("34"));
  ASSERT_EQ(world.prompter.prompts().size(), 2u);
  EXPECT_EQ(world.prompter.prompts()[0].text, rule);
  EXPECT_EQ(world.prompter.prompts()[0].icon, Icon::None);
  EXPECT_EQ(world.prompter.prompts()[1].text, rule);
  EXPECT_EQ(world.prompter.prompts()[1].icon, Icon::Information);
  EXPECT_FALSE(check("34"));
  EXPECT_EQ(world.prompter.prompts().size(), 3u);
  EXPECT_FALSE(check("34-1+2"));  // two components
  EXPECT_FALSE(event.hasDeductions);
  EXPECT_EQ(world.prompter.prompts().size(), 4u);

  EXPECT_TRUE(check("34-0"));  // 3.4 less nothing is a deduction
  EXPECT_TRUE(event.hasDeductions);
  EXPECT_TRUE(check("34-1-4-10"));
  EXPECT_TRUE(check("34-(1+4)"));
  EXPECT_TRUE(check("55", 5));  // air judges are not held to it
  EXPECT_EQ(world.prompter.prompts().size(), 4u);

  Event five = makeEvent(RuleSet::Moguls, 5, true);
  EXPECT_TRUE(CheckEntryComponents(world.ctx, five, 0, EvaluateJudgeEntry(world.ctx, "34", five)));
}

// Without split judges and with more than three, an aerials entry must give exactly three
// '+'-joined components. Longer sums pass only because normalizing groups them into three, any '-'
// is refused, and each refusal shows the rule.
TEST(ComponentRules, SingleAerialPanelNeedsThreeAddedComponents) {
  TestWorld world;
  Event event = makeEvent(RuleSet::Aerials, 5, false);
  auto check = [&](const std::string& entry) {
    return CheckEntryComponents(world.ctx, event, 2, EvaluateJudgeEntry(world.ctx, entry, event));
  };
  EXPECT_TRUE(check("18+45+25"));
  EXPECT_TRUE(check("1+2+3+4+5+6+7"));
  EXPECT_TRUE(check("1+2+3+4+5"));
  EXPECT_TRUE(world.prompter.prompts().empty());
  EXPECT_FALSE(check("18+45"));
  EXPECT_FALSE(check("18+45+25-1"));
  EXPECT_FALSE(check("18+45-25"));
  ASSERT_EQ(world.prompter.prompts().size(), 3u);
  EXPECT_EQ(world.prompter.prompts()[0].text,
            "Aerials must have EXACTLY 3 components, such as '3.4+3.5+1.5'. Seven "
            "sub-components, such as '.1+.2+.3+.4+.5+.6+.7' are changed to "
            "'(.1+.2)+(.3+.4+.5)+(.6+.7)' for you.");
  // Three judges, or a split panel: any shape.
  Event three = makeEvent(RuleSet::Aerials, 3, false);
  Event split = makeEvent(RuleSet::Aerials, 5, true);
  EXPECT_TRUE(CheckEntryComponents(world.ctx, three, 0, EvaluateJudgeEntry(world.ctx, "7", three)));
  EXPECT_TRUE(CheckEntryComponents(world.ctx, split, 0, EvaluateJudgeEntry(world.ctx, "7", split)));
}

// LeaveJudgeField checks syntax, then the component rule, then the range, and the first refusal
// sends focus back with its message. Messages number judges as slot plus one. The computed value
// stays in the field even when refused: 250-5 is 25.0 - .5 = 24.5, over this panel's 20.00. On
// success the field shows the formula with the value beside it.
TEST(LeaveJudgeField, ChecksInOrderAndStopsAtTheFirstRefusal) {
  TestWorld world;
  Meet& meet = world.meet;
  addEvent(meet, RuleSet::Moguls);
  Event& event = meet.events[0];
  event.judgeCount = 7;
  event.splitJudges = true;
  // With this flag set, the decimal-point hint is not among the prompts checked below.
  world.ctx.hints.decimalPointNotNeeded = true;

  JudgeField field = LeaveJudgeField(world.ctx, meet, 0, 0, "3a");
  EXPECT_TRUE(field.focusBack);
  EXPECT_EQ(field.value, 0);
  EXPECT_EQ(field.shown, "3a");
  ASSERT_EQ(world.prompter.texts(), std::vector<std::string>{"Incorrect number or formula: 'a'"});
  EXPECT_EQ(world.prompter.prompts()[0].icon, Icon::None);

  // A bare mark is refused by the component rule before any range check.
  world.prompter.clear();
  // With this flag already set, a refused bare mark gives one prompt rather than the two of a
  // first refusal.
  world.ctx.hints.mogulDeductionsExpected = true;
  field = LeaveJudgeField(world.ctx, meet, 0, 1, "250");
  EXPECT_TRUE(field.focusBack);
  EXPECT_EQ(world.prompter.prompts().size(), 1u);

  world.prompter.clear();
  field = LeaveJudgeField(world.ctx, meet, 0, 1, "250-5");
  EXPECT_TRUE(field.focusBack);
  EXPECT_DOUBLE_EQ(field.value, 24.5);  // kept in the field
  EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{"Judge 2 exceeds 20.00"});

  world.prompter.clear();
  field = LeaveJudgeField(world.ctx, meet, 0, 4, "34-1-4");
  EXPECT_FALSE(field.focusBack);
  EXPECT_DOUBLE_EQ(field.value, 2.9);
  EXPECT_EQ(field.entry.formula, "3.4+(-.1-.4)");
  EXPECT_EQ(field.entry.reduced, "3.4-0.5");
  EXPECT_EQ(field.shown, "3.4+(-.1-.4)");
  EXPECT_EQ(field.beside, "2.9");
  EXPECT_TRUE(world.prompter.prompts().empty());

  // An event outside the meet is reported and nothing is touched.
  world.prompter.clear();
  // Event index 1 is past the single event added, so the failed check becomes the only prompt.
  field = LeaveJudgeField(world.ctx, meet, 1, 0, "34-1");
  EXPECT_TRUE(field.focusBack);
  ASSERT_EQ(world.prompter.prompts().size(), 1u);
  EXPECT_EQ(world.prompter.prompts()[0].text.rfind("CHECK failed in JudgeEntry line ", 0), 0u);

  world.ctx.language = Language::French;
  LeaveJudgeField(world.ctx, meet, 0, 0, "3/4");
  EXPECT_EQ(world.prompter.texts().back(), testing::cp("Numéro ou formule incorrecte: '/'"));
}

// An empty or blank field is no entry and passes. A typed 0 or 0.0 is a mark below this panel's
// 0.1 minimum and is refused, while 5 reads as .5 and passes.
TEST(LeaveJudgeField, AnEmptyMogulTurnFieldIsNotATypedZero) {
  struct Case {
    const char* name;
    const char* typed;
    bool refused;
  };
  // A five-judge moguls panel at a divisional meet: turn marks under 0.1 are refused.
  const Case cases[] = {
      {"empty", "", false},         {"blanks only", "   ", false}, {"a typed 0", "0", true},
      {"a typed 0.0", "0.0", true}, {"a typed 0.5", "5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld world;
    addEvent(world.meet, RuleSet::Moguls);
    world.meet.events[0].judgeCount = 5;
    world.meet.events[0].splitJudges = true;
    world.ctx.hints.decimalPointNotNeeded = true;
    const JudgeField field = LeaveJudgeField(world.ctx, world.meet, 0, 0, c.typed);
    EXPECT_EQ(field.focusBack, c.refused);
    if (c.refused) {
      EXPECT_EQ(world.prompter.texts(), std::vector<std::string>{"Judge 1 less than 0.1"});
    } else {
      EXPECT_TRUE(world.prompter.prompts().empty());
    }
  }
}

// Typed numbers read exactly as the C++ library reads them, the short ones
// that are read directly included.
TEST(EvaluateTerms, NumbersReadAsTheLibraryReadsThem) {
  std::mt19937 random(11);
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    const int digits = 1 + static_cast<int>(random() % 18);
    const int point = static_cast<int>(random() % (digits + 2));
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + random() % 10);
    }
    double expected = 0;
    std::from_chars(text.data(), text.data() + text.size(), expected, std::chars_format::fixed);
    ASSERT_EQ(EvaluateTerms(text), expected) << text;
    ASSERT_EQ(EvaluateTerms("-" + text), -expected) << text;
  }
}

}  // namespace
}  // namespace velmora
