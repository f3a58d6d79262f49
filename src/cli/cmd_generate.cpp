// velmora-cli generate: writes a made-up, fully scored meet of a chosen size,
// for benchmarks, demonstrations and trying the program out.

#include <cstdint>
#include <optional>
#include <string>

#include "cli/cli_session.h"
#include "core/cp1252.h"
#include "document/meet_file.h"
#include "generator/meet_generator.h"

namespace velmora::cli {
namespace {

constexpr std::string_view kUsage =
    "usage: velmora-cli generate --entrants N --events K --seed S --out FILE.vlm "
    "[--title TEXT] [--location TEXT]";

int usageError(std::string_view reason) {
  fail(std::string(reason) + "\n" + std::string(kUsage));
  return kExitUsage;
}

}  // namespace

int runGenerate(const Args& args) {
  OptionList options(args);
  const auto entrants = wholeNumber<int>(options.take("--entrants"));
  const auto events = wholeNumber<int>(options.take("--events"));
  const auto seed = wholeNumber<std::uint64_t>(options.take("--seed"));
  const std::optional<std::string> out = options.take("--out");
  const std::optional<std::string> title = options.take("--title");
  const std::optional<std::string> location = options.take("--location");
  if (const auto unknown = options.unknownOption()) return usageError("unknown option " + *unknown);
  if (!options.rest().empty()) return usageError("unexpected argument " + options.rest()[0]);
  if (!entrants || *entrants < 1 || *entrants > kMaxEntrants) {
    return usageError("--entrants takes a number from 1 to 500");
  }
  if (!events || *events < 1 || *events > kMaxGeneratedEvents) {
    return usageError("--events takes a number from 1 to 15");
  }
  if (!seed) return usageError("--seed takes a whole number");
  if (!out || out->empty()) return usageError("--out takes the meet file to write");

  GeneratorOptions generator;
  generator.entrants = *entrants;
  generator.events = *events;
  generator.seed = *seed;
  if (title) generator.title = utf8ToCp1252(*title);
  if (location) generator.location = utf8ToCp1252(*location);

  CliSession session;
  if (!GenerateMeet(session.ctx, session.meet, generator)) return usageError("invalid options");
  if (!saveMeetFile(session.ctx, session.meet, *out)) return fail("cannot write " + *out);
  return kExitOk;
}

}  // namespace velmora::cli
