#pragma once
// The prompter of velmora-cli: each message goes to standard error on one
// line, "message: <text> [<answer taken>]" in UTF-8 ("message: line <n>:
// <text> [<answer>]" for a message about a line of a file being read), and is
// answered with its default answer, or, when asked to, with OK or Yes (or
// with No, else Cancel) wherever the question offers it. Progress and status texts are not
// printed: scripts read standard error.

#include <cstdio>
#include <string>
#include <string_view>

#include "core/prompter.h"

namespace velmora {

// A message's text on one line: each line break, with the blanks around it,
// becomes one blank.
std::string oneLine(std::string_view text);

class StderrPrompter : public Prompter {
 public:
  explicit StderrPrompter(std::FILE* out = stderr) : out_(out) {}

  // Answer OK or Yes where offered instead of the default answer.
  void setAnswerYes(bool on) { answerYes_ = on; }
  // Answer No where offered, else Cancel where offered, instead of the
  // default answer.
  void setAnswerNo(bool on) { answerNo_ = on; }

  Answer ask(const Prompt& prompt) override;
  void setStatusText(std::string_view) override {}
  void openProgressWindow(std::string_view) override {}
  void setProgressPercent(int) override {}
  void closeProgressWindow() override {}

 private:
  Answer answerTaken(const Prompt& prompt) const;

  std::FILE* out_;
  bool answerYes_ = false;
  bool answerNo_ = false;
};

}  // namespace velmora
