// velmora-cli generate: writes a made-up, fully scored meet of a chosen size,
// for benchmarks, demonstrations and trying the program out.

#include <string>

#include "cli/cli_session.h"
#include "core/cp1252.h"
#include "generator/meet_generator.h"

namespace velmora::cli {

int runGenerate(CommandLine& line) {
  // Unlike required(), number() does not by itself record an absent option, so required() is
  // called for --entrants, --events and --seed as well; only after the error check below are the
  // optionals dereferenced.
  const auto entrants = line.number("--entrants", 1, kMaxEntrants);
  const auto events = line.number("--events", 1, kMaxGeneratedEvents);
  const auto seed = line.seed("--seed");
  const auto out = line.required("--out");
  line.required("--entrants");
  line.required("--events");
  line.required("--seed");
  if (out && out->empty()) line.refuse("--out takes the meet file to write");
  if (!line.error().empty()) return line.usageError();

  GeneratorOptions generator;
  generator.entrants = static_cast<int>(*entrants);
  generator.events = static_cast<int>(*events);
  generator.seed = *seed;
  // The command line is UTF-8; the meet keeps its text in CP-1252.
  if (const auto title = line.value("--title")) generator.title = utf8ToCp1252(*title);
  if (const auto location = line.value("--location")) generator.location = utf8ToCp1252(*location);

  CliSession session;
  // Nothing is saved when generation fails.
  if (!GenerateMeet(session.ctx, session.meet, generator)) return fail("the meet was not made");
  return session.saveOrFail(*out);
}

}  // namespace velmora::cli
