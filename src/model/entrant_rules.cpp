// Placeholder until the entrant rules land.
#include "model/entrant_rules.h"

namespace velmora {

std::string normalizeName(std::string_view text) { return std::string(text); }
// Locations are cut to their first 15 characters; shorter text is kept whole.
std::string normalizeLocation(std::string_view text) { return std::string(text.substr(0, 15)); }
std::string normalizeOfficialName(const ProgramContext&, std::string_view text) {
  return std::string(text);
}
std::string phoneticKey(std::string_view) { return "?000"; }
// Keeps only the first character of group, copies it into group2, and reports that no age class
// applied.
bool classifyAge(const ProgramContext&, Meet&, Entrant& entrant) {
  entrant.group = entrant.group.substr(0, 1);
  entrant.group2 = entrant.group;
  return false;
}

}  // namespace velmora
