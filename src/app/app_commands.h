#pragma once
// The commands of the main window - menus, keys, toolbar and the main view's
// buttons all send one of these - and the rules that enable, hide or refuse
// them.

#include <optional>

#include "core/messages.h"

namespace velmora {

enum class AppCommand {
  New,
  Open,
  Close,
  Save,
  SaveAs,
  BackupCopy,
  QuickSave,
  Import,
  Merge,
  AutoReg,
  EmailResults,
  EmailMeetFile,
  AdvancedExport,
  Print,
  PrintPreview,
  SaveAsPdf,
  PrintSetup,
  Exit,
  Undo,
  Cut,
  Copy,
  Paste,
  Toolbar,
  StatusBar,
  LanguageAutomatic,
  LanguageEnglish,
  LanguageFrench,
  Assistant,
  Register,
  RunOrder,
  Scores,
  Options,
  NewWindow,
  Cascade,
  Tile,
  ArrangeIcons,
  AutoSave,
  Calculator,
  Status,
  Contents,
  UsingHelp,
  TipOfTheDay,
  About,
  ContextHelp,
};

// What the commands depend on.
struct CommandState {
  bool meetOpen = false;
  int eventCount = 0;
  int entrantCount = 0;
  // The report formatter that fills a report from the meet is in this build.
  bool reportsReady = false;
  bool mailAvailable = false;
  bool calculatorInstalled = false;
};

enum class Availability { Enabled, Disabled, Hidden };

Availability availability(AppCommand command, const CommandState& state);

// The screen that carries the command out is in this build. Commands whose
// screens are still to come are shown, disabled.
bool screenBuilt(AppCommand command);

// The message a command is refused with before it does anything, if any.
std::optional<Message> refusal(AppCommand command, const CommandState& state);

}  // namespace velmora
