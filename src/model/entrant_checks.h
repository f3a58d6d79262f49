#pragma once
// Checks on the fields of an entrant as they are typed. Each shows its own
// message when it refuses; the caller keeps the field open. Entrants are
// addressed by index; -1 is a new entrant not yet in the list.

#include <string>
#include <string_view>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// Widens a two-digit year (30..99 to 19xx, 0..29 to 20xx) in place and accepts
// 0 (not given) or a year that makes the skier 4 to 69 in the meet's season,
// the one its age classes count from.
bool checkBirthYear(ProgramContext& ctx, const Meet& meet, int& year);

// Turns the text into one upper-case letter ("" becomes "?") and accepts M, F, ?.
bool checkSex(ProgramContext& ctx, std::string& text);

// Accepts 0 (no bib) or a bib of 1..9999 that no other entrant holds (of the
// same sex, when bibs go by sex).
bool checkBib(ProgramContext& ctx, const Meet& meet, int bib, std::string_view sexText,
              int editedIndex);

// National association numbers of US skiers: seven digits, unique, "?" while
// pending. Doubtful numbers are asked about; a bad check digit only warns.
bool checkNationalId(ProgramContext& ctx, const Meet& meet, std::string_view number,
                     std::string_view nation, int editedIndex);

// True when the last digit is the Luhn check digit of the others.
bool nationalIdDigitOk(std::string_view number);

}  // namespace velmora
