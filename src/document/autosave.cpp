/*
 * Keeps the automatic-save counter and the values of the Autosave screen; a negative limit from
 * the screen is raised to 0, which turns counting off.
 */
#include "document/autosave.h"

#include <algorithm>

namespace velmora {

bool countChange(int& changeCount, int changesBeforeSave) {
  if (changesBeforeSave <= 0) return false;
  if (++changeCount < changesBeforeSave) return false;
  changeCount = 0;
  return true;
}

void takeAutosaveValues(AutosaveSettings& settings, const AutosaveSettings& fromScreen) {
  settings = fromScreen;
  settings.changesBeforeSave = std::max(0, settings.changesBeforeSave);
}

}  // namespace velmora
