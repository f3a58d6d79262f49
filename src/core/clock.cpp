#include "core/clock.h"

namespace velmora {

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
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

}  // namespace velmora
