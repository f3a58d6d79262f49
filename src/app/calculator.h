#pragma once
// "Calcula&tor": the desktop's calculator program, when one is installed.
// The one this program started is reused while it runs and closed when the
// program ends.

#include <QProcess>
#include <QString>
#include <memory>

namespace velmora {

class Calculator {
 public:
  Calculator();  // the first calculator found on the search path
  explicit Calculator(QString program) : program_(std::move(program)) {}
  ~Calculator();

  bool installed() const { return !program_.isEmpty(); }
  const QString& program() const { return program_; }
  bool running() const;

  // Starts the calculator unless the one started before still runs. False
  // when it could not be started.
  bool show();
  // Closes the calculator this program started.
  void close();

 private:
  QString program_;
  std::unique_ptr<QProcess> process_;
};

}  // namespace velmora
