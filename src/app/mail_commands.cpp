/*
 * Mails the open document's results archive or meet file through MailService. The core prepares
 * each OutgoingMail, and send starts the mail program. On success, send keeps the mail's temporary
 * folder in attachments_, so the attached file lives as long as this object.
 */
#include "app/mail_commands.h"

#include "app/app_messages.h"
#include "app/export_screens.h"
#include "app/qt_text.h"
#include "core/cp1252.h"
#include "interchange/results_mail.h"

namespace velmora {

void MailCommands::mailResults(QWidget* parent, DocumentManager& documents) {
  Document* document = documents.document();
  if (!document) return;
  // The archive carries the meet file: a meet never saved gets its file now.
  if (document->path.empty() && !documents.saveDocument()) return;
  ResultsExportRequest request;
  request.meetFilePath = document->path;
  request.saveModifiedMeet = [document, &documents] {
    // An unmodified meet needs no save; otherwise a failing quick save makes this return false to
    // the export.
    return !document->modified || documents.quickSave();
  };
  // Date + ID edits made during the export mark the document modified.
  QtExportScreens screens(parent, ctx_, [&documents] { documents.markModified(true); });
  std::optional<OutgoingMail> mail = prepareResultsMail(ctx_, document->meet, request, screens);
  if (mail) send(*mail);
}

void MailCommands::mailMeetFile(DocumentManager& documents) {
  const Document* document = documents.document();
  if (!document) return;
  std::string name = cp1252ToUtf8(documents.title());
  // An unsaved meet's title has no extension, so the attachment name gets the meet file extension.
  if (document->path.empty()) name += kMeetFileExtension;
  std::optional<OutgoingMail> mail = prepareMeetFileMail(ctx_, document->meet, name);
  if (mail) send(*mail);
}

void MailCommands::send(OutgoingMail& mail) {
  const bool started =
      mail_.sendFile(QString::fromStdString(mail.subject), QString::fromStdString(mail.to),
                     QString::fromStdString(mail.cc), fromPath(mail.attachmentPath));
  if (!started) {
    // Only a started mail keeps its folder in attachments_.
    ctx_.say(AppMsg::MailFailed, Buttons::Ok, Icon::Error);
    return;
  }
  attachments_.push_back(std::move(mail.folder));
}

}  // namespace velmora
