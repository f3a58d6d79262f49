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

constexpr std::string_view kUsage =
    "usage: velmora-cli people HOMEDIR (--name \"SURNAME,Given\" | --id NUMBER)";

int usageError(std::string_view reason) {
  fail(std::string(reason) + "\n" + std::string(kUsage));
  return kExitUsage;
}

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

int runPeople(const Args& args) {
  OptionList options(args);
  const auto name = options.take("--name");
  const auto id = options.take("--id");
  if (const auto unknown = options.unknownOption()) return usageError("unknown option " + *unknown);
  if (options.rest().size() != 1) return usageError("the home folder is missing");
  if (name.has_value() == id.has_value()) return usageError("give either --name or --id");

  CliSession session;
  session.ctx.settings.homeDir = options.rest()[0];
  const CUssaPerson* person =
      name ? FindPersonByName(session.ctx, normalizeName(utf8ToCp1252(*name)))
           : FindPersonByNationalId(session.ctx, utf8ToCp1252(*id));
  if (person == nullptr) return fail("not found");
  printPerson(*person);
  return kExitOk;
}

}  // namespace velmora::cli
