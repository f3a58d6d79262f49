// velmora-cli generate-people: writes the four national people files of a
// made-up home folder, for trying the registry out and for benchmarks.

#include <filesystem>
#include <string>

#include "cli/cli_session.h"
#include "core/safe_file.h"
#include "generator/people_generator.h"
#include "registry/people_file.h"

namespace velmora::cli {

int runGeneratePeople(CommandLine& line) {
  const auto people = line.number("--people", 1, kMaxGeneratedPeople);
  const auto seed = line.seed("--seed");
  const auto out = line.required("--out");
  line.required("--people");
  line.required("--seed");
  if (out && out->empty()) line.refuse("--out takes the folder to write the files in");
  if (!line.error().empty()) return line.usageError();

  PeopleGeneratorOptions generator;
  generator.people = static_cast<int>(*people);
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
