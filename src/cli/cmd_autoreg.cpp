// velmora-cli autoreg MEET.vlm --people HOMEDIR [--country both|us|can]
// [--mark-fixes] [--apply --out OUT.vlm]: the automatic registration list of
// a meet, as the screen shows it; with --apply the marked rows go into the
// meet, which is written to OUT.

#include <optional>
#include <string>

#include "cli/cli_session.h"
#include "document/meet_file.h"
#include "registry/autoreg_list.h"
#include "registry/national_registry.h"
#include "scoring/run_score.h"

namespace velmora::cli {
namespace {

constexpr std::string_view kUsage =
    "usage: velmora-cli autoreg MEET.vlm --people HOMEDIR [--country both|us|can] "
    "[--mark-fixes] [--apply --out OUT.vlm]";

int usageError(std::string_view reason) {
  fail(std::string(reason) + "\n" + std::string(kUsage));
  return kExitUsage;
}

std::optional<CountryChoice> countryFrom(const std::optional<std::string>& text) {
  if (!text || *text == "both") return CountryChoice::Both;
  if (*text == "us") return CountryChoice::UsOnly;
  if (*text == "can") return CountryChoice::CanadaOnly;
  return std::nullopt;
}

// The shown columns of a row, tab-separated.
void printRow(const CliSession& session, const AutoregRow& row) {
  std::string line;
  for (int column = 0; column < kAutoregColumns; ++column) {
    if (!autoregColumnShown(session.meet, column)) continue;
    if (column > 0) line += '\t';
    line += autoregCell(session.ctx, session.meet, row, column);
  }
  printLine(line);
}

}  // namespace

int runAutoreg(const Args& args) {
  OptionList options(args);
  const auto people = options.take("--people");
  const auto countryText = options.take("--country");
  const auto out = options.take("--out");
  const bool markFixes = options.takeFlag("--mark-fixes");
  const bool apply = options.takeFlag("--apply");
  if (const auto unknown = options.unknownOption()) return usageError("unknown option " + *unknown);
  if (options.rest().size() != 1) return usageError("the meet file is missing");
  if (!people) return usageError("--people takes the home folder of the people files");
  const auto country = countryFrom(countryText);
  if (!country) return usageError("--country takes both, us or can");
  if (apply != out.has_value()) return usageError("--apply and --out go together");

  CliSession session;
  session.ctx.settings.homeDir = *people;
  if (!session.open(options.rest()[0])) return fail("cannot read " + options.rest()[0]);
  if (!LoadNationalLists(session.ctx).loaded()) return fail("no people files in " + *people);

  session.ctx.part<AutoregMemory>().country = *country;
  AutoregList list = openAutoregList(session.ctx, session.meet, AutoregMode::List);
  if (markFixes) markAutoregFixes(session.ctx, session.meet, list);
  for (const AutoregRow& row : list.rows) printRow(session, row);
  if (!apply) return kExitOk;

  const AppliedRows applied = ApplyMarkedRows(session.ctx, session.meet, list);
  // Results are ranked by sex.
  if (applied.sexChanged) RecomputeAll(session.ctx, session.meet);
  if (!saveMeetFile(session.ctx, session.meet, *out)) return fail("cannot write " + *out);
  return applied.stoppedAtLimit ? fail("the entrant limit stopped the apply") : kExitOk;
}

}  // namespace velmora::cli
