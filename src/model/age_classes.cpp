/*
 * Assigns entrants to age classes. The season year comes from the latest dated event of the meet,
 * or failing that from the clock. The meet's type and code choose one of five threshold tables,
 * and the entrant's age in that season picks an index into it. classifyAge ties these together: it
 * writes a class letter and a label into the entrant's group fields and records the table in
 * meet.currentClassTable, which currentClassLabels reads.
 */
#include "model/age_classes.h"

#include <algorithm>
#include <array>

#include "core/clock.h"
#include "core/context.h"
#include "model/meet_codes.h"

namespace velmora {
namespace {

// A final threshold no real age reaches, so classIndex stops there for every realistic age.
constexpr int kNever = 10000;

// Each label table has one more entry than its thresholds, as checked below. Label i covers ages
// from threshold i-1 up to threshold i. The extra last label covers ages at or above kNever.
constexpr std::array kNationalAges{7, 9, 11, 13, 15, 17, 19, 21, kNever};
constexpr std::array<std::string_view, 10> kNationalLabels{"07", "09", "11", "13", "15",
                                                           "17", "19", "Sr", "Vt", "XX"};

constexpr std::array kCanadianAges{6, 8, 10, 12, 14, 16, 18, 20, 30, 40, 50, kNever};
constexpr std::array<std::string_view, 13> kCanadianLabels{"??", "08", "10", "12", "14", "16", "18",
                                                           "20", "30", "40", "50", "Ma", "XX"};

constexpr std::array kCanadaJuniorAges{12, 14, 16, 18, 20, kNever};
constexpr std::array<std::string_view, 7> kCanadaJuniorLabels{"??", "14", "16", "18",
                                                              "20", "??", "XX"};

constexpr std::array kAustraliaAges{11, 14, 20, kNever};
constexpr std::array<std::string_view, 5> kAustraliaLabels{"11", "14", "20", "Op", "XX"};

constexpr std::array kAustraliaCupAges{20, kNever};
constexpr std::array<std::string_view, 3> kAustraliaCupLabels{"Jr", "Op", "XX"};

static_assert(kNationalLabels.size() == kNationalAges.size() + 1);
static_assert(kCanadianLabels.size() == kCanadianAges.size() + 1);
static_assert(kCanadaJuniorLabels.size() == kCanadaJuniorAges.size() + 1);
static_assert(kAustraliaLabels.size() == kAustraliaAges.size() + 1);
static_assert(kAustraliaCupLabels.size() == kAustraliaCupAges.size() + 1);

const std::array<AgeClassTable, 5> kTables{{
    {kNationalAges, kNationalLabels},
    {kCanadianAges, kCanadianLabels},
    {kCanadaJuniorAges, kCanadaJuniorLabels},
    {kAustraliaAges, kAustraliaLabels},
    {kAustraliaCupAges, kAustraliaCupLabels},
}};

constexpr std::array kCodesWithClasses{kCodeDIV, kCodeJUN, kCodeEQS, kCodeROC, kCodeCAN, kCodeCJO,
                                       kCodeCBJ, kCodeAUS, kCodeAWC, kCodeREV, kCodeSKB};

}  // namespace

// The season starts in July: June 2024 belongs to season 2023, July 2024 to season 2024.
int seasonOfDate(int year, int month) { return month >= 7 ? year : year - 1; }

int seasonYear(const Clock& clock) {
  // std::tm counts years from 1900 and months from 0.
  const std::tm now = localNow(clock);
  return seasonOfDate(now.tm_year + 1900, now.tm_mon + 1);
}

int meetSeason(const Meet& meet) {
  int latest = 0;  // year * 100 + month of the latest dated event
  for (int e = 0; e < meet.eventCount; ++e) {
    const auto& dates = meet.events[static_cast<std::size_t>(e)].dates;  // month, day, year
    const int month = dates[0];
    const int rawYear = dates[2];
    // Years below 100 count from 1900. The day does not move the season.
    const int year = rawYear > 0 && rawYear < 100 ? rawYear + 1900 : rawYear;
    // Events without a usable month or year are skipped.
    if (year <= 0 || year > 9999 || month < 1 || month > 12) continue;
    // year * 100 + month orders dates by year, then month, so the maximum is the latest: March
    // 2024 (202403) beats December 2023 (202312) and gives season 2023.
    latest = std::max(latest, year * 100 + month);
  }
  // 0 means no event was dated; the two-argument seasonYear then falls back to the clock.
  return latest == 0 ? 0 : seasonOfDate(latest / 100, latest % 100);
}

int seasonYear(const ProgramContext& ctx, const Meet& meet) {
  const int season = meetSeason(meet);
  return season != 0 ? season : seasonYear(ctx.clock());
}

const AgeClassTable& ageClassTable(ClassTable table) {
  const auto index = static_cast<std::size_t>(table);
  // An out-of-range table value falls back to the first table.
  return index < kTables.size() ? kTables[index] : kTables[0];
}

std::span<const std::string_view> currentClassLabels(const Meet& meet) {
  return ageClassTable(meet.currentClassTable).labels;
}

ClassTable classTableFor(const Meet& meet) {
  // Canadian-type meets pick among three tables by code; every other meet uses the national table
  // unless its code is kCodeAWC.
  if (meet.meetType == MeetType::Canada) {
    if (meet.meetCode == kCodeCJO) return ClassTable::CanadaJuniors;
    if (meet.meetCode == kCodeAUS) return ClassTable::Australia;
    return ClassTable::Canadian;
  }
  return meet.meetCode == kCodeAWC ? ClassTable::AustraliaCup : ClassTable::National;
}

// Counts the thresholds the age reaches. With the national thresholds, an age of 12 passes 7, 9
// and 11 and stops at 13, giving index 3 and label "13"; an age of 5 gives index 0.
int classIndex(const AgeClassTable& table, int age) {
  int index = 0;
  for (int threshold : table.thresholds) {
    if (age < threshold) break;
    ++index;
  }
  return index;
}

int classAge(const Meet& meet, const Entrant& entrant, int season) {
  int age = season - entrant.birthYear;
  // In skateboard meets an entrant born after June counts one year younger: season 2023 and birth
  // in August 2010 give 12.
  if (meet.meetType == MeetType::Skateboard && entrant.birthMonth > 6) --age;
  return age;
}

bool meetHasAgeClasses(const Meet& meet) {
  for (int code : kCodesWithClasses) {
    if (meet.meetCode == code) return true;
  }
  return false;
}

bool classifyAge(const ProgramContext& ctx, Meet& meet, Entrant& entrant) {
  const char sex = entrant.group.empty() ? '?' : entrant.group[0];
  entrant.sex = sex;
  // Without age classes or a birth year, the group is reduced to the sex letter alone, dropping
  // any class written before, and false is returned.
  if (!meetHasAgeClasses(meet) || entrant.birthYear <= 0) {
    entrant.group = std::string(1, sex);
    entrant.group2 = entrant.group;
    return false;
  }
  // The table is stored in the meet before use, so currentClassLabels matches the classes just
  // assigned.
  meet.currentClassTable = classTableFor(meet);
  const AgeClassTable& table = ageClassTable(meet.currentClassTable);
  const int index = classIndex(table, classAge(meet, entrant, seasonYear(ctx, meet)));
  // A female entrant at index 3 with the national table gets group "FD" and group2 "F13".
  entrant.group = std::string(1, sex) + static_cast<char>('A' + index);
  entrant.group2 = std::string(1, sex) + std::string(table.labels[static_cast<std::size_t>(index)]);
  return true;
}

}  // namespace velmora
