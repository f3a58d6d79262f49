#pragma once
// Dates as reports print them: "Jan 15, 2021 (Fri)" in English and
// "15 jan 2021 (ven)" in French.

#include <string>

#include "core/messages.h"
#include "model/meet_records.h"

namespace velmora {

// Empty when the date is not a real date.
std::string longDate(int year, int month, int day, Language language);

// The event's date in long form; empty when the event has no date.
std::string eventLongDate(const Event& event, Language language);

}  // namespace velmora
