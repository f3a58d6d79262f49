#pragma once
// Stands in for the desktop program's file dialogs and "Autosave" screen:
// answers from queues and records what each was asked with.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "document/document_dialogs.h"

namespace velmora::testing {

class FakeDialogs : public DocumentDialogs {
 public:
  // Paths the next dialogs choose; nothing (or an empty queue) cancels.
  std::deque<std::optional<std::string>> openAnswers;
  std::deque<std::optional<std::string>> saveAnswers;
  std::vector<FileDialogRequest> openRequests;
  std::vector<FileDialogRequest> saveRequests;

  // The "Autosave" screen: the values the user leaves (none: untouched) and
  // whether "OK" or "Don't save" closes it.
  std::optional<AutosaveSettings> autosaveValues;
  bool autosaveSaves = true;
  std::vector<AutosaveSettings> autosaveShownWith;

  std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) override {
    openRequests.push_back(request);
    return next(openAnswers);
  }
  std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) override {
    saveRequests.push_back(request);
    return next(saveAnswers);
  }
  bool showAutosave(AutosaveSettings& values) override {
    autosaveShownWith.push_back(values);
    if (autosaveValues) values = *autosaveValues;
    return autosaveSaves;
  }

 private:
  static std::optional<std::string> next(std::deque<std::optional<std::string>>& answers) {
    if (answers.empty()) return std::nullopt;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace velmora::testing
