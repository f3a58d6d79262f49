#pragma once
// Per-user settings that the core reads. The desktop program loads and stores
// them; the core only uses the values.

#include <string>

namespace velmora {

struct Settings {
  // Chooses the code of the next new meet (CAN instead of DIV); switched by
  // confirming the meet options of a Canadian meet.
  bool canadianMeet = false;
  // Every save first archives the previous version of the meet file.
  bool autoArchive = true;
  // The program's home folder, where the national people files lie, as the
  // file system names it; empty: the working folder.
  std::string homeDir;
};

// Hints shown at most once per program run.
struct OnceHints {
  bool decimalPointNotNeeded = false;
  bool mogulDeductionsExpected = false;
  bool jumpMarkPointRemoved = false;
  bool singleMogulJump = false;
  bool spreadsheetKeys = false;
};

}  // namespace velmora
