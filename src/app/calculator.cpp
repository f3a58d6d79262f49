/*
 * Finds a calculator once, at construction, by taking the first of a fixed list of program names
 * found on PATH, and runs it in a single child process. show() reuses a process that is still
 * running. close(), also called on destruction, asks the process to quit and kills it after two
 * seconds.
 */
#include "app/calculator.h"

#include <QStandardPaths>

namespace velmora {
namespace {

QString findCalculator() {
  for (const char* name :
       {"gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-gtk", "xcalc"}) {
    const QString found = QStandardPaths::findExecutable(name);
    if (!found.isEmpty()) return found;
  }
  return {};
}

}  // namespace

Calculator::Calculator() : program_(findCalculator()) {}

Calculator::~Calculator() { close(); }

bool Calculator::running() const { return process_ && process_->state() != QProcess::NotRunning; }

bool Calculator::show() {
  if (!installed()) return false;
  if (running()) return true;
  process_ = std::make_unique<QProcess>();
  process_->setProgram(program_);
  process_->start();
  return process_->waitForStarted(5000);
}

void Calculator::close() {
  if (!running()) return;
  process_->terminate();
  if (!process_->waitForFinished(2000)) process_->kill();
  process_->waitForFinished(1000);
  process_.reset();
}

}  // namespace velmora
