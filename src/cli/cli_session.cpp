/*
 * Gives each command one session: a context wired to a standard-error prompter and the system
 * clock, and a meet reset to that context's settings. open loads a file and refuses a partial
 * read. openOrFail and saveOrFail reject directories first and turn any failure into an exit
 * status through fail. trimmed and printLine handle text at the edges, stripping blanks around a
 * figure and turning Windows-1252 into UTF-8 on output.
 */
#include "cli/cli_session.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "core/cp1252.h"
#include "document/meet_file.h"
#include "model/meet.h"

namespace velmora::cli {

// Members are built in declaration order, so prompter and clock already exist when ctx takes them.
CliSession::CliSession() : ctx(prompter, clock) { resetMeet(meet, ctx.settings); }

int findEventOrFail(const Meet& meet, const std::string& code) {
  // The UTF-8 code is converted to Windows-1252 before matching, so non-ASCII codes compare
  // against the stored text.
  const int e = findEventByCode(meet, utf8ToCp1252(code));
  if (e < 0) fail("no event " + code + " in this meet");
  return e;
}

bool runOfEventOrFail(const Meet& meet, int e, long long runNumber, const std::string& code) {
  // Runs count from 1, so with 2 runs allowed a request for run 2 passes and run 3 fails.
  if (runNumber <= runsAllowed(meet, e)) return true;
  fail("run " + std::to_string(runNumber) + " is not a run of event " + code);
  return false;
}

bool CliSession::open(const std::string& path) {
  ReadResult read;
  if (!loadMeetFile(ctx, path, meet, {}, &read)) return false;
  if (read.complete()) return true;
  // What was read is not the meet the file holds: no command may act on it,
  // least of all write it over the file.
  fail(path + " was read only in part (reading stopped at line " + std::to_string(read.line) + ")");
  return false;
}

namespace {

bool isDirectory(const std::string& path) {
  // The error_code overload does not throw; a path that cannot be examined counts as not a
  // directory.
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

}  // namespace

int CliSession::openOrFail(const std::string& path) {
  if (isDirectory(path)) return fail("cannot read " + path + ": is a directory");
  return open(path) ? kExitOk : fail("cannot read " + path);
}

int CliSession::saveOrFail(const std::string& path) {
  if (isDirectory(path)) return fail("cannot write " + path + ": is a directory");
  return saveMeetFile(ctx, meet, path) ? kExitOk : fail("cannot write " + path);
}

std::string trimmed(const std::string& text) {
  // Only spaces are stripped, not tabs. An empty or all-blank text gives an empty string. For
  // example, "  12.5 " gives first=2 and last=5, so substr(2, 4) is "12.5".
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void printLine(const std::string& cp1252Text) {
  const std::string text = cp1252ToUtf8(cp1252Text);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
}

}  // namespace velmora::cli
