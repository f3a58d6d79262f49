/*
 * Tests how prompts get their answers: defaultAnswer, ProgramContext::say with the test prompter,
 * the per-context parts, reportCheckFailure, and StderrPrompter, which prints each prompt on one
 * line with its default answer. The test prompter answers from a queue and records every Prompt,
 * so the tests can read back its text, buttons, icon and file line.
 */
#include <gtest/gtest.h>

#include "core/check.h"
#include "core/stderr_prompter.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

TEST(Prompter, DefaultAnswerIsThePreselectedButtonOrTheFirst) {
  struct Case {
    Buttons buttons;
    std::optional<Answer> preselected;
    Answer expected;
  };
  // The default is the preselected answer when it is one of the buttons, otherwise the first
  // button; Ok preselected with YesNo therefore falls back to Yes.
  const Case cases[] = {
      {Buttons::Ok, std::nullopt, Answer::Ok},
      {Buttons::OkCancel, std::nullopt, Answer::Ok},
      {Buttons::OkCancel, Answer::Cancel, Answer::Cancel},
      {Buttons::YesNo, Answer::No, Answer::No},
      {Buttons::YesNoCancel, std::nullopt, Answer::Yes},
      {Buttons::AbortRetryIgnore, std::nullopt, Answer::Abort},
      {Buttons::YesNo, Answer::Ok, Answer::Yes},  // not one of the buttons
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << (&c - &cases[0]));
    EXPECT_EQ(defaultAnswer(Prompt{"x", c.buttons, Icon::None, c.preselected}), c.expected);
  }
}

TEST(Prompter, ContextReplacesAnAnswerThatIsNotOffered) {
  TestWorld world;
  world.prompter.queue(Answer::Yes);
  // A queued Yes is not a button of OkCancel, so the context gives the preselected Cancel instead.
  EXPECT_EQ(world.ctx.say("Go?", Buttons::OkCancel, Icon::Question, Answer::Cancel),
            Answer::Cancel);
}

TEST(ProgramContext, KeepsOnePartOfEachTypeForAsLongAsItLives) {
  struct Counter : ContextPart {
    int count = 0;
  };
  struct Other : ContextPart {
    int count = 0;
  };
  TestWorld world;
  // part<T>() creates the part on first use and hands back the same object afterwards. Each type
  // has its own part, and a new context starts with none.
  world.ctx.part<Counter>().count = 3;
  EXPECT_EQ(world.ctx.part<Counter>().count, 3);
  EXPECT_EQ(world.ctx.part<Other>().count, 0);
  TestWorld fresh;
  EXPECT_EQ(fresh.ctx.part<Counter>().count, 0);
}

TEST(CheckReport, NamesUnitLineAndCheckAndIgnoresByDefault) {
  TestWorld world;
  bool aborted = false;
  world.ctx.abortHandler = [&] { aborted = true; };
  // The text joins the unit, the line and the check's description. With no queued answer this
  // prompt's default does not abort, although a bare AbortRetryIgnore prompt defaults to Abort.
  reportCheckFailure(world.ctx, "Inout", 412, kCheckEventBounds);
  ASSERT_EQ(world.prompter.prompts().size(), 1u);
  const Prompt& prompt = world.prompter.prompts()[0];
  EXPECT_EQ(prompt.text, "CHECK failed in Inout line 412 for Event out of bounds");
  EXPECT_EQ(prompt.buttons, Buttons::AbortRetryIgnore);
  EXPECT_EQ(prompt.icon, Icon::Error);
  EXPECT_FALSE(aborted);

  world.prompter.queue(Answer::Abort);
  // Only an explicit Abort answer calls the abort handler.
  reportCheckFailure(world.ctx, "velmora", 1, kCheckScoreAccess);
  EXPECT_TRUE(aborted);
}

TEST(StderrPrompter, PrintsUtf8AndTakesTheDefault) {
  char* buffer = nullptr;
  std::size_t size = 0;
  // open_memstream collects the output in memory. buffer and size are valid only after fclose, and
  // buffer must then be freed.
  std::FILE* out = open_memstream(&buffer, &size);
  ASSERT_NE(out, nullptr);
  {
    // The prompter lives in its own scope, so it is gone before the stream is closed.
    StderrPrompter prompter(out);
    // The Windows-1252 byte is printed as UTF-8, and the answer taken is printed in brackets.
    EXPECT_EQ(prompter.ask(Prompt{"Caf\xE9?", Buttons::OkCancel, Icon::None, Answer::Cancel}),
              Answer::Cancel);
    EXPECT_EQ(prompter.ask(Prompt{"Illegal bib", Buttons::OkCancel, Icon::None, std::nullopt}),
              Answer::Ok);
    EXPECT_EQ(prompter.ask(Prompt{"Ages \r\n  differ. \nOK?", Buttons::YesNo, Icon::Question,
                                  Answer::No, 12}),
              Answer::No);
  }
  std::fclose(out);
  EXPECT_EQ(std::string(buffer, size),
            "message: Café? [Cancel]\nmessage: Illegal bib [OK]\n"
            "message: line 12: Ages differ. OK? [No]\n");
  std::free(buffer);
}

TEST(StderrPrompter, EveryMessageTakesOneLine) {
  const struct {
    const char* name;
    const char* text;
    const char* line;
  } rows[] = {
      {"plain", "Illegal bib", "Illegal bib"},
      {"blank before a break", "Incorrect data. \nHit OK", "Incorrect data. Hit OK"},
      {"CR LF and blanks after", "a\r\n   b", "a b"},
      {"several breaks", "a\n\n\nb", "a b"},
      {"leading break", "\n   (SMITH,John: Moguls)", "(SMITH,John: Moguls)"},
      {"trailing break", "Done.\n", "Done."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // oneLine drops breaks at either end and turns each inner run of breaks, with the blanks
    // around it, into a single blank.
    EXPECT_EQ(oneLine(row.text), row.line);
  }
}

TEST(ProgramContext, MessagesCarryTheLineOfTheFileBeingRead) {
  TestWorld world;
  // say copies fileLine into the prompt at the time of the call; 0 means no line.
  world.ctx.fileLine = 7;
  world.ctx.say("Illegal bib");
  world.ctx.fileLine = 0;
  world.ctx.say("Saved");
  ASSERT_EQ(world.prompter.prompts().size(), 2u);
  EXPECT_EQ(world.prompter.prompts()[0].fileLine, 7);
  EXPECT_EQ(world.prompter.prompts()[1].fileLine, 0);
}

}  // namespace
}  // namespace velmora
