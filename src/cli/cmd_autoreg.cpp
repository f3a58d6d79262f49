// velmora-cli autoreg MEET.vlm --people HOMEDIR [--country both|us|can]
// [--mark-fixes] [--apply --out OUT.vlm]: the automatic registration list of
// a meet, as the screen shows it; with --apply the marked rows go into the
// meet, which is written to OUT.

#include <optional>
#include <string>

#include "cli/cli_session.h"
#include "registry/autoreg_list.h"
#include "registry/national_registry.h"
#include "scoring/run_score.h"

namespace velmora::cli {
namespace {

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

int runAutoreg(CommandLine& line) {
  const auto people = line.required("--people");
  const auto out = line.value("--out");
  const bool markFixes = line.flag("--mark-fixes");
  const bool apply = line.flag("--apply");
  const auto country = countryFrom(line.value("--country"));
  if (!country) line.refuse("--country takes both, us or can");
  if (apply != out.has_value()) line.refuse("--apply and --out go together");
  if (!line.error().empty()) return line.usageError();

  CliSession session;
  session.ctx.settings.homeDir = *people;
  if (const int status = session.openOrFail(line.argument(0)); status != kExitOk) return status;
  if (!LoadNationalLists(session.ctx).loaded()) return fail("no people files in " + *people);

  session.ctx.part<AutoregMemory>().country = *country;
  AutoregList list = openAutoregList(session.ctx, session.meet, AutoregMode::List);
  if (markFixes) markAutoregFixes(session.ctx, session.meet, list);
  for (const AutoregRow& row : list.rows) printRow(session, row);
  if (!apply) return kExitOk;

  const AppliedRows applied = ApplyMarkedRows(session.ctx, session.meet, list);
  // Results are ranked by sex.
  if (applied.sexChanged) RecomputeAll(session.ctx, session.meet);
  if (const int status = session.saveOrFail(*out); status != kExitOk) return status;
  return applied.stoppedAtLimit ? fail("the entrant limit stopped the apply") : kExitOk;
}

}  // namespace velmora::cli
