/*
 * Builds the four people files from one seed: this year's United States list, a Canadian list a
 * fifth as long, and last year's list of each, derived from this year's members. A single
 * SeededRandom and a single NumberPool are shared by every step, so national and FIS numbers drawn
 * from the pool are never handed out twice within one call, and the order of the draws decides
 * every byte. Calling the steps in another order, or adding a draw anywhere, changes all four
 * files for the same seed. Each list is sorted by name before it is written, and the Canadian
 * texts then get their own bytes for three letters.
 */
#include "generator/people_generator.h"

#include <algorithm>
#include <vector>

#include "core/cp1252.h"
#include "core/text_format.h"
#include "generator/generator_pools.h"
#include "generator/number_pool.h"
#include "generator/seeded_random.h"
#include "model/names.h"
#include "registry/people_file.h"

namespace velmora {
namespace {

using generator::NumberPool;

// Canadian members get one of these province codes as their division.
constexpr std::array<std::string_view, 6> kProvinces = {"QC", "ON", "BC", "AB", "NB", "NS"};
// Six letters; makeMember indexes them with between(0, 5), so any change in length must change
// that range too.
constexpr std::string_view kUsDivisions = "ECRIFP";

// The pools hold UTF-8 text, while the people files are written in Windows-1252.
std::string cp(std::string_view utf8) { return utf8ToCp1252(utf8); }

std::string surname(SeededRandom& random) {
  const auto pool = generator::surnames();
  std::string name = cp(random.pick(pool));
  // About 30% get a double-barrelled surname; both halves come from the same pool and may repeat.
  if (random.chance(0.3)) name += "-" + cp(random.pick(pool));
  return name;
}

std::string givenNames(SeededRandom& random, bool woman) {
  const auto pool = woman ? generator::womenGivenNames() : generator::menGivenNames();
  std::string name = cp(random.pick(pool));
  // About 20% get a second given name, from the same pool as the first.
  if (random.chance(0.2)) name += " " + cp(random.pick(pool));
  return name;
}

// Mostly athletes; some coaches, and officials ('O') among both.
std::string memberTypes(SeededRandom& random) {
  // One draw split into bands: 85% "A", 5% "C", 4% "AO", 3% "CO" and 3% "O".
  const double band = random.unit();
  if (band < 0.85) return "A";
  if (band < 0.90) return "C";
  if (band < 0.94) return "AO";
  if (band < 0.97) return "CO";
  return "O";
}

std::string birthDate(SeededRandom& random, int season) {
  const double band = random.unit();
  // About 75% are aged 7 to 19, the rest 20 to 60; for season 2020 and age 12 the year is 2008.
  const int age = band < 0.75 ? random.between(7, 19) : random.between(20, 60);
  const int year = season - age;
  const int month = random.between(1, 12);
  // About 5% keep only the year, and 10% of the rest year and month, as in "2008-03".
  if (random.chance(0.05)) return std::to_string(year);
  if (random.chance(0.1)) return formatPrintf("%d-%02d", year, month);
  // Days stop at 28, so every month gives a valid date.
  return formatPrintf("%d-%02d-%02d", year, month, random.between(1, 28));
}

// Most members have no ranking in a discipline.
int points(SeededRandom& random) { return random.chance(0.7) ? 0 : random.between(1, 1000); }

std::string fisCode(SeededRandom& random, NumberPool& numbers) {
  // About 75% have no FIS code, and those draw nothing from the pool.
  if (!random.chance(0.25)) return {};
  std::string code = numbers.fisCode();
  // About 5% of the codes carry a remark after the number.
  if (random.chance(0.05)) code += " (inactive)";
  return code;
}

std::string club(SeededRandom& random, bool us) {
  // United States members get a club from the club list; Canadian ones the name of a home place.
  if (us) return cp(random.pick(generator::usClubs()));
  return cp(random.pick(generator::homePlaces()).name);
}

PeopleRecord makeMember(SeededRandom& random, NumberPool& numbers, int season, bool us) {
  PeopleRecord record;
  // One draw decides both the sex and which given-name pool is used, so they always agree.
  const bool woman = random.chance(0.45);
  record.memberTypes = memberTypes(random);
  record.lastName = surname(random);
  record.firstName = givenNames(random, woman);
  record.division =
      us ? std::string(1, kUsDivisions[static_cast<std::size_t>(random.between(0, 5))])
         : std::string(random.pick(std::span<const std::string_view>(kProvinces)));
  // Drawn from the pool, so no two members of any list made in this call share a national number,
  // apart from the copies in last year's lists.
  record.nationalId = numbers.nationalId();
  record.sex = woman ? "F" : "M";
  record.birthDate = birthDate(random, season);
  record.club = club(random, us);
  record.dualsPoints = points(random);
  record.halfpipePoints = points(random);
  record.bigAirPoints = points(random);
  record.slopestylePoints = points(random);
  record.fisCode = fisCode(random, numbers);
  return record;
}

// Last year's list: most of this year's members with last year's clubs and
// points, members who have left since, and a few lines without a number. The
// older layout has no slopestyle points of its own.
std::vector<PeopleRecord> lastYearOf(const std::vector<PeopleRecord>& current, SeededRandom& random,
                                     NumberPool& numbers, int season, bool us) {
  std::vector<PeopleRecord> records;
  for (const PeopleRecord& member : current) {
    // About 92% of this year's members appear again, with their national number unchanged.
    if (!random.chance(0.92)) continue;
    PeopleRecord record = member;
    if (random.chance(0.1)) record.club = club(random, us);
    record.bigAirPoints = points(random);
    // About 1% of the kept lines lose their national number.
    if (random.chance(0.01)) record.nationalId.clear();
    records.push_back(std::move(record));
  }
  // For 50000 members, 2500 former ones are added; a list shorter than 20 still gets one.
  const std::size_t former = std::max<std::size_t>(1, current.size() / 20);
  for (std::size_t i = 0; i < former; ++i) {
    // Former members are made for the season before, so their birth years count from it.
    records.push_back(makeMember(random, numbers, season - 1, us));
  }
  // Done after the former members are added, so their lines get it too.
  for (PeopleRecord& record : records) record.slopestylePoints = record.bigAirPoints;
  return records;
}

// As published: in name order.
void sortByName(std::vector<PeopleRecord>& records) {
  // The key folds accents of the normalized "last,first"; the index in the second place breaks
  // ties, so equal names keep their order and the sort gives the same result on every library.
  std::vector<std::pair<std::string, std::size_t>> keys;
  keys.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    const PeopleRecord& record = records[i];
    keys.emplace_back(foldAccents(normalizeName(record.lastName + "," + record.firstName)), i);
  }
  std::sort(keys.begin(), keys.end());
  std::vector<PeopleRecord> sorted;
  sorted.reserve(records.size());
  // Each index appears once among the keys, so each record is moved out exactly once.
  for (const auto& key : keys) sorted.push_back(std::move(records[key.second]));
  records = std::move(sorted);
}

// Takes the list by value, so a caller may move a list in or hand over one it still needs.
std::string fileOf(std::vector<PeopleRecord> records, PeopleLayout layout) {
  sortByName(records);
  return writePeopleFile(layout, records);
}

// The Canadian files hold é, ô and É under the bytes of another code page.
std::string canadianBytes(std::string text) {
  // Only the three bytes below are replaced; every other byte stays as it is.
  for (char& c : text) {
    switch (static_cast<unsigned char>(c)) {
      case 0xE9: c = '\x8E'; break;
      case 0xF4: c = '\xC8'; break;
      case 0xC9: c = '\x83'; break;
      default: break;
    }
  }
  return text;
}

}  // namespace

