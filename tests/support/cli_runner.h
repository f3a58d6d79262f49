#pragma once
// Runs the built velmora-cli with an argument list and collects what it prints.

#include <string>
#include <vector>

namespace velmora::testing {

struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

CliRun runCli(const std::vector<std::string>& args);

}  // namespace velmora::testing
