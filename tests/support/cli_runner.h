#pragma once
// Runs a program with an argument list (never a shell line) and collects what
// it prints: the built velmora-cli, or an outside program a test checks our
// files with.

#include <string>
#include <vector>

namespace velmora::testing {

struct CliRun {
  int exitCode = -1;  // -1 when it could not start, was killed or ran out of time
  std::string out;
  std::string err;
};

CliRun runCli(const std::vector<std::string>& args);

// argv[0] is looked up on PATH. A program still running after timeoutSeconds
// is killed.
CliRun runProgram(const std::vector<std::string>& argv, int timeoutSeconds = 120);

// True when the program is found on PATH.
bool programAvailable(const std::string& name);

}  // namespace velmora::testing
