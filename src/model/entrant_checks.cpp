/*
 * Validates entrant fields one at a time: each check normalizes what it can in place, then accepts
 * or shows a warning and returns false. Duplicate searches cover every other entrant by index,
 * skipping the one being edited. A national number goes through exemptions, format questions and a
 * duplicate search, and last a Luhn check that only informs.
 */
#include "model/entrant_checks.h"

#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "model/age_classes.h"
#include "model/meet.h"
#include "model/model_messages.h"

namespace velmora {
namespace {

// Ages 4 to 69 in the meet's season.
constexpr int kYoungestAge = 4;
// With a 2020 season, birth years 1951 through 2016 pass.
constexpr int kOldestAge = 69;

// Numbers accepted as typed, with no format, duplicate or check-digit test.
constexpr std::string_view kPendingId = "?";
constexpr std::string_view kUnknownId = "9999999";
constexpr std::size_t kIdLength = 7;
constexpr std::size_t kShortestCheckedId = 6;

// Answer::No is passed as the default, so only an explicit Yes counts as accepting.
bool askYesNo(ProgramContext& ctx, ModelMsg question) {
  return ctx.say(question, Buttons::YesNo, Icon::Question, Answer::No) == Answer::Yes;
}

}  // namespace

bool checkBirthYear(ProgramContext& ctx, const Meet& meet, int& year) {
  // Zero is tested before widening, so a year typed as 0 or 00 means not given, never 2000.
  if (year == 0) return true;
  // The 30..99 step runs first, so its result cannot also meet the 0..29 step: 45 becomes 1945 and
  // 12 becomes 2012.
  if (year >= 30 && year <= 99) year += 1900;
  if (year >= 0 && year < 30) year += 2000;
  const int season = seasonYear(ctx, meet);
  if (year >= season - kOldestAge && year <= season - kYoungestAge) return true;
  ctx.say(ModelMsg::EntrantAgeUnrealistic, Buttons::Ok, Icon::Warning);
  return false;
}

bool checkSex(ProgramContext& ctx, std::string& text) {
  // Only the first character counts, so "male" is stored as "M"; the field is rewritten even when
  // the letter is then refused.
  const char sex = text.empty() ? '?' : toUpper1252(text[0]);
  text.assign(1, sex);
  if (sex == 'M' || sex == 'F' || sex == '?') return true;
  ctx.say(ModelMsg::EntrantBadSex, Buttons::Ok, Icon::Warning);
  return false;
}

bool checkBib(ProgramContext& ctx, const Meet& meet, int bib, std::string_view sexText,
              int editedIndex) {
  if (bib == 0) return true;
  if (bib < 0 || bib > kMaxBib) {
    ctx.say(ModelMsg::EntrantIllegalBib, Buttons::Ok, Icon::Warning);
    return false;
  }
  const char sex = sexText.empty() ? '?' : toUpper1252(sexText[0]);
  const int holder = findEntrantByBib(meet, bib, sex, editedIndex);
  if (holder < 0) return true;
  ctx.say(formatRuntime(ctx.text(ModelMsg::EntrantSameBib), meet.entrant(holder).name.c_str()),
          Buttons::Ok, Icon::Warning);
  return false;
}

bool checkNationalId(ProgramContext& ctx, const Meet& meet, std::string_view number,
                     std::string_view nation, int editedIndex) {
  if (meet.meetType == MeetType::Canada || meet.meetType == MeetType::Skateboard) return true;
  if (!nation.empty() && upper1252(nation) != "USA") return true;
  if (number.empty() || number == kPendingId || number == kUnknownId) return true;

  // A Yes to either question lets the number go on to the duplicate search.
  if (number.size() != kIdLength) {
    if (!askYesNo(ctx, ModelMsg::EntrantIdSevenDigits)) return false;
  } else {
    for (char c : number) {
      if (!isAsciiDigit(c) && !askYesNo(ctx, ModelMsg::EntrantIdOnlyDigits)) return false;
    }
  }

  for (int i = 0; i < meet.entrantCount(); ++i) {
    if (i == editedIndex || meet.entrant(i).nationalId != number) continue;
    ctx.say(formatRuntime(ctx.text(ModelMsg::EntrantSameId), meet.entrant(i).name.c_str()),
            Buttons::Ok, Icon::Warning);
    return false;
  }

  // Reached only once the number is unique; a failed check digit informs but still accepts.
  if (!nationalIdDigitOk(number)) {
    ctx.say(ModelMsg::EntrantIdCheckDigit, Buttons::Ok, Icon::Information);
  }
  return true;
}

bool nationalIdDigitOk(std::string_view number) {
  if (number.size() < kShortestCheckedId) return false;
  for (char c : number) {
    if (!isAsciiDigit(c)) return false;
  }
  int sum = 0;
  bool doubled = true;
  // Walks leftward from the digit before the check digit, doubling every second digit from there;
  // a doubled digit of 5 or more loses 9, so 6 counts as 3.
  for (std::size_t i = number.size() - 1; i-- > 0;) {
    int digit = number[i] - '0';
    if (doubled) digit = digit >= 5 ? digit * 2 - 9 : digit * 2;
    sum += digit;
    doubled = !doubled;
  }
  // Example "1234567": from the right 6→3, 5, 4→8, 3, 2→4, 1 sum to 24, which needs check digit 6,
  // so it fails; "1234566" passes.
  return (10 - sum % 10) % 10 == number.back() - '0';
}

}  // namespace velmora
