// Names arrive from meet files, registry files and spreadsheets, so the name
// rules must take any bytes. Their normal forms must also be stable: the meet
// file reader applies them on every load, and a second pass that changed a
// name would make it drift from save to save.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/context.h"
#include "core/official_lookup.h"
#include "core/scripted_prompter.h"
#include "model/entrant_checks.h"
#include "model/names.h"

namespace {

using namespace velmora;

// Answers every official with a number taken from the name itself, odd
// characters included.
class EchoOfficials : public OfficialLookup {
 public:
  std::string officialNumber(std::string_view name) const override {
    return std::string(name.substr(0, 3)) + "}";
  }
};

void require(bool condition) {
  if (!condition) std::abort();
}

int sign(int value) { return (value > 0) - (value < 0); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ScriptedPrompter prompter;
  static FixedClock clock(makeLocalTime(2021, 1, 15));
  static ProgramContext ctx(prompter, clock);
  static EchoOfficials officials;

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t half = size / 2;
  const std::string_view a = text.substr(0, half);
  const std::string_view b = text.substr(half);

  const std::string name = normalizeName(text);
  require(normalizeName(name) == name);
  (void)swapToSurnameFirst(text);

  const std::string place = normalizeLocation(text);
  require(place.size() <= kLocationLength);
  require(normalizeLocation(place) == place);

  ctx.officials = nullptr;
  const std::string official = normalizeOfficialName(ctx, text);
  require(normalizeOfficialName(ctx, official) == official);
  ctx.officials = &officials;
  const std::string looked = normalizeOfficialName(ctx, text);
  require(normalizeOfficialName(ctx, looked) == looked);

  require(foldAccents(text).size() == size);
  require(phoneticKey(text).size() == 4);
  require(compareNames(text, text) == 0);
  require(sign(compareNames(a, b)) == -sign(compareNames(b, a)));
  require(sign(compareNamesCaseSensitive(a, b)) == -sign(compareNamesCaseSensitive(b, a)));
  (void)nationalIdDigitOk(text);
  return 0;
}
