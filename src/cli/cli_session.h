#pragma once
// What every velmora-cli command works with: a context that prints messages
// to standard error and takes their default answers, and one meet.

#include <string>
#include <string_view>

#include "cli/cli_command.h"
#include "cli/command_line.h"
#include "core/clock.h"
#include "core/context.h"
#include "core/stderr_prompter.h"
#include "model/meet_records.h"

namespace velmora::cli {

struct CliSession {
  CliSession();

  StderrPrompter prompter;
  SystemClock clock;
  ProgramContext ctx;
  Meet meet;

  // Reads a meet file into the fresh meet; false, said on standard error, when
  // it could not be opened or was read only in part.
  bool open(const std::string& path);
  // The same, or fails with "cannot read <path>" (kExitFailure); kExitOk when read.
  int openOrFail(const std::string& path);
  // Saves the meet, or fails with "cannot write <path>".
  int saveOrFail(const std::string& path);
};

// The index of the meet's event with the code (UTF-8); -1, said on standard
// error, when there is none.
int findEventOrFail(const Meet& meet, const std::string& code);

// Whether event e has a run with the number (from 1); said on standard error
// when it has not.
bool runOfEventOrFail(const Meet& meet, int e, long long runNumber, const std::string& code);

// The text without the blanks around it (a padded score's figure).
std::string trimmed(const std::string& text);

// Prints Windows-1252 text to standard output as UTF-8.
void printLine(const std::string& cp1252Text);

}  // namespace velmora::cli
