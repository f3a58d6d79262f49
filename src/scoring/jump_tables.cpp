/*
 * Answers lookups on the constant tables of jump codes. letterClass places a character by its
 * position in one ordered alphabet, and the value functions find its row in kLetterRows and pick a
 * column. The count tables turn a number of uprights, half turns or inverts into a value through
 * tableValue. Nothing is written, so the calls may come in any order.
 */
#include "scoring/jump_tables.h"

#include <array>
#include <span>
#include <string_view>

namespace velmora::jump {
namespace {

// Columns are aerial back, aerial front, fis adjustment, mogul men and mogul women. Characters
// without a row, such as A, U, r and ~, are worth 0 in each column.
struct LetterRow {
  char letter;
  int aerialBack;
  int aerialFront;
  int fis;
  int mogulMen;
  int mogulWomen;
};

constexpr LetterRow kLetterRows[] = {
    {'b', 0, 0, 0, 70, 80},        {'f', 0, 0, 0, 74, 84},        {'l', 0, 0, 0, 71, 81},
    {'s', 0, 0, 0, 71, 81},        {'L', 0, 0, 0, 2, 2},          {'P', -50, -100, 0, 0, 0},
    {'H', 125, 150, 0, 0, 0},      {'F', 250, 300, 0, 18, 23},    {'R', 250, 300, 0, 0, 0},
    {'-', 100, 100, -100, 6, 6},   {'w', 100, 100, -100, 6, 6},   {'p', -50, -100, 0, 3, 3},
    {'g', 130, 130, -130, 13, 13}, {'o', 200, 200, 0, 0, 0},      {'B', 100, 100, 0, 10, 10},
    {'C', 200, 200, 0, 10, 10},    {'d', 400, 500, -25, 14, 9},   {'t', 800, 1000, 50, 31, 26},
    {'q', 1200, 1500, 0, 0, 0},    {'u', 200, 250, 0, 0, 0},      {'a', 600, 750, 0, 0, 0},
    {'z', 1000, 1250, 0, 0, 0},    {'T', 100, 100, 50, -2, -2},   {'S', 100, 100, 100, -2, -2},
    {'D', 120, 120, 80, 1, 1},     {'X', 120, 120, 30, 1, 1},     {'Y', 120, 120, 0, 1, 1},
    {'M', 120, 120, 30, 1, 1},     {'K', 120, 120, 80, 1, 1},     {'Z', 70, 70, 80, 0, 0},
    {'N', 60, 60, 0, -4, -4},      {'G', 130, 130, -130, 13, 13}, {kNoTurn, 320, 320, 0, 40, 40},
    {'1', 0, 0, -140, 0, 0},       {'3', 0, 0, 170, 0, 0},        {'5', 0, 0, 30, 0, 0},
    {'7', 0, 0, 340, 0, 0},        {'9', 0, 0, 200, 0, 0},        {'0', 0, 0, 510, 0, 0},
    {'2', 0, 0, 370, 0, 0},        {'4', 0, 0, 680, 0, 0},        {'6', 0, 0, 540, 0, 0},
    {'8', 0, 0, 850, 0, 0},
};

// A linear search where the first match wins; nullptr makes the callers return 0.
const LetterRow* findRow(char c) {
  for (const LetterRow& row : kLetterRows) {
    if (row.letter == c) return &row;
  }
  return nullptr;
}

// Aerials accept 0 to 10 uprights, each worth 0.
constexpr int kAerialUprights[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int kMenUprights[] = {0, 40, 54, 67, 77, 83};
constexpr int kWomenUprights[] = {0, 50, 64, 77, 87, 93};
constexpr int kAerialRotation[] = {0, 140, 280, 420, 560, 700, 840, 980, 1120, 1260, 1400};
constexpr int kMenRotation[] = {0, 54, 65, 80, 85, 97, 102, 108, 114};
constexpr int kWomenRotation[] = {0, 64, 75, 90, 100, 107, 112, 118, 124};
constexpr int kBackInverts[] = {0, 550, 1150, 1800, 2500};
constexpr int kFrontInverts[] = {0, 600, 1300, 2100, 3000};
// Moguls accept 0 or 1 invert, both worth 0; more inverts give kNotAllowed.
constexpr int kMogulInverts[] = {0, 0};
constexpr int kOffAxis[] = {0, -3, 6, -3, -2, -3, -3, -3, -3};

// Example: invertTable(false, true, 2) reads kBackInverts[2] = 1150. A count of 5 lies past that
// table's five entries and gives kNotAllowed, as any negative count does.
int tableValue(std::span<const int> table, int count) {
  if (count < 0 || count >= static_cast<int>(table.size())) return kNotAllowed;
  return table[static_cast<std::size_t>(count)];
}

}  // namespace

LetterClass letterClass(char c) {
  // The order of the alphabet the codes are written in; the first occurrence
  // of a character decides (the second R is never reached).
  constexpr std::string_view kAlphabet =
      "bflsLPHFR-wpgo~~~ABCdtquazTSDXYMKZNURG\xCE"
      "1357902468r";
  // The thresholds below are positions in kAlphabet: 0-3 bfls, 4-8 LPHFR, 9-10 - and w, 11-25 p
  // through z, 26-34 TSDXYMKZN, and 35 U. Positions 37 (G) and 49 (r) also count as modifiers. The
  // rest, kNoTurn at 38 and the digits at 39-48, are rotations.
  const std::size_t at = kAlphabet.find(c);
  if (at == std::string_view::npos) return LetterClass::None;
  if (at < 4) return LetterClass::Direction;
  if (at < 9) return LetterClass::Invert;
  if (at < 11) return LetterClass::Twist;
  if (at < 26) return LetterClass::Modifier;
  if (at < 35) return LetterClass::Upright;
  if (at == 35) return LetterClass::Synonym;
  if (at == 37 || at == 49) return LetterClass::Modifier;
  return LetterClass::Rotation;
}

int aerialValue(char c, bool backColumn) {
  const LetterRow* row = findRow(c);
  if (row == nullptr) return 0;
  return backColumn ? row->aerialBack : row->aerialFront;
}

int fisAdjustment(char c) {
  const LetterRow* row = findRow(c);
  return row == nullptr ? 0 : row->fis;
}

int mogulValue(char c, bool woman) {
  const LetterRow* row = findRow(c);
  if (row == nullptr) return 0;
  return woman ? row->mogulWomen : row->mogulMen;
}

int rotationHalfTurns(char digit) {
  constexpr std::string_view kByHalfTurns =
      "\xCE"
      "1357902468";
  // The half turns are the position found, so '7' gives 4 and '0' gives 6. The end of a code, or
  // any other character, is not found and gives 0.
  const std::size_t at = kByHalfTurns.find(digit);
  return at == std::string_view::npos ? 0 : static_cast<int>(at);
}

int uprightTable(bool mogul, bool woman, int uprights) {
  if (!mogul) return tableValue(kAerialUprights, uprights);
  return tableValue(woman ? std::span<const int>(kWomenUprights) : kMenUprights, uprights);
}

int rotationTable(bool mogul, bool woman, int halfTurns) {
  if (!mogul) return tableValue(kAerialRotation, halfTurns);
  return tableValue(woman ? std::span<const int>(kWomenRotation) : kMenRotation, halfTurns);
}

int invertTable(bool mogul, bool backColumn, int inverts) {
  if (mogul) return tableValue(kMogulInverts, inverts);
  return tableValue(backColumn ? std::span<const int>(kBackInverts) : kFrontInverts, inverts);
}

int offAxisTable(int halfTurns) { return tableValue(kOffAxis, halfTurns); }

}  // namespace velmora::jump
