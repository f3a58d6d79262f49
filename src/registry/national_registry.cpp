#include "registry/national_registry.h"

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
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size > kMaxPeopleFileBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (size > 0 && !in.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

}  // namespace

template <typename Record>
typename NationalRegistry::OrderedList<Record>::Placed NationalRegistry::OrderedList<Record>::place(
    const std::string& name, std::string key, bool appendHomonymOfLast) {
  if (!(key < lastAppendedKey)) {
    if (!appendHomonymOfLast && !entries.empty() && name == lastAppendedName) {
      return {std::prev(entries.end()), false};
    }
    entries.push_back({Record{}, key});
    lastAppendedKey = std::move(key);
    lastAppendedName = name;
    return {std::prev(entries.end()), true};
  }
  // The last appended entry is the list's tail and its greatest name, so the
  // walk always stops at an entry. It starts where the file's previous walk
  // stopped unless the new name lies before that place.
  Iterator from = searchStart.value_or(entries.begin());
  if (from != entries.begin() && key < std::prev(from)->key) from = entries.begin();
  while (from->key < key) ++from;
  searchStart = from;
  if (from->key == key) return {from, false};
  return {entries.insert(from, {Record{}, std::move(key)}), true};
}

void NationalRegistry::addPeopleFile(PeopleFileKind kind, const PeopleFile& file) {
  people_.searchStart.reset();
  officials_.searchStart.reset();
  for (const PeopleRecord& record : file.records) {
    // Last year's members who are still members are listed this year.
    if (kind == PeopleFileKind::UsLastYear && !record.nationalId.empty() &&
        numbers_.contains(record.nationalId)) {
      continue;
    }
    std::string name = normalizeName(record.lastName + "," + record.firstName);
    if (record.isOfficial()) addOfficial(record, name);
    addPerson(kind, record, std::move(name));
  }
}

void NationalRegistry::addPerson(PeopleFileKind kind, const PeopleRecord& record,
                                 std::string name) {
  const auto placed = people_.place(name, foldAccents(name), true);
  CUssaPerson& person = placed.at->record;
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
  if (!person.nationalId.empty()) numbers_.insert(person.nationalId);
}

void NationalRegistry::addOfficial(const PeopleRecord& record, const std::string& name) {
  const auto placed = officials_.place(name, foldAccents(name), false);
  COfficialPerson& official = placed.at->record;
  if (!placed.added) {
    if (official.nationalId.empty()) official.nationalId = record.nationalId;
    return;
  }
  official = {name, record.nationalId, record.fisCode};
}

void NationalRegistry::finishLoading() {
  peopleInOrder_.clear();
  byName_.clear();
  byNumber_.clear();
  for (const auto& entry : people_.entries) {
    const CUssaPerson* person = &entry.record;
    peopleInOrder_.push_back(person);
    // Homonyms follow each other, so the first one in list order is kept.
    byName_.try_emplace(entry.key, person);
    if (!person->nationalId.empty()) byNumber_.try_emplace(foldAccents(person->nationalId), person);
  }
  officialsInOrder_.clear();
  officialByName_.clear();
  for (const auto& entry : officials_.entries) {
    officialsInOrder_.push_back(&entry.record);
    officialByName_.try_emplace(entry.record.name, &entry.record);
  }
  loaded_ = true;
}

void NationalRegistry::clear() {
  loaded_ = false;
  people_ = {};
  officials_ = {};
  numbers_.clear();
  peopleInOrder_.clear();
  officialsInOrder_.clear();
  byName_.clear();
  byNumber_.clear();
  officialByName_.clear();
}

const CUssaPerson* NationalRegistry::findByName(std::string_view name) const {
  const auto found = byName_.find(foldAccents(name));
  return found == byName_.end() ? nullptr : found->second;
}

const CUssaPerson* NationalRegistry::findByNationalId(std::string_view number) const {
  if (number.empty()) return nullptr;
  const auto found = byNumber_.find(foldAccents(number));
  return found == byNumber_.end() ? nullptr : found->second;
}

std::string NationalRegistry::officialNumber(std::string_view normalizedName) const {
  const auto found = officialByName_.find(std::string(normalizedName));
  return found == officialByName_.end() ? std::string() : found->second->nationalId;
}

NationalRegistry& LoadNationalLists(ProgramContext& ctx) {
  NationalRegistry& registry = ctx.part<NationalRegistry>();
  if (registry.loaded()) return registry;
  registry.clear();

  const std::filesystem::path home(ctx.settings.homeDir);
  const int total = static_cast<int>(kPeopleFileOrder.size()) + 1;
  bool anyLines = false;
  for (std::size_t i = 0; i < kPeopleFileOrder.size(); ++i) {
    ctx.showProgress(static_cast<int>(i), total, RegistryMsg::ProgressReadingNational);
    const PeopleFileInfo& info = peopleFileInfo(kPeopleFileOrder[i]);
    const auto bytes = readPeopleBytes(home / info.fileName);
    if (!bytes) continue;
    const PeopleFile file = readPeopleFile(*bytes, info.canadianBytes);
    anyLines = anyLines || file.hasLines;
    registry.addPeopleFile(kPeopleFileOrder[i], file);
  }
  ctx.showProgress(total - 1, total, RegistryMsg::ProgressReadingNational);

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
    choices.push_back(official->name + " {" + official->nationalId + "}");
  }
  return choices;
}

void FreeNationalLists(ProgramContext& ctx) {
  NationalRegistry& registry = ctx.part<NationalRegistry>();
  if (ctx.officials == &registry) ctx.officials = nullptr;
  registry.clear();
}

}  // namespace velmora
