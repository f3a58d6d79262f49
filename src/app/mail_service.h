#pragma once
// Mail through the desktop's mail program: xdg-email opens a new message
// with the file attached, for the user to check and send. Without xdg-email
// the mail commands are hidden.

#include <QObject>
#include <QString>
#include <functional>

namespace velmora {

class MailService {
 public:
  // The program found on the search path, or the one given (tests).
  MailService();
  explicit MailService(QString program) : program_(std::move(program)) {}

  // mailAvailable: tested once, when the service is made.
  bool available() const { return !program_.isEmpty(); }

  // Told when the mail program ended with a failure, after sendFile returned.
  void setFailureHandler(std::function<void()> failed) { failed_ = std::move(failed); }

  // sendMail: a new message with one attached file, the recipients being
  // optional. The program is started with an argument list, never through a
  // shell, and is not waited for: with some desktops it stays open until the
  // user has written the message. False when it could not be started.
  bool sendFile(const QString& subject, const QString& to, const QString& cc,
                const QString& attachment);

  // The arguments sendFile gives the program.
  static QStringList arguments(const QString& subject, const QString& to, const QString& cc,
                               const QString& attachment);

 private:
  QString program_;
  std::function<void()> failed_;
  // Ends the report of a mail program still running when the service goes.
  QObject lifetime_;
};

}  // namespace velmora
