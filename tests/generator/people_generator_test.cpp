/*
 * Tests GeneratePeopleFiles, which returns four people-file byte strings in kPeopleFileOrder. Each
 * is parsed with readPeopleFile, and the test checks record counts, layouts, name order,
 * officials, clubs cut to kClubLength and accented last names. All four are then loaded into the
 * NationalRegistry to check that some, but fewer than 400, people appear only in last year's
 * files. The same seed must reproduce the files, and zero people give an empty first file.
 */
#include "generator/people_generator.h"

#include <gtest/gtest.h>

#include "model/names.h"
#include "registry/national_registry.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::TestWorld;

TEST(GeneratePeopleFiles, ListsAsPublished) {
  PeopleGeneratorOptions options;
  options.people = 2000;
  options.seed = 11;
  const auto bytes = GeneratePeopleFiles(options);
  std::array<PeopleFile, 4> files;
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Each file is decoded with the canadianBytes flag that peopleFileInfo gives for its place in
    // kPeopleFileOrder.
    files[i] = readPeopleFile(bytes[i], peopleFileInfo(kPeopleFileOrder[i]).canadianBytes);
  }
  EXPECT_EQ(files[0].records.size(), 2000u);
  // With 2000 people, the third file holds 400 records.
  EXPECT_EQ(files[2].records.size(), 400u);
  EXPECT_EQ(files[0].layout, PeopleLayout::Current);
  EXPECT_EQ(files[1].layout, PeopleLayout::Older);
  EXPECT_EQ(files[2].layout, PeopleLayout::Current);
  EXPECT_EQ(files[3].layout, PeopleLayout::Older);

  int officials = 0;
  int cutClubs = 0;
  int accented = 0;
  for (std::size_t f = 0; f < files.size(); ++f) {
    SCOPED_TRACE(f);
    std::string previous;
    for (const PeopleRecord& record : files[f].records) {
      // In name order, so a load appends every line.
      const std::string key = foldAccents(normalizeName(record.lastName + "," + record.firstName));
      EXPECT_LE(previous, key);
      previous = key;
      officials += record.isOfficial() ? 1 : 0;
      cutClubs += record.club.size() == kClubLength ? 1 : 0;
      accented += record.lastName.find('\xE9') != std::string::npos ? 1 : 0;
    }
  }
  EXPECT_GT(officials, 0);
  EXPECT_GT(cutClubs, 0);
  // The Canadian bytes for é come back as é.
  EXPECT_GT(accented, 0);

  // Last year repeats most of this year's members.
  TestWorld world;
  NationalRegistry& registry = world.ctx.part<NationalRegistry>();
  for (std::size_t i = 0; i < bytes.size(); ++i)
    registry.addPeopleFile(kPeopleFileOrder[i], bytes[i]);
  registry.finishLoading();
  int lastYearOnly = 0;
  // currentYear is false for people found only in last year's files.
  for (const CUssaPerson* person : registry.people()) lastYearOnly += person->currentYear ? 0 : 1;
  EXPECT_GT(lastYearOnly, 0);
  EXPECT_LT(lastYearOnly, 400);
}

TEST(GeneratePeopleFiles, TheSeedDecides) {
  PeopleGeneratorOptions options;
  options.people = 30;
  options.seed = 5;
  const auto once = GeneratePeopleFiles(options);
  EXPECT_EQ(GeneratePeopleFiles(options), once);
  options.seed = 6;
  EXPECT_NE(GeneratePeopleFiles(options)[0], once[0]);
  options.people = 0;
  // Zero people give an empty first file.
  EXPECT_EQ(GeneratePeopleFiles(options)[0], "");
}

}  // namespace
}  // namespace velmora
