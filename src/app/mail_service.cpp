#include "app/mail_service.h"

#include <QProcess>
#include <QStandardPaths>

namespace velmora {

MailService::MailService() : program_(QStandardPaths::findExecutable("xdg-email")) {}

bool MailService::sendFile(const QString& subject, const QString& to, const QString& cc,
                           const QString& attachment) const {
  if (!available()) return false;
  QStringList arguments;
  arguments << "--utf8";
  if (!cc.isEmpty()) arguments << "--cc" << cc;
  if (!subject.isEmpty()) arguments << "--subject" << subject;
  arguments << "--attach" << attachment;
  // As a mailto address a recipient can never be taken for an option.
  if (!to.isEmpty()) arguments << "mailto:" + to;
  return QProcess::startDetached(program_, arguments);
}

}  // namespace velmora
