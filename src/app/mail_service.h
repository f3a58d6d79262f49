#pragma once
// Mail through the desktop's mail program: xdg-email opens a new message
// with the file attached, for the user to address and send. Without
// xdg-email the mail commands are hidden.

#include <QString>

namespace velmora {

class MailService {
 public:
  // The program found on the search path, or the one given (tests).
  MailService();
  explicit MailService(QString program) : program_(std::move(program)) {}

  // mailAvailable: tested once, when the service is made.
  bool available() const { return !program_.isEmpty(); }

  // sendMail: a new message with one attached file. The program is started
  // with an argument list, never through a shell. False when it could not be
  // started.
  bool sendFile(const QString& subject, const QString& to, const QString& cc,
                const QString& attachment) const;

 private:
  QString program_;
};

}  // namespace velmora
