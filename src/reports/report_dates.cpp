/*
 * Turns a year, month and day into the long date that reports print. The month and weekday names
 * come from the message table in the requested language and are cut to three characters. French
 * puts the day first, and every other language puts the month first. A date that does not exist on
 * the calendar gives an empty string instead of text.
 */
#include "reports/report_dates.h"

#include <array>

#include "core/clock.h"
#include "core/text_format.h"
#include "reports/reports_messages.h"

namespace velmora {
namespace {

constexpr std::array kMonths = {
    ReportsMsg::MonthJanuary, ReportsMsg::MonthFebruary, ReportsMsg::MonthMarch,
    ReportsMsg::MonthApril,   ReportsMsg::MonthMay,      ReportsMsg::MonthJune,
    ReportsMsg::MonthJuly,    ReportsMsg::MonthAugust,   ReportsMsg::MonthSeptember,
    ReportsMsg::MonthOctober, ReportsMsg::MonthNovember, ReportsMsg::MonthDecember};
constexpr std::array kWeekdays = {ReportsMsg::WeekdaySunday,   ReportsMsg::WeekdayMonday,
                                  ReportsMsg::WeekdayTuesday,  ReportsMsg::WeekdayWednesday,
                                  ReportsMsg::WeekdayThursday, ReportsMsg::WeekdayFriday,
                                  ReportsMsg::WeekdaySaturday};

int daysInMonth(int year, int month) {
  static constexpr std::array kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian rule: 2024 and 2000 are leap years, but 1900 is not, so February 1900 has 28 days.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[static_cast<std::size_t>(month - 1)];
}

}  // namespace

std::string longDate(int year, int month, int day, Language language) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > daysInMonth(year, month)) {
    return {};
  }
  const char* monthName =
      messageText(kMonths[static_cast<std::size_t>(month - 1)], language).c_str();
  const char* weekday =
      messageText(kWeekdays[static_cast<std::size_t>(weekdayOf(year, month, day))], language)
          .c_str();
  const unsigned d = static_cast<unsigned>(day);
  const unsigned y = static_cast<unsigned>(year);
  // "%3.3s" prints at most the first three characters of a name, so a French date comes out as "15
  // jan 2021 (ven)".
  if (language == Language::French)
    return formatPrintf("%u %3.3s %u (%3.3s)", d, monthName, y, weekday);
  return formatPrintf("%3.3s %u, %u (%3.3s)", monthName, d, y, weekday);
}

std::string eventLongDate(const Event& event, Language language) {
  // The event keeps its month, day and year in slots 0, 1 and 2. An event with no date fails the
  // range check in longDate and so gives an empty string.
  return longDate(event.dates[2], event.dates[0], event.dates[1], language);
}

}  // namespace velmora
