// velmora-cli generate-people: writes the four national people files of a
// made-up home folder, for trying the registry out and for benchmarks.

#include <cstdint>
#include <filesystem>
#include <string>

#include "cli/cli_session.h"
#include "core/safe_file.h"
#include "generator/people_generator.h"
#include "registry/people_file.h"

namespace velmora::cli {
namespace {

constexpr std::string_view kUsage =
    "usage: velmora-cli generate-people --people N --seed S --out HOMEDIR";

int usageError(std::string_view reason) {
  fail(std::string(reason) + "\n" + std::string(kUsage));
  return kExitUsage;
}

}  // namespace

int runGeneratePeople(const Args& args) {
  OptionList options(args);
  const auto people = wholeNumber<int>(options.take("--people"));
  const auto seed = wholeNumber<std::uint64_t>(options.take("--seed"));
  const auto out = options.take("--out");
  if (const auto unknown = options.unknownOption()) return usageError("unknown option " + *unknown);
  if (!options.rest().empty()) return usageError("unexpected argument " + options.rest()[0]);
  if (!people || *people < 1 || *people > kMaxGeneratedPeople) {
    return usageError("--people takes a number from 1 to " + std::to_string(kMaxGeneratedPeople));
  }
  if (!seed) return usageError("--seed takes a whole number");
  if (!out || out->empty()) return usageError("--out takes the folder to write the files in");

  PeopleGeneratorOptions generator;
  generator.people = *people;
  generator.seed = *seed;
  const auto files = GeneratePeopleFiles(generator);
  std::error_code error;
  std::filesystem::create_directories(*out, error);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto path = std::filesystem::path(*out) / peopleFileInfo(kPeopleFileOrder[i]).fileName;
    if (!writeFileSafely(path.string(), files[i])) return fail("cannot write " + path.string());
  }
  return kExitOk;
}

}  // namespace velmora::cli
