// The tips file is a plain text file that anyone can edit, so the tip reader
// must take any bytes: every tip it gives is a real tip line of the file, and
// asking again and again never stalls on one spot or leaves the file.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "core/tips_file.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velmora;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::size_t position = size > 0 ? data[0] * size / 256 : 0;
  for (int i = 0; i < 64; ++i) {
    const std::optional<NextTip> tip = nextTip(bytes, position);
    if (!tip) break;
    require(!tip->text.empty() && tip->text.size() <= kMaxTipLength);
    const char first = tip->text[0];
    require(first != '\t' && first != ' ' && first != ';' && first != '\n');
    require(tip->next <= size && tip->next > 0);
    // The tip is the start of the line that ends just before `next`.
    std::size_t end = tip->next;
    if (bytes[end - 1] == '\n') --end;
    const std::size_t newline = end == 0 ? std::string_view::npos : bytes.rfind('\n', end - 1);
    const std::size_t start = newline == std::string_view::npos ? 0 : newline + 1;
    require(bytes.substr(start, tip->text.size()) == tip->text);
    position = tip->next;
  }
  return 0;
}
