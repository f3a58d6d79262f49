#pragma once
// A prompter for tests: records every message and every progress call, and
// answers from a queue (the default answer once the queue is empty).

#include <deque>
#include <string>
#include <vector>

#include "core/prompter.h"

namespace velmora {

class ScriptedPrompter : public Prompter {
 public:
  // Answers given in order to the next questions.
  void queue(Answer answer) { answers_.push_back(answer); }

  Answer ask(const Prompt& prompt) override;
  void setStatusText(std::string_view text) override;
  void openProgressWindow(std::string_view label) override;
  void setProgressPercent(int percent) override;
  void closeProgressWindow() override;

  const std::vector<Prompt>& prompts() const { return prompts_; }
  std::vector<std::string> texts() const;
  // Progress calls as "status:<text>", "open:<label>", "bar:<percent>", "close".
  const std::vector<std::string>& progressLog() const { return progress_; }
  std::size_t unusedAnswers() const { return answers_.size(); }
  void clear();

 private:
  std::deque<Answer> answers_;
  std::vector<Prompt> prompts_;
  std::vector<std::string> progress_;
};

}  // namespace velmora
