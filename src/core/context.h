#pragma once
// Program-wide state, passed by reference to whatever needs it: settings,
// screen language, once-per-run hints, the prompter, the clock and the
// progress service. There are no globals, so a test builds a fresh world.

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "core/clock.h"
#include "core/messages.h"
#include "core/progress.h"
#include "core/prompter.h"
#include "core/settings.h"

namespace velmora {

class OfficialLookup;

// Program-wide state that belongs to a layer above the core (the loaded
// national registry, remembered print choices): the layer derives its state
// from this and reaches it through ProgramContext::part, so the core holds it
// without knowing it.
class ContextPart {
 public:
  virtual ~ContextPart() = default;
};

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
  // While a file is read, the line being read (1-based), so that every
  // message about it can say where; 0 otherwise.
  int fileLine = 0;
  // Called when the user chooses Abort on an internal check report.
  std::function<void()> abortHandler;

  // The context's one T, made with T's default constructor on first use; it
  // lives as long as the context.
  template <typename T>
  requires std::derived_from<T, ContextPart> && std::default_initializable<T> T& part() {
    std::unique_ptr<ContextPart>& slot = parts_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<T>();
    return static_cast<T&>(*slot);
  }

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
  std::unordered_map<std::type_index, std::unique_ptr<ContextPart>> parts_;
};

}  // namespace velmora
