#pragma once
// The canonical form of a jump code as typed: blanks and stray slashes go,
// and a code that does not read is rewritten in the usual spelling when that
// spelling reads ("BLF" becomes "bLF", "O7" becomes "7o").

#include <string>
#include <string_view>

#include "scoring/jump_dd.h"

namespace velmora {

// Aerials read the whole text as one jump; moguls canonicalize the two jumps
// on either side of the first "/" separately and join them with "/". A code
// is rewritten only when it fails as typed and the rewritten code has a DD;
// otherwise the typed code stays. Never talks.
std::string CanonicalJumpCode(std::string_view typed, const JumpModes& modes, char sex);

// The typed text without blanks and without the slashes around it: the first
// step of the canonical form, which the score screen also uses to tell a real
// change from a tidied one.
std::string withoutBlanksAndSlashes(std::string_view text);

}  // namespace velmora
