// velmora-cli people HOMEDIR (--name "SURNAME,Given" | --id NUMBER): the
// first person of the national registry with that name or national number,
// one field a line.

#include <string>

#include "cli/cli_session.h"
#include "core/cp1252.h"
#include "model/names.h"
#include "registry/national_registry.h"

namespace velmora::cli {
namespace {

// Looks up one person of the national registry by name or by national number and prints that
// person's fields as key=value lines. runPeople checks that exactly one of --name and --id is
// given and sets the home directory from the first argument. It then calls the name or id lookup.
// printPerson prints the found record, with the current-year flag as 1 or 0.
void printPerson(const CUssaPerson& person) {
  printLine("name=" + person.name);
  printLine("id=" + person.nationalId);
  printLine("fis=" + person.fisCode);
  printLine("sex=" + person.sex);
  printLine("born=" + person.birthDate);
  printLine("club=" + person.club);
  printLine("division=" + person.division);
  printLine("nation=" + std::string(NationOf(person)));
  printLine(std::string("current=") + (person.currentYear ? "1" : "0"));
  printLine("halfpipe=" + std::to_string(person.halfpipePoints));
  printLine("slopestyle=" + std::to_string(person.slopestylePoints));
  printLine("bigair=" + std::to_string(person.bigAirPoints));
  printLine("duals=" + std::to_string(person.dualsPoints));
}

}  // namespace

int runPeople(CommandLine& line) {
  const auto name = line.value("--name");
  const auto id = line.value("--id");
  // Both options given or neither gives equal has_value results, so this one comparison refuses
  // either case.
  if (name.has_value() == id.has_value()) return line.usageError("give either --name or --id");

  CliSession session;
  // The lookups take session.ctx, so the home directory goes into its settings before either
  // lookup runs.
  session.ctx.settings.homeDir = line.argument(0);
  // A name is converted to Windows-1252 and normalized before the lookup; an id is only converted.
  const CUssaPerson* person =
      name ? FindPersonByName(session.ctx, normalizeName(utf8ToCp1252(*name)))
           : FindPersonByNationalId(session.ctx, utf8ToCp1252(*id));
  if (person == nullptr) return fail("not found");
  printPerson(*person);
  return kExitOk;
}

}  // namespace velmora::cli
