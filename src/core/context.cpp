#include "core/context.h"

namespace velmora {

Answer ProgramContext::say(std::string text, Buttons buttons, Icon icon,
                           std::optional<Answer> preselected) {
  Prompt prompt{std::move(text), buttons, icon, preselected, fileLine};
  const Answer answer = prompter_.ask(prompt);
  // A prompter that answers with a button it was not offered gets the default.
  return answerFits(prompt, answer) ? answer : defaultAnswer(prompt);
}

void ProgramContext::showProgress(int position, int total, std::string_view label) {
  progress_.show(prompter_, position, total, label, text(CoreMsg::StatusIdle));
}

}  // namespace velmora
