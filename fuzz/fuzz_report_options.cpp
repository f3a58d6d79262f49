// Report options arrive on command lines of both programs, so the parser
// must take any arguments; a request it accepts must come back unchanged
// from its own options.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "reports/report_request.h"

namespace {

using namespace velmora;

void require(bool condition) {
  if (!condition) std::abort();
}

bool same(const ReportRequest& a, const ReportRequest& b) {
  return a.format == b.format && a.order == b.order && a.eventChoice == b.eventChoice &&
         a.eventCode == b.eventCode && a.run == b.run && a.sex == b.sex && a.heat == b.heat &&
         a.language == b.language && a.draft == b.draft && a.title == b.title &&
         a.option1 == b.option1 && a.option2 == b.option2 && a.formulas == b.formulas &&
         a.includeNonCombined == b.includeNonCombined && a.fisOnly == b.fisOnly;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Arguments are separated by NUL bytes.
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      args.emplace_back();
    } else {
      args.back() += static_cast<char>(data[i]);
    }
  }
  const ReportOptionsParse parse = parseReportOptions(args, Language::English);
  if (!parse.ok()) return 0;
  const ReportOptionsParse again =
      parseReportOptions(reportOptionsFor(parse.request), Language::French);
  require(again.ok());
  require(same(parse.request, again.request));
  return 0;
}
