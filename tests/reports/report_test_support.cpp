#include "report_test_support.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace velmora::testing {

std::string reportDataPath(const std::string& name) {
  return std::string(VELMORA_REPORT_DATA_DIR) + "/" + name;
}

TempFolder::TempFolder(const std::string& name)
    : path_(std::filesystem::path(::testing::TempDir()) /
            ("velmora-" + name + "-" + std::to_string(::getpid()))) {
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

ReportText loadReport(const std::string& name) {
  ReportText text;
  text.emit(readFileBytes(reportDataPath(name)));
  return text;
}

ReportText filledReport(int count, int width) {
  ReportText text;
  for (int i = 0; i < count; ++i)
    text.appendLine(std::string(static_cast<std::size_t>(width), 'x'));
  return text;
}

}  // namespace velmora::testing
