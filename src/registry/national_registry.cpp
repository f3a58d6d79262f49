/*
 * Loads the national people files into one name-ordered list of persons and one of officials, then
 * answers look-ups on them. LoadNationalLists reads each file in kPeopleFileOrder, and
 * addPeopleFile passes every record to addRecord. place keeps each list in registry name order and
 * merges equal names. finishLoading then builds pointer vectors in that order for binary search.
 * The number set numbers_ serves only the adding rules, the number index byNumber_ is sorted on
 * its first use, and ctx.officials points at the registry only after a load that found lines.
 */
#include "registry/national_registry.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/cp1252.h"
#include "core/text_format.h"
#include "model/names.h"
#include "registry/registry_messages.h"

namespace velmora {
namespace {

// The bytes of a people file; none when it is missing, is no regular file (a
// pipe would block the read), is too large or cannot be read.
std::optional<std::string> readPeopleBytes(const std::filesystem::path& path) {
  std::error_code error;
  // A missing or special file gives nothing, and the caller simply skips it.
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  // The size is checked before allocating, so an oversized file is never read.
  if (error || size > kMaxPeopleFileBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  // An empty file gives an empty string rather than nothing.
  if (size > 0 && !in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

// At least the number of lines of the text.
std::size_t lineCount(std::string_view text) {
  // Counts newline bytes plus one: "a\nb" gives 2, and a text ending in a newline counts one extra
  // line, which is harmless for a reserve.
  std::size_t lines = 1;
  if (text.empty()) return lines;
  for (const char *at = text.data(), *end = text.data() + text.size();
       (at = static_cast<const char*>(std::memchr(at, '\n', static_cast<std::size_t>(end - at))));
       ++at) {
    ++lines;
  }
  return lines;
}

}  // namespace

template <typename Record>
typename NationalRegistry::OrderedList<Record>::Placed NationalRegistry::OrderedList<Record>::place(
    const std::string& name, bool appendHomonymOfLast) {
  // A name not below the last appended one goes straight to the tail without any search.
  if (compareInNameOrder(name, lastAppendedName) >= 0) {
    // Only an exact byte repeat of the last name merges here, and only when appendHomonymOfLast is
    // false; this file passes true for people and false for officials.
    if (!appendHomonymOfLast && !entries.empty() && name == lastAppendedName) {
      return {std::prev(entries.end()), false};
    }
    entries.emplace_back();
    lastAppendedName = name;
    return {std::prev(entries.end()), true};
  }
  // The last appended entry is the list's tail and its greatest name, so the
  // walk always stops at an entry. It starts where the file's previous walk
  // stopped unless the new name lies before that place.
  Iterator from = searchStart.value_or(entries.begin());
  // The walk restarts from the front when the new name lies before the entry preceding the saved
  // start.
  if (from != entries.begin() && compareInNameOrder(name, std::prev(from)->name) < 0) {
    from = entries.begin();
  }
  int order = 0;
  while ((order = compareInNameOrder(from->name, name)) < 0) ++from;
  searchStart = from;
  // A name equal in registry name order, even with different bytes, returns the existing entry.
  if (order == 0) return {from, false};
  return {entries.emplace(from), true};
}

bool NationalRegistry::addPeopleFile(PeopleFileKind kind, std::string_view bytes) {
  // Each file starts its walks from the front, because the previous file's stopping place says
  // nothing about this file's names.
  people_.searchStart.reset();
  officials_.searchStart.reset();
  // At most one number a line: the set never grows while the file is read.
  numbers_.reserve(numbers_.size() + lineCount(bytes));
  const PeopleFileSummary summary =
      readPeopleRecords(bytes, peopleFileInfo(kind).canadianBytes,
                        [this, kind](const PeopleRecord& record) { addRecord(kind, record); });
  return summary.hasLines;
}

void NationalRegistry::addRecord(PeopleFileKind kind, const PeopleRecord& record) {
  // Last year's members who are still members are listed this year.
  if (kind == PeopleFileKind::UsLastYear && !record.nationalId.empty() &&
      numbers_.contains(record.nationalId)) {
    // numbers_ holds only the numbers of persons added before this record, so only files read
    // earlier can suppress it.
    return;
  }
  nameBuffer_.assign(record.lastName);
  nameBuffer_ += ',';
  nameBuffer_ += record.firstName;
  // Both lists get the normalized "last,first" form, so their names compare alike.
  std::string name = normalizeName(nameBuffer_);
  // An official is added to both the officials and the people.
  if (record.isOfficial()) addOfficial(record, name);
  addPerson(kind, record, std::move(name));
}

void NationalRegistry::addPerson(PeopleFileKind kind, const PeopleRecord& record,
                                 std::string name) {
  const auto placed = people_.place(name, true);
  CUssaPerson& person = *placed.at;
  // A repeated name keeps the first file's values and only fills in an empty number or FIS code.
  if (!placed.added) {
    if (person.nationalId.empty()) person.nationalId = record.nationalId;
    if (person.fisCode.empty()) person.fisCode = record.fisCode;
    return;
  }
  const PeopleFileInfo& info = peopleFileInfo(kind);
  person.name = std::move(name);
  person.nationalId = record.nationalId;
  person.fisCode = record.fisCode;
  person.sex = record.sex;
  person.birthDate = record.birthDate;
  person.club = record.club;
  person.division = record.division;
  person.halfpipePoints = record.halfpipePoints;
  person.slopestylePoints = record.slopestylePoints;
  person.bigAirPoints = record.bigAirPoints;
  person.dualsPoints = record.dualsPoints;
  person.currentYear = info.currentYear;
  person.isUs = info.isUs;
  // Only the numbers of new persons enter the set that addRecord checks.
  if (!person.nationalId.empty()) numbers_.insert(person.nationalId);
}

void NationalRegistry::addOfficial(const PeopleRecord& record, const std::string& name) {
  const auto placed = officials_.place(name, false);
  COfficialPerson& official = *placed.at;
  if (!placed.added) {
    if (official.nationalId.empty()) official.nationalId = record.nationalId;
    return;
  }
  official = {name, record.nationalId, record.fisCode};
}

void NationalRegistry::finishLoading() {
  // Only the adding rules need the number list.
  numbers_ = {};
  peopleInOrder_.clear();
  peopleInOrder_.reserve(people_.entries.size());
  // The list is already in name order, so the pointer vector is sorted for findByName's binary
  // search.
  for (const CUssaPerson& person : people_.entries) peopleInOrder_.push_back(&person);
  byNumber_.clear();
  // The number index is rebuilt on the next findByNationalId.
  numbersSorted_ = false;
  officialsInOrder_.clear();
  officialByName_.clear();
  for (const COfficialPerson& official : officials_.entries) {
    officialsInOrder_.push_back(&official);
    // try_emplace keeps the first official of each name.
    officialByName_.try_emplace(official.name, &official);
  }
  loaded_ = true;
}

void NationalRegistry::clear() {
  // The look-ups hold views of the lists' names and numbers: they go first.
  byNumber_.clear();
  numbersSorted_ = false;
  officialByName_.clear();
  numbers_.clear();
  peopleInOrder_.clear();
  officialsInOrder_.clear();
  people_ = {};
  officials_ = {};
  loaded_ = false;
}

const CUssaPerson* NationalRegistry::findByName(std::string_view name) const {
  const auto at = std::lower_bound(peopleInOrder_.begin(), peopleInOrder_.end(), name,
                                   [](const CUssaPerson* person, std::string_view wanted) {
                                     return compareInNameOrder(person->name, wanted) < 0;
                                   });
  // lower_bound lands on the first of the names that are equal in name order, so duplicate names
  // resolve to the earliest one.
  if (at == peopleInOrder_.end() || compareInNameOrder((*at)->name, name) != 0) return nullptr;
  return *at;
}

const CUssaPerson* NationalRegistry::findByNationalId(std::string_view number) const {
  if (number.empty()) return nullptr;
  if (!numbersSorted_) {
    for (std::size_t i = 0; i < peopleInOrder_.size(); ++i) {
      const std::string& id = peopleInOrder_[i]->nationalId;
      if (!id.empty()) byNumber_.push_back({id, i});
    }
    // Equal numbers sort by position, so a number shared by several persons resolves to the person
    // earliest in name order.
    std::sort(byNumber_.begin(), byNumber_.end(), [](const NumberEntry& a, const NumberEntry& b) {
      const int order = compareInNameOrder(a.number, b.number);
      return order != 0 ? order < 0 : a.position < b.position;
    });
    numbersSorted_ = true;
  }
  const auto at = std::lower_bound(byNumber_.begin(), byNumber_.end(), number,
                                   [](const NumberEntry& entry, std::string_view wanted) {
                                     return compareInNameOrder(entry.number, wanted) < 0;
                                   });
  if (at == byNumber_.end() || compareInNameOrder(at->number, number) != 0) return nullptr;
  return peopleInOrder_[at->position];
}

std::string NationalRegistry::officialNumber(std::string_view normalizedName) const {
  const auto found = officialByName_.find(normalizedName);
  // An unknown name gives an empty string.
  return found == officialByName_.end() ? std::string() : found->second->nationalId;
}

NationalRegistry& LoadNationalLists(ProgramContext& ctx) {
  NationalRegistry& registry = ctx.part<NationalRegistry>();
  // A loaded registry is reused. A load that found no lines leaves it unloaded, so the next call
  // reads the files again.
  if (registry.loaded()) return registry;
  registry.clear();

  const std::filesystem::path home(ctx.settings.homeDir);
  // One progress step per file plus a closing step.
  const int total = static_cast<int>(kPeopleFileOrder.size()) + 1;
  bool anyLines = false;
  for (std::size_t i = 0; i < kPeopleFileOrder.size(); ++i) {
    ctx.showProgress(static_cast<int>(i), total, RegistryMsg::ProgressReadingNational);
    const PeopleFileInfo& info = peopleFileInfo(kPeopleFileOrder[i]);
    const auto bytes = readPeopleBytes(home / info.fileName);
    if (!bytes) continue;
    const bool hasLines = registry.addPeopleFile(kPeopleFileOrder[i], *bytes);
    anyLines = anyLines || hasLines;
  }
  ctx.showProgress(total - 1, total, RegistryMsg::ProgressReadingNational);

  // With no lines at all, finishLoading is skipped: the look-ups stay empty and ctx.officials is
  // not set.
  if (!anyLines) {
    ctx.say(
        formatRuntime(ctx.text(RegistryMsg::NoNames), utf8ToCp1252(ctx.settings.homeDir).c_str()),
        Buttons::Ok, Icon::Warning);
    return registry;
  }
  registry.finishLoading();
  ctx.officials = &registry;
  return registry;
}

const CUssaPerson* FindPersonByName(ProgramContext& ctx, std::string_view name) {
  return LoadNationalLists(ctx).findByName(name);
}

const CUssaPerson* FindPersonByNationalId(ProgramContext& ctx, std::string_view number) {
  return LoadNationalLists(ctx).findByNationalId(number);
}

std::string FindOfficialNumber(ProgramContext& ctx, std::string_view name) {
  return LoadNationalLists(ctx).officialNumber(name);
}

std::vector<std::string> OfficialChoices(ProgramContext& ctx) {
  std::vector<std::string> choices;
  for (const COfficialPerson* official : LoadNationalLists(ctx).officials()) {
    // Each choice reads "name {number}", or "name {}" for an official without a number.
    choices.push_back(official->name + " {" + official->nationalId + "}");
  }
  return choices;
}

void FreeNationalLists(ProgramContext& ctx) {
  NationalRegistry& registry = ctx.part<NationalRegistry>();
  // ctx.officials is detached first, so it never points at the emptied registry; a later look-up
  // loads the files again.
  if (ctx.officials == &registry) ctx.officials = nullptr;
  registry.clear();
}

}  // namespace velmora
