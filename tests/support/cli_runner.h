#pragma once
// Runs the built velmora-cli (or another program) with an argument list and
// collects what it prints.

#include <string>
#include <vector>

namespace velmora::testing {

struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

CliRun runCli(const std::vector<std::string>& args);

// Runs any program (looked up on the PATH when the name has no folder) with
// an argument list, never through a shell.
CliRun runProgram(const std::string& program, const std::vector<std::string>& args);

}  // namespace velmora::testing
