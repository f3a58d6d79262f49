/*
 * Compares two entrants on one sort key, returning negative, zero or positive. Result keys go
 * through CompareResults, which ranks values into bands (real results, each status, then NaN) and
 * orders only within a band, high first. Text keys compare after Windows-1252 upper-casing.
 * Run-order keys go to CompareRunOrderKey.
 */
#include "scoring/sort_keys.h"

#include <cmath>
#include <optional>
#include <string>

#include "core/cp1252.h"
#include "model/meet.h"
#include "model/names.h"

namespace velmora {
namespace {

// The rank of a value's band: real results first, then DNF, DNS, DSQ, NoShow,
// then anything lower.
int band(double v) {
  if (std::isnan(v)) return 7;
  // Values above -0.5, 0 included, are real results; only lower values are looked up as statuses.
  if (v > -0.5) return 0;
  const std::optional<RunStatus> status = statusCarriedBy(v);
  // A value below -0.5 that carries no status lands in band 5, after NoShow.
  if (!status) return 5;
  switch (*status) {
    case RunStatus::Dnf: return 1;
    case RunStatus::Dns: return 2;
    case RunStatus::Dsq: return 3;
    case RunStatus::NoShow: return 4;
    case RunStatus::Ok: break;  // carried by no value below -0.5
  }
  return 0;
}

// High values first; NaN after every number, so the order stays consistent.
int compareDescending(double a, double b) {
  // Subtracting the flags gives 1 when only a is NaN (a after b), -1 when only b is, and 0 when
  // both are.
  if (std::isnan(a) || std::isnan(b)) return std::isnan(a) - std::isnan(b);
  if (a > b) return -1;
  if (a < b) return 1;
  return 0;
}

template <typename T>
int compareAscending(const T& a, const T& b) {
  if (a < b) return -1;
  if (b < a) return 1;
  return 0;
}

// Texts compare without regard to case (Windows-1252 letters included).
int compareText(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(toUpper1252(a[i]));
    const auto cb = static_cast<unsigned char>(toUpper1252(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // Equal up to the shorter length: the shorter text sorts first, so "ab" comes before "abc".
  return compareAscending(a.size(), b.size());
}

std::string shownGroup(const Entrant& entrant) {
  // An empty group2 falls back to the single sex character.
  return entrant.group2.empty() ? std::string(1, entrant.sex) : entrant.group2;
}

bool validEvent(const Meet& meet, int e) { return e >= 0 && e < meet.eventCount; }

}  // namespace

int CompareResults(double a, double b) {
  const int ba = band(a);
  const int bb = band(b);
  if (ba != bb) return ba < bb ? -1 : 1;
  if (ba == 7) return 0;
  // Within a band values order high to low, so two values of the same status sort by what they
  // carry.
  return compareDescending(a, b);
}

double RunPointsFor(const Entrant& entrant, int e, int r) {
  const RunScore* run = findRunScore(entrant, e, r);
  return run ? run->runPoints : -1;
}

double EventKeyValue(const Meet& meet, const Entrant& entrant, int e) {
  const Event& event = meet.events[e];
  if ((event.elimMode == ElimMode::SecondRunWins || event.elimMode == ElimMode::LastRunWins) &&
      event.ruleSet != RuleSet::Duals) {
    return entrant.bestRunValue[e];
  }
  return entrant.eventScore[e];
}

int CompareByKey(const Meet& meet, const SortScope& scope, SortKey key, const Entrant& a,
                 const Entrant& b) {
  const int e = scope.event;
  switch (key) {
    case SortKey::Bib:
    case SortKey::BibToo: return compareAscending(a.bib, b.bib);
    case SortKey::RunPoints:
      // An event index outside 0..eventCount-1 makes the event keys compare equal instead of
      // reading out of range.
      if (!validEvent(meet, e)) return 0;
      return CompareResults(RunPointsFor(a, e, scope.run), RunPointsFor(b, e, scope.run));
    case SortKey::EventResult:
      if (!validEvent(meet, e)) return 0;
      return CompareResults(EventKeyValue(meet, a, e), EventKeyValue(meet, b, e));
    // Combined totals skip the bands: a plain descending compare with NaN last.
    case SortKey::Combined: return compareDescending(a.combinedTotal, b.combinedTotal);
    case SortKey::Location: return compareText(a.location, b.location);
    case SortKey::Name: return compareNames(a.name, b.name);
    case SortKey::Group: return compareText(shownGroup(a), shownGroup(b));
    case SortKey::Sex:
      // Compared as unsigned bytes so a Windows-1252 letter above 127 sorts after the ASCII ones.
      return compareAscending(static_cast<unsigned char>(a.sex), static_cast<unsigned char>(b.sex));
    case SortKey::RunOrder:
    case SortKey::DrawKey:
    case SortKey::GroupKey:
    case SortKey::SeedKey: return CompareRunOrderKey(meet, scope, key, a, b);
    case SortKey::None: return 0;
  }
  return 0;  // a value cast from a number that names no key
}

}  // namespace velmora
