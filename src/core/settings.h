#pragma once
// Per-user settings that the core reads. The desktop program loads and stores
// them; the core only uses the values.

namespace velmora {

struct Settings {
  // Chooses the code of the next new meet (CAN instead of DIV); switched by
  // confirming the meet options of a Canadian meet.
  bool canadianMeet = false;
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
