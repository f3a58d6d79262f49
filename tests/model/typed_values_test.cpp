// The letters, texts and numbers by which files and screens name the typed
// values of the model.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "model/event_types.h"
#include "model/meet_codes.h"
#include "model/run_status.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

// Each rule set is checked both ways against the letter at the same index of ruleSetLetters, so
// the array and the string must keep the same order; a change to one without the other pairs the
// wrong letters.
TEST(TypedValues, RuleSetAndDisciplineLettersReadBack) {
  const RuleSet ruleSets[] = {RuleSet::Aerials, RuleSet::AcroSki,  RuleSet::Moguls,  RuleSet::Duals,
                              RuleSet::BigAir,  RuleSet::Halfpipe, RuleSet::Features};
  const std::string ruleSetLetters = "ASMDTHB";
  for (std::size_t i = 0; i < std::size(ruleSets); ++i) {
    SCOPED_TRACE(ruleSetLetters.substr(i, 1));
    EXPECT_EQ(ruleSetLetter(ruleSets[i]), ruleSetLetters[i]);
    // The check after this one adds 32, which turns an upper-case ASCII letter into its lower-case
    // form: 'A' (65) becomes 'a' (97), 'B' (66) becomes 'b' (98).
    EXPECT_EQ(ruleSetFromLetter(ruleSetLetters[i]), ruleSets[i]);
    // Section headers are read without regard to case.
    EXPECT_EQ(ruleSetFromLetter(static_cast<char>(ruleSetLetters[i] + 32)), ruleSets[i]);
  }
  // A letter outside the set, and the NUL character, give no rule set at all rather than a default
  // one.
  EXPECT_EQ(ruleSetFromLetter('X'), std::nullopt);
  EXPECT_EQ(ruleSetFromLetter('\0'), std::nullopt);

  const Discipline disciplines[] = {
      Discipline::Aerials, Discipline::TableTop, Discipline::Knockout,   Discipline::Moguls,
      Discipline::Duals,   Discipline::HalfPipe, Discipline::Slopestyle, Discipline::BigAir,
      Discipline::Other,   Discipline::None};
  // Ten letters, paired index by index with the disciplines above, so None is written as 'X' and
  // Other as 'O'.
  const std::string disciplineLetters = "ATKMDHSBOX";
  for (std::size_t i = 0; i < std::size(disciplines); ++i) {
    SCOPED_TRACE(disciplineLetters.substr(i, 1));
    EXPECT_EQ(disciplineLetter(disciplines[i]), disciplineLetters[i]);
    // Only the upper-case letters are tried in this loop; the 't' check below shows that
    // discipline letters, unlike rule set letters, are not case-folded.
    EXPECT_EQ(disciplineFromLetter(disciplineLetters[i]), disciplines[i]);
  }
  // The userEvent letter is read as written.
  EXPECT_EQ(disciplineFromLetter('t'), std::nullopt);
  // A rule set's default discipline need not share its name: Moguls gives Duals and Features gives
  // HalfPipe.
  EXPECT_EQ(ruleSetDefaultDiscipline(RuleSet::Moguls), Discipline::Duals);
  EXPECT_EQ(ruleSetDefaultDiscipline(RuleSet::Features), Discipline::HalfPipe);
}

// Numbers read from a file are brought into range rather than refused: -3 takes GreatestRunWins
// and 9 takes BestTwoJumps, whose own number is 3.
TEST(TypedValues, ElimModesOutsideTheFileRangeTakeTheNearest) {
  struct Row {
    const char* name;
    int number;
    ElimMode mode;
  };
  const Row rows[] = {{"below", -3, ElimMode::GreatestRunWins},
                      {"second run", 1, ElimMode::SecondRunWins},
                      {"phases", 2, ElimMode::LastRunWins},
                      {"above", 9, ElimMode::BestTwoJumps}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(elimModeFromNumber(row.number), row.mode);
  }
  EXPECT_EQ(elimModeNumber(ElimMode::BestTwoJumps), 3);
}

