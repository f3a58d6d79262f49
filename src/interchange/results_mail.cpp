/*
 * Prepares the attachments of the two mail commands in a private temporary folder that the
 * returned OutgoingMail owns. For results, the meet must have a title and location before
 * exportResults builds the archive there. The export runs behind CancelWatch, so a cancel of the
 * event choice returns nothing without a message, while any other failure shows the save-failed
 * message. The meet-file mail saves a copy of the meet under a safe form of the given name.
 */
#include "interchange/results_mail.h"

#include <filesystem>
#include <system_error>

#include "core/context.h"
#include "core/cp1252.h"
#include "document/meet_file.h"
#include "interchange/interchange_messages.h"
#include "interchange/xml_text.h"
#include "model/meet.h"
#include "reports/reports_messages.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Passes the screens through and notes whether the user turned the export
// down at its first question, which is no failure to report.
class CancelWatch : public ResultsExportScreens {
 public:
  explicit CancelWatch(ResultsExportScreens& screens) : screens_(screens) {}
  bool chooseEvents(const Meet& meet, EventTicks& ticks) override {
    // Only chooseEvents is watched. A cancelled date page still makes exportResults return
    // nothing, and prepareResultsMail reports that as a failure.
    cancelled = !screens_.chooseEvents(meet, ticks);
    return !cancelled;
  }
  bool editEventDates(Meet& meet, int e) override { return screens_.editEventDates(meet, e); }

  bool cancelled = false;

 private:
  ResultsExportScreens& screens_;
};

// Shows the message and returns nothing, so a caller can return it directly.
std::optional<OutgoingMail> failed(ProgramContext& ctx) {
  ctx.say(InterchangeMsg::MailFileSaveFailed, Buttons::Ok, Icon::Error);
  return std::nullopt;
}

}  // namespace

bool requireTitleAndLocation(ProgramContext& ctx, Meet& meet, const MeetOptionsPage& page) {
  while (meet.title.empty() || meet.location.empty()) {
    ctx.say(ReportsMsg::CheckTitleLocation, Buttons::Ok, Icon::Warning);
    // Without a page, or when it is cancelled, the loop gives up with the fields still empty.
    if (!page || !page(meet)) return false;
  }
  return true;
}

std::optional<OutgoingMail> prepareResultsMail(ProgramContext& ctx, Meet& meet,
                                               ResultsExportRequest request,
                                               ResultsExportScreens& screens,
                                               const MeetOptionsPage& meetOptions) {
  if (!requireTitleAndLocation(ctx, meet, meetOptions)) return failed(ctx);
  OutgoingMail mail;
  mail.folder = std::make_unique<PrivateTempFolder>("velmora-mail");
  if (!mail.folder->ok()) return failed(ctx);

  CancelWatch watch(screens);
  // archiveName also goes through the watch, and its date page passes straight through.
  const std::string name = archiveName(ctx, meet, request.fisOnly, watch) + ".ZIP";
  // Mail programs attach a file under its own name: the file is named as
  // the attachment should be.
  request.archivePath = mail.folder->file(cp1252ToUtf8(safeFileName(name)));
  // Loose copies would only land in the temporary folder beside the attachment.
  request.duplicateOutsideZip = false;
  const std::optional<std::string> written = exportResults(ctx, meet, request, watch);
  if (!written) {
    if (watch.cancelled) return std::nullopt;
    return failed(ctx);
  }
  // A moved archive lies outside the folder the OutgoingMail removes, so it is deleted here, with
  // any removal error ignored.
  if (fs::path(*written).parent_path() != fs::path(mail.folder->path())) {
    // Moved out of a temporary folder that counts as protected: that copy
    // would outlive the mail.
    std::error_code error;
    fs::remove(*written, error);
    return failed(ctx);
  }
  mail.attachmentPath = *written;
  mail.attachmentName = cp1252ToUtf8(name);
  mail.subject = mail.attachmentName + " - " + cp1252ToUtf8(meet.title);
  mail.to = ctx.settings.resultsMailTo;
  mail.cc = ctx.settings.resultsMailCc;
  return mail;
}

std::optional<OutgoingMail> prepareMeetFileMail(ProgramContext& ctx, const Meet& meet,
                                                const std::string& fileName) {
  OutgoingMail mail;
  mail.folder = std::make_unique<PrivateTempFolder>("velmora-mail");
  if (!mail.folder->ok()) return failed(ctx);
  // The name goes to CP1252 to be made safe and back to UTF-8, and the copy is saved under that
  // name inside the folder.
  mail.attachmentName = cp1252ToUtf8(safeFileName(utf8ToCp1252(fileName)));
  mail.attachmentPath = mail.folder->file(mail.attachmentName);
  if (!saveMeetFile(ctx, meet, mail.attachmentPath)) return failed(ctx);
  mail.subject = mail.attachmentName;
  return mail;
}

}  // namespace velmora
