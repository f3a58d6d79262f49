#pragma once
// Normal forms of person names, locations and officials, and the accent
// folding and phonetic key by which names are compared. Texts are
// Windows-1252.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

class ProgramContext;

// The surname in capitals, a comma with no blank after it, each given name
// capitalised ("SMITH,John Paul"). Underscores count as blanks.
std::string normalizeName(std::string_view text);

// "John Smith" typed given name first becomes "Smith,John"; a text with a
// comma, or without a blank, comes back unchanged.
std::string swapToSurnameFirst(std::string_view text);

// Cut to 15 characters and in title case ("mcdonald" gives "McDonald").
inline constexpr std::size_t kLocationLength = 15;
std::string normalizeLocation(std::string_view text);

// The parts of an official's entry "surname, given names (remark) [nation]
// {number}", each trimmed; without a comma the first word is the given name.
struct OfficialEntry {
  std::string surname;
  std::string given;
  std::string remark;
  std::string nation;
  std::string number;
};
OfficialEntry splitOfficialEntry(std::string_view text);

// An official typed as "surname, given names (remark) [nation] {number}" in its
// normal form; a missing number is looked up among the registry's officials.
std::string normalizeOfficialName(const ProgramContext& ctx, std::string_view text);

// French accents to their plain letters, '<' and '>' to parentheses.
std::string foldAccents(std::string_view text);

// Compare folded names without regard to case (<0, 0, >0), and the
// case-sensitive twin.
int compareNames(std::string_view a, std::string_view b);
int compareNamesCaseSensitive(std::string_view a, std::string_view b);

// Four characters: the first letter, then up to three consonant-sound digits
// ("SMITH,John" gives "S532"); "?000" for a text without letters.
std::string phoneticKey(std::string_view text);

}  // namespace velmora
