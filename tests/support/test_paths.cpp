/*
 * Joins the build-time directory macros to a name with a slash; the program path returns its macro
 * unchanged.
 */
#include "support/test_paths.h"

namespace velmora::testing {

std::string fixturePath(const std::string& name) {
  return std::string(VELMORA_FIXTURES_DIR) + "/" + name;
}

std::string sourcePath(const std::string& relative) {
  return std::string(VELMORA_SOURCE_DIR) + "/" + relative;
}

std::string cliProgramPath() { return VELMORA_CLI_PATH; }

}  // namespace velmora::testing
