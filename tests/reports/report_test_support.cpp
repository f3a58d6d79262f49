/*
 * Helpers for the report tests: letter-page breaks from given font metrics, paths to files under
 * tests/reports/data and loading them, and reports filled with repeated lines.
 */
#include "report_test_support.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace velmora::testing {

PageBreaksAt letterPages(const FontMetrics& metrics, int headingLines) {
  // The returned function holds metrics by reference, so the metrics object must outlive it.
  return [&metrics, headingLines](double pitch) {
    return PageBreaks{linesPerPage(15120, measureBody(metrics, pitch).lineHeight), headingLines};
  };
}

std::string reportDataPath(const std::string& name) {
  return sourcePath("tests/reports/data/" + name);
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
