/*
 * Answers each prompt at once and writes one line to out_: answerTaken picks the answer from the
 * yes and no switches or the prompt's default, and ask flattens the text and converts it before
 * printing it with that answer.
 */
#include "core/stderr_prompter.h"

#include "core/cp1252.h"

namespace velmora {

std::string oneLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool afterBreak = false;
  for (char c : text) {
    // Blanks before a break are dropped and blanks after it are skipped, and one blank joins the
    // next text, so "a \r\n b" gives "a b".
    if (c == '\n' || c == '\r') {
      while (!out.empty() && out.back() == ' ') out.pop_back();
      afterBreak = true;
      continue;
    }
    if (afterBreak) {
      if (c == ' ') continue;
      if (!out.empty()) out += ' ';
      afterBreak = false;
    }
    out += c;
  }
  return out;
}

Answer StderrPrompter::answerTaken(const Prompt& prompt) const {
  // The yes answers are tried first, so with both switches on they win wherever the prompt offers
  // one.
  if (answerYes_) {
    for (const Answer yes : {Answer::Ok, Answer::Yes}) {
      if (answerFits(prompt, yes)) return yes;
    }
  }
  if (answerNo_) {
    for (const Answer no : {Answer::No, Answer::Cancel}) {
      if (answerFits(prompt, no)) return no;
    }
  }
  return defaultAnswer(prompt);
}

Answer StderrPrompter::ask(const Prompt& prompt) {
  const Answer answer = answerTaken(prompt);
  std::string line = "message: ";
  if (prompt.fileLine > 0) line += "line " + std::to_string(prompt.fileLine) + ": ";
  line += cp1252ToUtf8(oneLine(prompt.text));
  line += " [";
  line += answerName(answer);
  line += "]\n";
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fflush(out_);
  return answer;
}

}  // namespace velmora
