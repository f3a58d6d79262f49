#include "core/stderr_prompter.h"

#include <string>

#include "core/cp1252.h"

namespace velmora {

Answer StderrPrompter::ask(const Prompt& prompt) {
  const std::string text = cp1252ToUtf8(prompt.text);
  std::fprintf(out_, "message: %s\n", text.c_str());
  std::fflush(out_);
  return defaultAnswer(prompt);
}

}  // namespace velmora
