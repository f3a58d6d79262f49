#pragma once
// How the core talks to the person at the keyboard. The core never draws a
// screen: it hands a text, a button set and an icon to a Prompter and acts on
// the answer. The desktop program shows message boxes, velmora-cli prints to
// standard error, tests script the answers.

#include <optional>
#include <string>
#include <string_view>

namespace velmora {

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore };
enum class Icon { None, Information, Warning, Error, Question };
enum class Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };

struct Prompt {
  std::string text;  // Windows-1252
  Buttons buttons = Buttons::Ok;
  Icon icon = Icon::None;
  std::optional<Answer> preselected;  // none: the first button
  // The line of the file being read that the message is about; 0 for none.
  int fileLine = 0;
};

// The answer a person gets by pressing Enter: the preselected one, else the
// first button of the set.
Answer defaultAnswer(const Prompt& prompt);

// True when the answer is one of the prompt's buttons.
bool answerFits(const Prompt& prompt, Answer answer);

std::string_view answerName(Answer answer);

class Prompter {
 public:
  virtual ~Prompter() = default;

  virtual Answer ask(const Prompt& prompt) = 0;

  // The status line of the main window; Windows-1252.
  virtual void setStatusText(std::string_view text) = 0;

  // The small progress window of long operations.
  virtual void openProgressWindow(std::string_view label) = 0;
  virtual void setProgressPercent(int percent) = 0;
  virtual void closeProgressWindow() = 0;
};

}  // namespace velmora
