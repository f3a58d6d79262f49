/*
 * Fills the Date + ID page of an event from the meet and stores it back. Which identifier fields
 * show depends on the meet type and code. The opening date falls back to today's local date from
 * the context clock, and the identifiers are stored trimmed and upper-cased.
 */
#include "structure/event_date_id.h"

#include <ctime>

#include "core/clock.h"
#include "core/context.h"
#include "core/cp1252.h"
#include "model/meet.h"
#include "structure/event_text.h"

namespace velmora {
namespace {

constexpr int kYearBase = 1900;
constexpr int kTwoDigitYears = 100;

}  // namespace

EventDateIdLayout eventDateIdLayout(const Meet& meet) {
  EventDateIdLayout layout;
  layout.showCodex = meet.meetType == MeetType::Fis;
  layout.showNationalIds = meet.meetType != MeetType::Canada && meet.meetCode != kCodeCFS;
  return layout;
}

EventDateIdValues OpenEventDateId(const ProgramContext& ctx, const Meet& meet, int e) {
  EventDateIdValues values;
  if (e < 0 || e >= meet.eventCount) return values;
  const Event& event = meet.events[e];
  const auto& [month, day, year] = event.dates;
  // A month or day below 1 means no date yet; a stored year 98 opens as 1998, while a four-digit
  // year is kept as it is.
  if (month >= 1 && day >= 1) {
    values.month = month;
    values.day = day;
    values.year = year < kTwoDigitYears ? year + kYearBase : year;
  } else {
    const std::tm today = localNow(ctx.clock());
    // std::tm counts months from 0 and years from 1900, so tm_mon 0 opens as month 1.
    values.month = today.tm_mon + 1;
    values.day = today.tm_mday;
    values.year = today.tm_year + kYearBase;
  }
  values.eventIdFemale = event.eventIdFemale;
  values.eventIdMale = event.eventIdMale;
  values.codexFemale = event.codexFemale;
  values.codexMale = event.codexMale;
  return values;
}

void ApplyEventDateId(ProgramContext& ctx, Meet& meet, int e, const EventDateIdValues& values) {
  if (!checkEvent(ctx, meet, e, "EventOptions", __LINE__)) return;
  Event& event = meet.events[e];
  event.dates = {values.month, values.day, values.year};
  event.eventIdFemale = upperTrimmed(values.eventIdFemale);
  event.eventIdMale = upperTrimmed(values.eventIdMale);
  event.codexFemale = upperTrimmed(values.codexFemale);
  event.codexMale = upperTrimmed(values.codexMale);
}

}  // namespace velmora
