#pragma once
// Rules that keep entrant records consistent however they are entered: normal
// forms of names, accent folding, phonetic keys, field checks and the age
// classification.

#include <string>
#include <string_view>

#include "model/velmora.h"

namespace velmora {

class ProgramContext;

std::string normalizeName(std::string_view text);
std::string normalizeLocation(std::string_view text);
std::string normalizeOfficialName(const ProgramContext& ctx, std::string_view text);
std::string phoneticKey(std::string_view text);
// Sets group and group2 from sex and birth year; false when no age class applies.
bool classifyAge(const ProgramContext& ctx, Meet& meet, Entrant& entrant);

}  // namespace velmora
