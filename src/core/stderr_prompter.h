#pragma once
// The prompter of velmora-cli: each message goes to standard error as
// "message: <text>" in UTF-8 and is answered with its default answer, or,
// when asked to, with OK or Yes wherever the question offers it.
// Progress and status texts are not printed: scripts read standard error.

#include <cstdio>

#include "core/prompter.h"

namespace velmora {

class StderrPrompter : public Prompter {
 public:
  explicit StderrPrompter(std::FILE* out = stderr) : out_(out) {}

  // Answer OK or Yes where offered instead of the default answer.
  void setAnswerYes(bool on) { answerYes_ = on; }

  Answer ask(const Prompt& prompt) override;
  void setStatusText(std::string_view) override {}
  void openProgressWindow(std::string_view) override {}
  void setProgressPercent(int) override {}
  void closeProgressWindow() override {}

 private:
  std::FILE* out_;
  bool answerYes_ = false;
};

}  // namespace velmora
