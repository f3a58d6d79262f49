#pragma once
// The automatic save: after a set number of changes the meet is saved, with
// or without asking first.

namespace velmora {

// The values of the "Autosave" screen, kept for the program run. autoArchive
// is also the lasting per-user setting "Archive", which the desktop program
// loads at start and stores at exit.
struct AutosaveSettings {
  int changesBeforeSave = 5;      // 0: never saved automatically
  bool saveWithoutAsking = true;  // save at the count without showing the screen
  bool autoArchive = true;        // every save first archives the previous version of the file
};

// Counts one change. True when the count has come to changesBeforeSave; the
// count then starts again at 0. A count left above a newly lowered limit
// saves at the next change instead of never. Never true for a limit of 0.
bool countChange(int& changeCount, int changesBeforeSave);

// The values the "Autosave" screen hands back, whichever button closed it,
// kept within what the counting can use.
void takeAutosaveValues(AutosaveSettings& settings, const AutosaveSettings& fromScreen);

}  // namespace velmora
