#include "core/stderr_prompter.h"

#include <string>

#include "core/cp1252.h"

namespace velmora {

Answer StderrPrompter::ask(const Prompt& prompt) {
  const std::string text = cp1252ToUtf8(prompt.text);
  std::fprintf(out_, "message: %s\n", text.c_str());
  std::fflush(out_);
  if (answerYes_) {
    for (const Answer yes : {Answer::Ok, Answer::Yes}) {
      if (answerFits(prompt, yes)) return yes;
    }
  }
  return defaultAnswer(prompt);
}

}  // namespace velmora
