// velmora-cli: the headless face of Velmora, for scripts and end-to-end tests.

#include <cstdio>
#include <string>
#include <string_view>

#include "cli/cli_command.h"
#include "cli/command_line.h"
#include "core/version.h"

namespace {

using velmora::cli::allCommands;
using velmora::cli::Command;

// Entry point of velmora-cli. It answers --help, -h, help and --version itself. Otherwise it finds
// the command named by the first argument in allCommands, parses the remaining arguments with
// CommandLine and runs the command. The general help text goes alone to standard error when no
// command is given. For --help it goes to standard output, followed by every command's usage,
// summary and details, wrapped by printWrapped at 79 columns.
constexpr const char* kGeneralHelp =
    "Usage: velmora-cli <command> [arguments]\n"
    "       velmora-cli <command> --help\n"
    "       velmora-cli --help | --version\n"
    "\n"
    "Velmora runs a freestyle-skiing meet; this program reads, checks, converts and\n"
    "ranks meet files from scripts. Text is read and printed in UTF-8.\n"
    "\n"
    "Messages of the program go to standard error, one a line, and take their\n"
    "default answer (the one Enter gives):\n"
    "  message: <text> [<answer taken>]\n"
    "  message: line <n>: <text> [<answer taken>]   (about line n of a meet file)\n"
    "A command that fails ends with one line \"velmora-cli: <reason>\"; a usage error\n"
    "with \"velmora-cli <command>: <reason>\" and the command's usage.\n"
    "\n"
    "Exit status, the same for every command:\n"
    "  0  done\n"
    "  1  failed, or the input was refused: a file that cannot be read or written,\n"
    "     an entry or a jump code that is refused or empty, an event or run that the\n"
    "     meet does not have, qualifier events that qualify each other\n"
    "  2  usage error: an unknown option, an option without its value or given\n"
    "     twice, a missing or extra argument, a value the option does not take\n"
    "     (numbers are whole numbers: --run 1.5 is refused)\n"
    "\n"
    "Rule sets (--rule, and the rule set column of info):\n"
    "  A aerials   S acro (ballet)   M moguls   D duals   T big air\n"
    "  H halfpipe, slopestyle   B multi-feature\n"
    "Disciplines (--discipline):\n"
    "  A aerials   T table top   K knockout aerials   M moguls   D dual moguls\n"
    "  H halfpipe   S slopestyle   B big air   O other   X none\n"
    "\n"
    "Commands:\n";

// Words are split at single spaces. A word that would push a line past 79 characters starts a new
// line, unless the line holds only the indent, so an overlong word stands alone. For example, with
// a 6-space indent and a 70-character line, a 9-letter word gives 70+1+9=80 > 79 and moves to the
// next line.
void printWrapped(std::string_view text, std::string_view indent) {
  constexpr std::size_t kWidth = 79;
  std::string line(indent);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    if (line.size() > indent.size() && line.size() + 1 + word.size() > kWidth) {
      std::printf("%s\n", line.c_str());
      line.assign(indent);
    }
    // No space goes between the indent and the first word of a line.
    if (line.size() > indent.size()) line += ' ';
    line += word;
    // Consecutive spaces yield empty words, and each empty word still adds a space, so runs of
    // spaces are kept.
    start = end + 1;
  }
  // The last line is printed only if a word was added to it, so an empty text prints nothing.
  if (line.size() > indent.size()) std::printf("%s\n", line.c_str());
}

void printCommand(const Command& command, bool withDetails) {
  std::printf("  %.*s %.*s\n", static_cast<int>(command.name.size()), command.name.data(),
              static_cast<int>(command.usage.size()), command.usage.data());
  printWrapped(command.summary, "      ");
  if (withDetails) printWrapped(command.details, "      ");
}

void printHelp() {
  std::fputs(kGeneralHelp, stdout);
  for (const auto& command : allCommands()) printCommand(command, true);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velmora::cli;
  // Without a command this is a usage error, so the general help goes to standard error instead of
  // standard output.
  if (argc < 2) {
    std::fputs(kGeneralHelp, stderr);
    std::fprintf(stderr, "velmora-cli: a command is needed (see --help)\n");
    return kExitUsage;
  }
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h" || first == "help") {
    printHelp();
    return kExitOk;
  }
  if (first == "--version") {
    std::printf("%s %s\n", velmora::kProgramName, velmora::kVersionText);
    return kExitOk;
  }
  for (const auto& command : allCommands()) {
    if (command.name != first) continue;
    // The program name and the command name are skipped; the rest become the command's Args.
    CommandLine line(command, Args(argv + 2, argv + argc));
    // Help is checked before the usage error, so "cmd --bogus --help" still prints the command's
    // help and exits 0.
    if (line.helpAsked()) {
      printCommand(command, true);
      return kExitOk;
    }
    if (!line.error().empty()) return line.usageError();
    return command.run(line);
  }
  // Reached only when no command's name matched the first argument.
  std::fprintf(stderr, "velmora-cli: unknown command '%s' (see --help)\n", argv[1]);
  return kExitUsage;
}
