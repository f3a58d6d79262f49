#pragma once
// Where the tests find the source tree, its fixtures and the built
// velmora-cli. The paths are compiled into one small library, so the test
// files of two checkouts compile alike and share the compiler cache.

#include <string>

namespace velmora::testing {

// A file under tests/fixtures.
std::string fixturePath(const std::string& name);
// A file of the source tree, by its path from the top folder.
std::string sourcePath(const std::string& relative);
// The velmora-cli program of this build.
std::string cliProgramPath();

}  // namespace velmora::testing
