#pragma once
// "Email &USSA results" and "Email .vlm &file": the attachment is made by the
// core, handed to the mail service, and kept until the program ends - the
// mail program may read it only when the user sends the message, long after
// xdg-email has returned.

#include <memory>
#include <vector>

#include "app/mail_service.h"
#include "core/context.h"
#include "core/private_temp_folder.h"
#include "document/document.h"

class QWidget;

namespace velmora {

struct OutgoingMail;

class MailCommands {
 public:
  MailCommands(ProgramContext& ctx, MailService& mail) : ctx_(ctx), mail_(mail) {}

  // The results archive of the document's meet, to the settings' addresses.
  void mailResults(QWidget* parent, DocumentManager& documents);
  // A copy of the meet as it stands, addressed by the user.
  void mailMeetFile(DocumentManager& documents);

 private:
  void send(OutgoingMail& mail);

  ProgramContext& ctx_;
  MailService& mail_;
  std::vector<std::unique_ptr<PrivateTempFolder>> attachments_;
};

}  // namespace velmora
