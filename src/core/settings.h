#pragma once
// Per-user settings that the core reads. The desktop program loads and stores
// them; the core only uses the values.

#include <string>

namespace velmora {

struct Settings {
  // Folder of the program's own files ("HomeDir"), where the national people
  // files lie too; the desktop program fills it with the program's folder
  // when the stored value is empty.
  std::string homeDir;
  // Folder of the meet files, the working directory ("DataDir"); HomeDir
  // when the stored value is empty.
  std::string dataDir;
  // Chooses the code of the next new meet (CAN instead of DIV); switched by
  // confirming the meet options of a Canadian meet.
  bool canadianMeet = false;
  // Recipients of the mailed results archive: To the program's results desk,
  // Cc the national association's results desk ("ResultsMailTo",
  // "ResultsMailCc"). Empty by default: the user then types the address in
  // the mail program, which is better than mail going to a guessed address.
  std::string resultsMailTo;
  std::string resultsMailCc;
};

// Hints shown at most once per program run.
struct OnceHints {
  bool decimalPointNotNeeded = false;
  bool mogulDeductionsExpected = false;
  bool jumpMarkPointRemoved = false;
  bool singleMogulJump = false;
  bool spreadsheetKeys = false;
  // How to change one skier's heat by hand (after a heat draw, or when a
  // heat is typed for one entrant).
  bool manualHeats = false;
  bool finalsReportNote = false;
  bool multipleRunsNote = false;
};

}  // namespace velmora
