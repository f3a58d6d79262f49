#pragma once
// The export's screens for tests: the ticks the screen starts with are kept,
// changes can be scripted, and the event's date page runs a scripted edit.

#include <functional>
#include <vector>

#include "interchange/results_export.h"

namespace velmora::testing {

class FakeExportScreens : public ResultsExportScreens {
 public:
  bool chooseEvents(const Meet&, EventTicks& ticks) override {
    shownTicks = ticks;
    if (changeTicks) changeTicks(ticks);
    return !cancelSelection;
  }
  bool editEventDates(Meet& meet, int e) override {
    pagesOpened.push_back(e);
    return editPage ? editPage(meet, e) : false;
  }

  bool cancelSelection = false;
  std::function<void(EventTicks&)> changeTicks;
  // Answers the page: true for OK after editing, false for Cancel (the default).
  std::function<bool(Meet&, int)> editPage;

  EventTicks shownTicks;
  std::vector<int> pagesOpened;
};

}  // namespace velmora::testing
