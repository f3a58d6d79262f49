/*
 * Provides the system clock's millisecond reading and the date helpers declared next to Clock.
 * These build local broken-down time and local times from parts, and work out day counts and
 * weekdays from civil dates alone.
 */
#include "core/clock.h"

#include <chrono>

namespace velmora {

std::int64_t SystemClock::nowMilliseconds() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::tm localNow(const Clock& clock) {
  const std::time_t t = clock.now();
  std::tm parts{};
  localtime_r(&t, &parts);
  return parts;
}

std::time_t makeLocalTime(int year, int month, int day, int hour, int minute) {
  std::tm parts{};
  parts.tm_year = year - 1900;
  parts.tm_mon = month - 1;
  parts.tm_mday = day;
  parts.tm_hour = hour;
  parts.tm_min = minute;
  // tm_isdst -1 lets mktime decide whether daylight saving applies on that date.
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

long long daysFromCivil(int year, int month, int day) {
  // Years are counted from March, so the leap day falls at the year's end. For 1970-01-01: year
  // 1969, era 4, yoe 369, doy 306, doe 135080, and 584388+135080-719468 = 0.
  year -= month <= 2 ? 1 : 0;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long yoe = year - era * 400;
  const long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int weekdayOf(int year, int month, int day) {
  // 1970-01-01 was a Thursday.
  const long long days = daysFromCivil(year, month, day);
  // Adding 7 keeps the remainder non-negative for dates before 1970, and +4 moves day 0 onto
  // Thursday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

}  // namespace velmora
