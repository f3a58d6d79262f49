#pragma once
// The program release. Meet files record it in their Version key; the year
// and release also decide how older files are read.

namespace velmora {

inline constexpr int kReleaseYear = 2021;
inline constexpr int kReleaseNumber = 2;
inline constexpr const char kProgramName[] = "Velmora";
inline constexpr const char kVersionText[] = "21.02";

}  // namespace velmora
