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
  reportCheckFailure(world.ctx, "Inout", 412, kCheckEventBounds);
  ASSERT_EQ(world.prompter.prompts().size(), 1u);
  const Prompt& prompt = world.prompter.prompts()[0];
  EXPECT_EQ(prompt.text, "CHECK failed in Inout line 412 for Event out of bounds");
  EXPECT_EQ(prompt.buttons, Buttons::AbortRetryIgnore);
  EXPECT_EQ(prompt.icon, Icon::Error);
  EXPECT_FALSE(aborted);

  world.prompter.queue(Answer::Abort);
  reportCheckFailure(world.ctx, "velmora", 1, kCheckScoreAccess);
  EXPECT_TRUE(aborted);
}

TEST(StderrPrompter, PrintsUtf8AndTakesTheDefault) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  ASSERT_NE(out, nullptr);
  {
    StderrPrompter prompter(out);
    EXPECT_EQ(prompter.ask(Prompt{"Caf\xE9?", Buttons::OkCancel, Icon::None, Answer::Cancel}),
              Answer::Cancel);
    EXPECT_EQ(prompter.ask(Prompt{"Illegal bib", Buttons::OkCancel, Icon::None, std::nullopt}),
              Answer::Ok);
  }
  std::fclose(out);
  EXPECT_EQ(std::string(buffer, size), "message: Café?\nmessage: Illegal bib\n");
  std::free(buffer);
}

}  // namespace
}  // namespace velmora
