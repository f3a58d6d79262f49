/*
 * Opens and reads the file of an import request: canImport is checked first, openImportFile gets
 * the bytes, offering a dialog when the request's own path cannot be read, and then the bytes go
 * either to importMeetPart for another meet's file or to importSpreadsheetFile for a spreadsheet.
 * The request is shared with the screen, and both readers may change it before the file is read.
 */
#include "interchange/entrant_list_import.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/context.h"
#include "core/cp1252.h"
#include "document/document_messages.h"
#include "interchange/interchange_messages.h"

namespace velmora {

bool canImport(ProgramContext& ctx, const Meet& meet) {
  if (meet.entrantCount() == 0) return true;
  ctx.say(InterchangeMsg::CannotImportWithPeople);
  return false;
}

std::optional<std::string> readImportBytes(const std::string& path) {
  std::error_code ignored;
  // The error-code overloads keep a missing or unreadable path from throwing.
  if (!std::filesystem::is_regular_file(path, ignored)) return std::nullopt;
  // On failure this file_size overload returns the largest value, which is also above the limit,
  // so that case is turned down too.
  if (std::filesystem::file_size(path, ignored) > kMaxMeetFileBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Only bad() counts as a failure, since reading to the end of the file is expected.
  if (in.bad()) return std::nullopt;
  return bytes;
}

namespace {

InterchangeMsg kindOf(const InterchangeRequest& request) {
  // The kind names the file in the missing-file message and in the dialog's filter.
  return request.format == InterchangeFormat::Spreadsheet ? InterchangeMsg::KindSpreadsheet
                                                          : InterchangeMsg::KindMeet;
}

}  // namespace

std::optional<std::string> openImportFile(ProgramContext& ctx, const InterchangeRequest& request,
                                          const OpenFileDialog& dialog) {
  if (auto bytes = readImportBytes(interchangePath(request))) return bytes;
  const std::string kind = ctx.text(kindOf(request));
  ctx.say(ctx.text(InterchangeMsg::MissingFileFor) + kind);
  const std::string extension = extensionOf(request);
  // For a spreadsheet this gives "<kind> (*.csv)|*.csv||".
  const std::string filter = kind + " (*." + extension + ")|*." + extension + "||";
  // Without a dialog the missing file simply ends the import.
  const std::optional<std::string> chosen = dialog ? dialog(filter) : std::nullopt;
  if (!chosen) return std::nullopt;
  const std::string name = utf8ToCp1252(std::filesystem::path(*chosen).filename().string());
  const std::string chosenExtension = std::filesystem::path(*chosen).extension().string();
  // The extension is compared without case, so "LIST.CSV" passes for a csv request.
  if (lower1252(chosenExtension) != "." + extension) {
    ctx.say(ctx.text(InterchangeMsg::IncorrectExtension) + name);
    return std::nullopt;
  }
  auto bytes = readImportBytes(*chosen);
  if (!bytes) ctx.say(ctx.text(InterchangeMsg::CannotOpenFile) + name);
  return bytes;
}

ReadResult importMeetPart(ProgramContext& ctx, Meet& meet, InterchangeRequest& request,
                          std::string_view fileBytes, bool merging,
                          const std::function<bool(Meet&, MergeMap&)>& mapIncomingEvents) {
  // Asked only while merging with "Meet Options" ticked; any answer other than Yes unticks it
  // before the load options are taken from the request below.
  if (merging && request.meetOptions &&
      ctx.say(DocumentMsg::MergeOverrideMeetOptions, Buttons::YesNo, Icon::Warning) !=
          Answer::Yes) {
    request.meetOptions = false;
  }
  LoadOptions options = loadOptionsFor(request);
  options.merging = merging;
  options.mapIncomingEvents = mapIncomingEvents;
  ctx.setStatusText(ctx.text(InterchangeMsg::ImportingStatus) + ctx.text(InterchangeMsg::KindMeet));
  return readMeet(ctx, fileBytes, meet, options);
}

SpreadsheetImport importSpreadsheetFile(ProgramContext& ctx, Meet& meet,
                                        InterchangeRequest& request, std::string_view fileBytes) {
  // This may change the request's default event and sex, so it runs before they are read.
  eventFromFileTitle(ctx, meet, request);
  std::string eventCode;
  // An event that is "Not used" or out of range leaves the event code empty.
  if (request.defaultEvent >= 1 && request.defaultEvent <= meet.eventCount) {
    eventCode = meet.events[request.defaultEvent - 1].userEvent;
  }
  return importSpreadsheet(ctx, meet, fileBytes, defaultSexChar(request), eventCode);
}

}  // namespace velmora