// Meet type letters are read in upper case only, so 'a' and the unknown 'Q' give no type; for each
// letter that does read, the letter must come back from meetTypeLetter and firstMeetCodeOf must
// give the listed code.
TEST(TypedValues, MeetTypesAndTheUsRules) {
  struct Row {
    char letter;
    std::optional<MeetType> type;
    // Read only for rows that have a type, as the branch in the loop shows.
    int firstCode;
  };
  const Row rows[] = {{'A', MeetType::Ussa, kCodeDIV},  {'B', MeetType::Eqs, kCodeEQS},
                      {'R', MeetType::Rocky, kCodeROC}, {'C', MeetType::Canada, kCodeCAN},
                      {'N', MeetType::Fis, kCodeNAT},   {'S', MeetType::Skateboard, kCodeSKB},
                      {'a', std::nullopt, kCodeDIV},    {'Q', std::nullopt, kCodeDIV}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(1, row.letter));
    EXPECT_EQ(meetTypeFromLetter(row.letter), row.type);
    if (row.type) {
      EXPECT_EQ(meetTypeLetter(*row.type), row.letter);
      EXPECT_EQ(firstMeetCodeOf(*row.type), row.firstCode);
    }
  }

  struct UsRow {
    int code;
    bool usRules;
  };
  // By these rows, the DIV, REV, EQS and ROC codes follow US rules while CAN, NAT and SKB do not.
  const UsRow usRows[] = {{kCodeDIV, true},  {kCodeREV, true},  {kCodeEQS, true}, {kCodeROC, true},
                          {kCodeCAN, false}, {kCodeNAT, false}, {kCodeSKB, false}};
  // One world serves every row, since setMeetCode replaces the meet's code before each
  // followsUsRules call.
  TestWorld world;
  for (const UsRow& row : usRows) {
    SCOPED_TRACE(std::string(meetCodeInfo(row.code).code));
    setMeetCode(world.meet, row.code);
    EXPECT_EQ(followsUsRules(world.meet), row.usRules);
  }
}

TEST(TypedValues, StatusTextsAndTheStatusAScoreCarries) {
  struct TextRow {
    RunStatus status;
    const char* text;
  };
  const TextRow texts[] = {{RunStatus::Ok, "OKK"},
                           {RunStatus::Dns, "DNS"},
                           {RunStatus::Dnf, "DNF"},
                           {RunStatus::Dsq, "DSQ"},
                           {RunStatus::NoShow, "NOS"}};
  for (const TextRow& row : texts) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(statusText(row.status), row.text);
    EXPECT_EQ(statusFromText(row.text), row.status);
  }
  // Text matching is exact: lower case is refused, and so is a two-letter prefix of a status.
  EXPECT_EQ(statusFromText("dns"), std::nullopt);
  EXPECT_EQ(statusFromText("DN"), std::nullopt);

  struct ScoreRow {
    const char* name;
    double value;
    std::optional<RunStatus> status;
  };
  // Each status sits on a band around a negative number: -0.5 and -1 both read DNS while -0.49
  // reads nothing, -1.9975 still reads DNF despite its fraction, -4.49 is still NoShow and -4.5
  // lies past every status. NaN reads as no status.
  const ScoreRow scores[] = {
      {"a result", 12.5, std::nullopt},
      {"zero", 0, std::nullopt},
      {"just below zero", -0.49, std::nullopt},
      {"DNS", -1, RunStatus::Dns},
      {"DNS at its lower edge", -0.5, RunStatus::Dns},
      {"DNF with a qualifier fraction", -2 + 0.0025, RunStatus::Dnf},
      {"DSQ", -3, RunStatus::Dsq},
      {"no show", -4.49, RunStatus::NoShow},
      {"below every status", -4.5, std::nullopt},
      {"not a number", NAN, std::nullopt},
  };
  for (const ScoreRow& row : scores) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(statusCarriedBy(row.value), row.status);
  }
  // statusScore gives the number a status is stored as; -3 is the value the DSQ row above reads
  // back as Dsq.
  EXPECT_EQ(statusScore(RunStatus::Dsq), -3.0);
}

}  // namespace
}  // namespace velmora
