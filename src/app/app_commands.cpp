/*
 * Decides for each main-window command whether it is shown enabled, shown disabled or hidden, and
 * which message, if any, turns it away before it runs. availability() walks a fixed order of
 * checks over a CommandState, and the first one that matches wins, so hiding beats disabling.
 * refusal() is asked separately and covers cases that availability() leaves enabled, such as
 * printing with no events. The three switch helpers group commands by what they need, and any
 * command they do not list takes their default branch.
 */
#include "app/app_commands.h"

#include "app/app_messages.h"
#include "reports/reports_messages.h"

namespace velmora {

bool screenBuilt(AppCommand command) {
  switch (command) {
    case AppCommand::Import:
    case AppCommand::Merge:
    case AppCommand::AutoReg:
    case AppCommand::AdvancedExport:
    case AppCommand::Register:
    case AppCommand::RunOrder:
    case AppCommand::Scores:
    case AppCommand::Options:
    case AppCommand::Status: return false;
    default: return true;
  }
}

namespace {

// Lists the commands that work with no meet open; any command not named here counts as needing a
// meet.
bool needsMeet(AppCommand command) {
  switch (command) {
    case AppCommand::New:
    case AppCommand::Open:
    case AppCommand::PrintSetup:
    case AppCommand::Exit:
    case AppCommand::Undo:
    case AppCommand::Cut:
    case AppCommand::Copy:
    case AppCommand::Paste:
    case AppCommand::Toolbar:
    case AppCommand::StatusBar:
    case AppCommand::LanguageAutomatic:
    case AppCommand::LanguageEnglish:
    case AppCommand::LanguageFrench:
    case AppCommand::Assistant:
    case AppCommand::Calculator:
    case AppCommand::Contents:
    case AppCommand::UsingHelp:
    case AppCommand::TipOfTheDay:
    case AppCommand::About:
    case AppCommand::ContextHelp: return false;
    default: return true;
  }
}

bool needsEvents(AppCommand command) {
  switch (command) {
    case AppCommand::Register:
    case AppCommand::RunOrder:
    case AppCommand::Scores:
    case AppCommand::Status:
    case AppCommand::Print:
    case AppCommand::PrintPreview:
    case AppCommand::SaveAsPdf:
    case AppCommand::EmailResults:
    case AppCommand::AdvancedExport: return true;
    default: return false;
  }
}

bool printsReport(AppCommand command) {
  return command == AppCommand::Print || command == AppCommand::PrintPreview ||
         command == AppCommand::SaveAsPdf;
}

}  // namespace

Availability availability(AppCommand command, const CommandState& state) {
  if (command == AppCommand::EmailResults || command == AppCommand::EmailMeetFile) {
    // Checked before the meet test, so without mail these commands disappear even while no meet is
    // open.
    if (!state.mailAvailable) return Availability::Hidden;
  }
  if (command == AppCommand::Calculator && !state.calculatorInstalled) return Availability::Hidden;
  // One meet at a time.
  if ((command == AppCommand::New || command == AppCommand::Open) && state.meetOpen) {
    return Availability::Disabled;
  }
  if (needsMeet(command) && !state.meetOpen) return Availability::Disabled;
  if (!screenBuilt(command)) return Availability::Disabled;
  if (printsReport(command) && !state.reportsReady) return Availability::Disabled;
  // Register and Status say nothing when refused; the others explain.
  if ((command == AppCommand::Register || command == AppCommand::Status) && state.eventCount == 0) {
    return Availability::Disabled;
  }
  return Availability::Enabled;
}

std::optional<Message> refusal(AppCommand command, const CommandState& state) {
  // Import is not in needsEvents, so this test has to come before the event check below, which
  // would otherwise return nothing for it.
  if (command == AppCommand::Import && state.entrantCount > 0) {
    return AppMsg::CannotImportWithPeople;
  }
  if (!needsEvents(command) || state.eventCount > 0) return std::nullopt;
  if (command == AppCommand::RunOrder || command == AppCommand::Scores) {
    return AppMsg::NoEventsQuoted;
  }
  // Register and Status stay silent here because availability() already disables them when there
  // are no events; Print, PrintPreview, SaveAsPdf, EmailResults and AdvancedExport fall through to
  // the reports message.
  if (command == AppCommand::Register || command == AppCommand::Status) return std::nullopt;
  return ReportsMsg::NoEvents;
}

}  // namespace velmora