bool peopleOptionsValid(const PeopleGeneratorOptions& options) {
  // For example, 0 or 500001 people make the options invalid.
  return options.people >= 1 && options.people <= kMaxGeneratedPeople;
}

std::array<std::string, 4> GeneratePeopleFiles(const PeopleGeneratorOptions& options) {
  // Invalid options give four empty texts and draw nothing.
  if (!peopleOptionsValid(options)) return {};
  SeededRandom random(options.seed);
  // The pool draws from the same generator, so its numbers are part of the one sequence.
  NumberPool numbers(random);
  std::vector<PeopleRecord> us;
  std::vector<PeopleRecord> canada;
  for (int i = 0; i < options.people; ++i) {
    us.push_back(makeMember(random, numbers, options.season, true));
  }
  // 50000 United States members give 10000 Canadian ones; fewer than ten still give one.
  for (int i = 0; i < std::max(1, options.people / 5); ++i) {
    canada.push_back(makeMember(random, numbers, options.season, false));
  }
  // Last year's lists are built from this year's before the moves below empty them.
  const auto usLastYear = lastYearOf(us, random, numbers, options.season, true);
  const auto canadaLastYear = lastYearOf(canada, random, numbers, options.season, false);
  // The order matches the file names in the header: United States current, United States last
  // year, Canadian current, Canadian last year.
  return {fileOf(std::move(us), PeopleLayout::Current), fileOf(usLastYear, PeopleLayout::Older),
          canadianBytes(fileOf(std::move(canada), PeopleLayout::Current)),
          canadianBytes(fileOf(canadaLastYear, PeopleLayout::Older))};
}

}  // namespace velmora
