#pragma once
// Program-wide state, passed by reference to whatever needs it: settings,
// screen language, once-per-run hints, the prompter, the clock and the
// progress service. There are no globals, so a test builds a fresh world.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/messages.h"
#include "core/progress.h"
#include "core/prompter.h"
#include "core/settings.h"

namespace velmora {

class OfficialLookup;

class ProgramContext {
 public:
  ProgramContext(Prompter& prompter, const Clock& clock) : prompter_(prompter), clock_(clock) {}
  ProgramContext(const ProgramContext&) = delete;
  ProgramContext& operator=(const ProgramContext&) = delete;

  Settings settings;
  Language language = Language::English;
  OnceHints hints;
  // Set by the registry once it is loaded; null finds nothing.
  const OfficialLookup* officials = nullptr;
  // Called when the user chooses Abort on an internal check report.
  std::function<void()> abortHandler;

  Prompter& prompter() { return prompter_; }
  const Clock& clock() const { return clock_; }

  // The text of a message in the screen language (Windows-1252).
  const std::string& text(Message id) const { return messageText(id, language); }

  // Shows a text and returns the answer.
  Answer say(std::string text, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
             std::optional<Answer> preselected = std::nullopt);
  Answer say(Message id, Buttons buttons = Buttons::Ok, Icon icon = Icon::None,
             std::optional<Answer> preselected = std::nullopt) {
    return say(text(id), buttons, icon, preselected);
  }

  void showProgress(int position, int total, std::string_view label);
  void showProgress(int position, int total, Message label) {
    showProgress(position, total, text(label));
  }
  void setStatusText(std::string_view text) { prompter_.setStatusText(text); }

 private:
  Prompter& prompter_;
  const Clock& clock_;
  ProgressReporter progress_;
};

}  // namespace velmora
