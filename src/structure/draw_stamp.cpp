/*
 * Formats an event's draw stamp as text. With no recorded time it gives the seed alone; otherwise
 * it gives the seed followed by the draw's local clock time and date.
 */
#include "structure/draw_stamp.h"

#include <ctime>

#include "core/text_format.h"

namespace velmora {

std::string drawStampText(const CRandStamp& stamp) {
  if (stamp.drawTime == 0) return formatPrintf("%d", stamp.drawSeed);
  const auto when = static_cast<std::time_t>(stamp.drawTime);
  std::tm parts{};
  localtime_r(&when, &parts);
  const int hour = parts.tm_hour > 12 ? parts.tm_hour - 12 : parts.tm_hour;
  // tm_year counts from 1900, so 2021 arrives as 121 and is shown as 21.
  const int year = parts.tm_year < 100 ? parts.tm_year : parts.tm_year - 100;
  return formatPrintf("%d%c@%2d:%02d%c(%02d-%d-%d)", stamp.drawSeed, '\n', hour, parts.tm_min,
                      parts.tm_hour < 13 ? 'a' : 'p', year, parts.tm_mon + 1, parts.tm_mday);
}

}  // namespace velmora
