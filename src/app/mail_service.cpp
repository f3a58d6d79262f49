#include "app/mail_service.h"

#include <QProcess>
#include <QStandardPaths>

namespace velmora {

MailService::MailService() : program_(QStandardPaths::findExecutable("xdg-email")) {}

QStringList MailService::arguments(const QString& subject, const QString& to, const QString& cc,
                                   const QString& attachment) {
  QStringList arguments;
  arguments << "--utf8";
  if (!subject.isEmpty()) arguments << "--subject" << subject;
  if (!cc.isEmpty()) arguments << "--cc" << cc;
  arguments << "--attach" << attachment;
  // A bare address, not a mailto: link: xdg-email encodes it, so nothing in
  // it can add fields or attachments to the message.
  if (!to.isEmpty()) arguments << to;
  return arguments;
}

bool MailService::sendFile(const QString& subject, const QString& to, const QString& cc,
                           const QString& attachment) {
  if (!available()) return false;
  // Left running when the program ends first: the message is the user's.
  auto* process = new QProcess;
  process->setProgram(program_);
  process->setArguments(arguments(subject, to, cc, attachment));
  process->setProcessChannelMode(QProcess::ForwardedChannels);
  QObject::connect(process, &QProcess::finished, &lifetime_,
                   [this, process](int code, QProcess::ExitStatus status) {
                     process->deleteLater();
                     if ((status != QProcess::NormalExit || code != 0) && failed_) failed_();
                   });
  process->start();
  if (!process->waitForStarted()) {
    delete process;
    return false;
  }
  return true;
}

}  // namespace velmora
