/*
 * Implements Prompter for tests by recording every call. ask logs each prompt and pops the next
 * queued answer. The status and progress calls append tagged strings to a single log, in call
 * order.
 */
#include "core/scripted_prompter.h"

namespace velmora {

Answer ScriptedPrompter::ask(const Prompt& prompt) {
  prompts_.push_back(prompt);
  // The prompt is recorded before answering. A queued answer is returned as is, even one that
  // answerFits would reject; an empty queue gives defaultAnswer.
  if (answers_.empty()) return defaultAnswer(prompt);
  const Answer answer = answers_.front();
  answers_.pop_front();
  return answer;
}

void ScriptedPrompter::setStatusText(std::string_view text) {
  progress_.push_back("status:" + std::string(text));
}

void ScriptedPrompter::openProgressWindow(std::string_view label) {
  progress_.push_back("open:" + std::string(label));
}

void ScriptedPrompter::setProgressPercent(int percent) {
  progress_.push_back("bar:" + std::to_string(percent));
}

void ScriptedPrompter::closeProgressWindow() { progress_.push_back("close"); }

std::vector<std::string> ScriptedPrompter::texts() const {
  std::vector<std::string> out;
  out.reserve(prompts_.size());
  for (const Prompt& p : prompts_) out.push_back(p.text);
  return out;
}

void ScriptedPrompter::clear() {
  // Unused queued answers are dropped along with both logs.
  answers_.clear();
  prompts_.clear();
  progress_.clear();
}

}  // namespace velmora
