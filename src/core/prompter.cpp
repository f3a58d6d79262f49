/*
 * Decides which answers a prompt's button set allows and which answer Enter gives. defaultAnswer
 * uses answerFits to drop a preselected answer that is not one of the buttons, and falls back to
 * the set's first button.
 */
#include "core/prompter.h"

namespace velmora {
namespace {

Answer firstButton(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel: return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel: return Answer::Yes;
    case Buttons::AbortRetryIgnore: return Answer::Abort;
  }
  // Reached only for a value outside the enumeration.
  return Answer::Ok;
}

}  // namespace

Answer defaultAnswer(const Prompt& prompt) {
  // For example, a YesNo prompt that preselects Cancel gets Yes, its first button.
  if (prompt.preselected && answerFits(prompt, *prompt.preselected)) return *prompt.preselected;
  return firstButton(prompt.buttons);
}

bool answerFits(const Prompt& prompt, Answer answer) {
  switch (prompt.buttons) {
    case Buttons::Ok: return answer == Answer::Ok;
    case Buttons::OkCancel: return answer == Answer::Ok || answer == Answer::Cancel;
    case Buttons::YesNo: return answer == Answer::Yes || answer == Answer::No;
    case Buttons::YesNoCancel:
      return answer == Answer::Yes || answer == Answer::No || answer == Answer::Cancel;
    case Buttons::AbortRetryIgnore:
      return answer == Answer::Abort || answer == Answer::Retry || answer == Answer::Ignore;
  }
  // A value outside the enumeration fits no prompt.
  return false;
}

std::string_view answerName(Answer answer) {
  switch (answer) {
    case Answer::Ok: return "OK";
    case Answer::Cancel: return "Cancel";
    case Answer::Yes: return "Yes";
    case Answer::No: return "No";
    case Answer::Abort: return "Abort";
    case Answer::Retry: return "Retry";
    case Answer::Ignore: return "Ignore";
  }
  // Values outside the enumeration are named "?".
  return "?";
}

}  // namespace velmora
