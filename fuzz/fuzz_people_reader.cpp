// Feeds arbitrary bytes to the people-file reader and the registry's adding
// rules. The first byte picks which of the four people files the bytes are
// (the file decides the Canadian bytes and the adding rules); the same bytes
// are then added once more as the next file, so that names and numbers meet
// entries already listed.
// Whatever records the reader accepts, written back in the file's layout,
// must read back the same; the registry must stay in name order and find
// every person and official it holds; its in-place name comparison must
// agree with the name rules'.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/names.h"
#include "registry/name_order.h"
#include "registry/national_registry.h"
#include "registry/people_file.h"

namespace {

using namespace velmora;

void require(bool condition) {
  if (!condition) std::abort();
}

int sign(int value) { return (value > 0) - (value < 0); }

// The registry's in-place comparison is the name rules' order.
void checkNameOrder(std::string_view bytes) {
  const std::string_view a = bytes.substr(0, bytes.size() / 2);
  const std::string_view b = bytes.substr(bytes.size() / 2);
  require(sign(compareInNameOrder(a, b)) == sign(compareNamesCaseSensitive(a, b)));
}

void checkRoundTrip(std::string_view bytes, bool canadian) {
  const PeopleFile once = readPeopleFile(bytes, canadian);
  const PeopleFile twice = readPeopleFile(writePeopleFile(once.layout, once.records), canadian);
  require(twice.layout == once.layout);
  require(twice.records == once.records);
}

void checkRegistry(const NationalRegistry& registry) {
  std::string previous;
  const auto people = registry.people();
  for (std::size_t i = 0; i < people.size(); ++i) {
    const CUssaPerson& person = *people[i];
    const std::string key = foldAccents(person.name);
    require(previous <= key);
    // The first of namesakes, which follow each other.
    const CUssaPerson* found = registry.findByName(person.name);
    require(found != nullptr && foldAccents(found->name) == key);
    require(found == &person || (i > 0 && foldAccents(people[i - 1]->name) == key));
    if (!person.nationalId.empty()) require(registry.findByNationalId(person.nationalId));
    previous = key;
  }
  previous.clear();
  for (const COfficialPerson* official : registry.officials()) {
    const std::string key = foldAccents(official->name);
    require(previous <= key);
    require(registry.findByName(official->name) != nullptr);
    previous = key;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t first = data[0] % kPeopleFileOrder.size();
  const PeopleFileKind kinds[] = {kPeopleFileOrder[first],
                                  kPeopleFileOrder[(first + 1) % kPeopleFileOrder.size()]};
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  checkNameOrder(bytes);
  NationalRegistry registry;
  std::size_t records = 0;
  for (const PeopleFileKind kind : kinds) {
    const bool canadian = peopleFileInfo(kind).canadianBytes;
    checkRoundTrip(bytes, canadian);
    records += readPeopleFile(bytes, canadian).records.size();
    registry.addPeopleFile(kind, bytes);
  }
  registry.finishLoading();
  require(registry.people().size() <= records);
  checkRegistry(registry);
  return 0;
}
