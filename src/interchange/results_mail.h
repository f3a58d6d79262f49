#pragma once
// What the mail commands send: for "Email USSA results" the transmission
// archive, for "Email .vlm file" a copy of the meet, each written into a
// private temporary folder, with the subject and recipients of the message.
// The desktop program hands it to the mail program; the attachment goes
// away with the OutgoingMail.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/private_temp_folder.h"
#include "interchange/results_export.h"

namespace velmora {

class ProgramContext;

struct OutgoingMail {
  std::unique_ptr<PrivateTempFolder> folder;  // holds the attachment
  std::string attachmentPath;                 // file-system path (UTF-8)
  // The archive name and ".ZIP"; the attached file carries a safe form of it.
  std::string attachmentName;  // UTF-8
  std::string subject;         // attachmentName, " - " and the meet title (UTF-8)
  std::string to;              // possibly empty: the user fills it in
  std::string cc;
};

// The meet options page, for a meet without title or location; false when
// it was cancelled. Empty: there is no such page to open.
using MeetOptionsPage = std::function<bool(Meet& meet)>;

// The archive names the meet by its title and location: while either is
// empty, says so and opens the page. False when they are still missing.
bool requireTitleAndLocation(ProgramContext& ctx, Meet& meet, const MeetOptionsPage& page);

// Builds the archive of the export request (meet file, FIS-only, the save of
// a changed meet; its archive path and loose copies are set here) for the
// mail. Nothing, with "File save failed during File>Send Mail." shown, when
// the archive could not be made; nothing and no message when the user
// cancelled the choice of events.
std::optional<OutgoingMail> prepareResultsMail(ProgramContext& ctx, Meet& meet,
                                               ResultsExportRequest request,
                                               ResultsExportScreens& screens,
                                               const MeetOptionsPage& meetOptions = {});

// A copy of the meet as it stands, under the file name given (UTF-8), for
// "Email .vlm file": the document and its own file are left as they are.
// The subject is the file name; the user addresses the message. Nothing,
// with the reason and "File save failed during File>Send Mail." shown, when
// the copy could not be written.
std::optional<OutgoingMail> prepareMeetFileMail(ProgramContext& ctx, const Meet& meet,
                                                const std::string& fileName);

}  // namespace velmora
