#pragma once
// The tables behind jump codes: which characters a code may hold, what kind
// of part of a jump each one names, what each is worth, and what a number of
// inverts, uprights and half turns is worth. Aerial values are thousandths;
// mogul values are hundredths (the engine counts them ten times).

#include <string_view>

namespace velmora::jump {

// True when c is one of the characters of set (never for the end of a code).
inline bool isOneOf(char c, std::string_view set) { return c != '\0' && set.find(c) != set.npos; }

enum class LetterClass {
  None,       // not a jump-code character
  Direction,  // b f l s
  Invert,     // L P H F R
  Twist,      // - w
  Modifier,   // p g o ~ A B C d t q u a z G r
  Upright,    // T S D X Y M K Z N
  Synonym,    // U, read as 1
  Rotation,   // Î 1 3 5 7 9 0 2 4 6 8
};

// The Windows-1252 character that counts as a rotation of no half turns.
inline constexpr char kNoTurn = '\xCE';  // Î

LetterClass letterClass(char c);

// What one letter adds. Characters without a value give 0 everywhere.
int aerialValue(char c, bool backColumn);
int fisAdjustment(char c);
int mogulValue(char c, bool woman);

// Half turns of a rotation digit as it stands after a "1" (so '0' is the
// six half turns of "10"); 1 3 5 7 9 on their own count 1 to 5, Î counts 0.
int rotationHalfTurns(char digit);

// Values of the count tables; kNotAllowed when the count is not allowed.
inline constexpr int kNotAllowed = -1;
int uprightTable(bool mogul, bool woman, int uprights);
int rotationTable(bool mogul, bool woman, int halfTurns);
int invertTable(bool mogul, bool backColumn, int inverts);
// Moguls only: the off-axis value by half turns (hundredths).
int offAxisTable(int halfTurns);

}  // namespace velmora::jump
