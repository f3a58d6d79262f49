/*
 * Runs the velmora-cli program through runCli and checks its exit code, standard output and
 * standard error for three registry commands. people looks one person up in a home folder of
 * people files. autoreg compares a meet's entrants with those files and can write the updated
 * meet. generate-people writes a seeded set of people files. In these tests every argument mistake
 * exits with 2, and a run that finds nothing or has no files exits with 1; prompts raised during a
 * run reach standard error as "message: ... [answer]" lines before the command's own error.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "document/meet_file.h"
#include "registry/people_file.h"
#include "support/cli_runner.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::fixturePath;
using velmora::testing::readFileBytes;
using velmora::testing::runCli;
using velmora::testing::TestWorld;

// tests/fixtures/people_home: ADAMS,Al (an official) and BAKER,Bo, two
// CLARK,Cy this year; ADAMS,Al again and EVANS,Ed last year (older layout);
// DUBÉ,Di in the Canadian list, written with its own byte for é.
const std::string kHome = fixturePath("people_home");

TEST(CliPeople, PrintsThePersonOneFieldALine) {
  // The name matches regardless of case and of the blank after the comma. ADAMS,Al is in both this
  // year's and last year's lists, and current=1 with this year's club shows that the current
  // record is the one printed.
  const auto adams = runCli({"people", kHome, "--name", "adams, al"});
  EXPECT_EQ(adams.exitCode, 0);
  EXPECT_EQ(adams.err, "");
  EXPECT_EQ(adams.out,
            "name=ADAMS,Al\nid=1234566\nfis=F1\nsex=M\nborn=2008-03\nclub=Stowe Mountain\n"
            "division=R\nnation=USA\ncurrent=1\nhalfpipe=10\nslopestyle=30\nbigair=20\n"
            "duals=40\n");

  // Lookup by number also reaches last year's older-layout list; current=0 marks that, and a birth
  // with only a year prints as 1999.
  const auto evans = runCli({"people", kHome, "--id", "7654320"});
  EXPECT_EQ(evans.out,
            "name=EVANS,Ed\nid=7654320\nfis=F7\nsex=M\nborn=1999\nclub=Hood\ndivision=P\n"
            "nation=USA\ncurrent=0\nhalfpipe=6\nslopestyle=7\nbigair=7\nduals=5\n");

  // The name is typed in UTF-8 while the Canadian list holds a single byte for the accented
  // letter, so the match goes through the code page. The output comes back in UTF-8, with an empty
  // fis and zero points.
  const auto dube = runCli({"people", kHome, "--name", "Dubé,Di"});
  EXPECT_EQ(dube.out,
            "name=DUBÉ,Di\nid=5555552\nfis=\nsex=F\nborn=2010-01\nclub=Québec\ndivision=QC\n"
            "nation=CAN\ncurrent=1\nhalfpipe=0\nslopestyle=0\nbigair=0\nduals=0\n");
}

TEST(CliPeople, NotFoundAndMistakes) {
  const auto nobody = runCli({"people", kHome, "--name", "NOBODY,No"});
  EXPECT_EQ(nobody.exitCode, 1);
  EXPECT_EQ(nobody.out, "");
  EXPECT_EQ(nobody.err, "velmora-cli: not found\n");
  // A number matches only as a whole, not as a prefix: 1234 does not find 1234566.
  EXPECT_EQ(runCli({"people", kHome, "--id", "1234"}).err, "velmora-cli: not found\n");

  // With no people file at all, the loader's warning is shown and answered with its default before
  // the lookup reports not found.
  const auto noFiles = runCli({"people", "/nowhere/velmora", "--id", "1"});
  EXPECT_EQ(noFiles.exitCode, 1);
  EXPECT_EQ(noFiles.err,
            "message: No names! Could not find people.txt or last year's people.txt in "
            "/nowhere/velmora [OK]\nvelmora-cli: not found\n");

  // Each of these exits with 2: giving neither --name nor --id, giving both, leaving out the
  // positional home folder, and passing an unknown option.
  EXPECT_EQ(runCli({"people", kHome}).exitCode, 2);
  EXPECT_EQ(runCli({"people", kHome, "--name", "A,B", "--id", "1"}).exitCode, 2);
  EXPECT_EQ(runCli({"people", "--id", "1"}).exitCode, 2);
  EXPECT_EQ(runCli({"people", kHome, "--id", "1", "--bogus"}).exitCode, 2);
}

// tests/fixtures/autoreg.vlm: SMITH,Sam with ADAMS,Al's number, BAKER,Bo
// without a number, CLARK,Cy without sex or birth. A DIV meet: the FIS
// columns are hidden.
const std::string kRows =
    " \tU \tADAMS,Al\t1234566\tM\t2008-03\t(SMITH,Sam)\t1234566\tM\t2008-03\n"
    " \tU \tBAKER,Bo\t2222222\tF\t2009\tBAKER,Bo\t()\tF\t2009\n"
    " \tU \tCLARK,Cy\t3333333\tM\t2007-11-02\tCLARK,Cy\t()\t(?)\t(0)\n"
    " \tU \tCLARK,Cy\t4444444\tM\t2006\tCLARK,Cy\t()\t(?)\t(0)\n"
    " \tC \tDUBÉ,Di\t5555552\tF\t2010-01\t\t\t\t\n"
    " \tU?\tEVANS,Ed\t7654320\tM\t1999\t\t\t\t\n";

TEST(CliAutoreg, PrintsTheRowsAsTheScreenShowsThem) {
  // Each row has a marking column, the list (U or C, with U? on the last-year person), then the
  // registry's name, number, sex and birth, then the matched entrant's. An entrant value in
  // parentheses differs from the registry or is missing: () for no number, (?) for no sex, (0) for
  // no birth. Both CLARK,Cy registry rows pair with the one entrant, and DUBÉ and EVANS have empty
  // entrant columns because no entrant matches them.
  const auto all = runCli({"autoreg", fixturePath("autoreg.vlm"), "--people", kHome});
  EXPECT_EQ(all.exitCode, 0);
  EXPECT_EQ(all.err, "");
  EXPECT_EQ(all.out, kRows);

  // The country filter ignores case and keeps only rows of the named list, so can leaves just the
  // one C row.
  const auto canada =
      runCli({"autoreg", fixturePath("autoreg.vlm"), "--people", kHome, "--country", "can"});
  EXPECT_EQ(canada.out, " \tC \tDUBÉ,Di\t5555552\tF\t2010-01\t\t\t\t\n");
  const auto us =
      runCli({"autoreg", fixturePath("autoreg.vlm"), "--people", kHome, "--country", "us"});
  // us keeps both the U and the U? rows, so the last-year person stays while the Canadian one
  // goes.
  EXPECT_THAT(us.out, ::testing::Not(::testing::HasSubstr("DUB")));
  EXPECT_THAT(us.out, ::testing::HasSubstr("EVANS"));
}

TEST(CliAutoreg, MarksFixesAndWritesTheAppliedMeet) {
  const std::string out = ::testing::TempDir() + "velmora-autoreg.vlm";
  std::filesystem::remove(out);
  // The marking option puts Mod in the first column of the four rows that differ. --apply with
  // --out writes the meet after those changes, and the change count is shown as a prompt.
  const auto run = runCli({"autoreg", fixturePath("autoreg.vlm"), "--people", kHome, "--mark-fixes",
                           "--apply", "--out", out});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "message: Found 4 changes [OK]\n");
  const std::string marked =
      "Mod\tU \tADAMS,Al\t1234566\tM\t2008-03\t(SMITH,Sam)\t1234566\tM\t2008-03\n"
      "Mod\tU \tBAKER,Bo\t2222222\tF\t2009\tBAKER,Bo\t()\tF\t2009\n"
      "Mod\tU \tCLARK,Cy\t3333333\tM\t2007-11-02\tCLARK,Cy\t()\t(?)\t(0)\n"
      "Mod\tU \tCLARK,Cy\t4444444\tM\t2006\tCLARK,Cy\t()\t(?)\t(0)\n"
      " \tC \tDUBÉ,Di\t5555552\tF\t2010-01\t\t\t\t\n"
      " \tU?\tEVANS,Ed\t7654320\tM\t1999\t\t\t\t\n";
  EXPECT_EQ(run.out, marked);

  TestWorld world;
  // Applying leaves three entrants: SMITH,Sam becomes ADAMS,Al with the registry's fis and club,
  // and a birth of 2008-03 gives birthMonth 3.
  ASSERT_TRUE(loadMeetFile(world.ctx, out, world.meet));
  ASSERT_EQ(world.meet.entrantCount(), 3);
  const Entrant& adams = world.meet.entrant(0);
  EXPECT_EQ(adams.name, "ADAMS,Al");
  EXPECT_EQ(adams.fisCode, "F1");
  EXPECT_EQ(adams.location, "Stowe Mountain");
  EXPECT_EQ(adams.birthMonth, 3);
  EXPECT_EQ(world.meet.entrant(1).nationalId, "2222222");
  EXPECT_EQ(world.meet.entrant(1).location, "Loon");
  // Both namesakes went into the one CLARK,Cy, the second last.
  const Entrant& clark = world.meet.entrant(2);
  // The two CLARK,Cy rows are applied in order, so the second one's number 4444444 and year 2006
  // win. Month 11 stays from the first one's 2007-11-02 because 2006 carries no month.
  EXPECT_EQ(clark.nationalId, "4444444");
  EXPECT_EQ(clark.fisCode, "F3");
  EXPECT_EQ(clark.sex, 'M');
  EXPECT_EQ(clark.birthYear, 2006);
  EXPECT_EQ(clark.birthMonth, 11);
  EXPECT_EQ(clark.location, "Gore");
  std::filesystem::remove(out);
}

TEST(CliAutoreg, RefusesMistakes) {
  const std::string meet = fixturePath("autoreg.vlm");
  // --people is required, fr is not an accepted country, and --apply and --out are only accepted
  // together.
  EXPECT_EQ(runCli({"autoreg", meet}).exitCode, 2);
  EXPECT_EQ(runCli({"autoreg", meet, "--people", kHome, "--country", "fr"}).exitCode, 2);
  EXPECT_EQ(runCli({"autoreg", meet, "--people", kHome, "--apply"}).exitCode, 2);
  EXPECT_EQ(runCli({"autoreg", meet, "--people", kHome, "--out", "x.vlm"}).exitCode, 2);
  // A people folder with no files is a run failure (exit 1), not an argument mistake, and prints
  // no rows.
  const auto noPeople = runCli({"autoreg", meet, "--people", "/nowhere/velmora"});
  EXPECT_EQ(noPeople.exitCode, 1);
  EXPECT_EQ(noPeople.out, "");
  EXPECT_THAT(noPeople.err,
              ::testing::HasSubstr("velmora-cli: no people files in /nowhere/velmora\n"));
}

TEST(CliGeneratePeople, WritesFourFilesThatLoadAndRepeatWithTheSeed) {
  const std::string home = ::testing::TempDir() + "velmora-generated-people";
  std::filesystem::remove_all(home);
  // The seed makes the output repeatable; asking for 40 people gives 40 records in the current
  // list and 8 in the Canadian one.
  const auto run = runCli({"generate-people", "--people", "40", "--seed", "7", "--out", home});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string people = readFileBytes(home + "/people.txt");
  // The second argument is true only for the Canadian file in this test.
  const PeopleFile us = readPeopleFile(people, false);
  EXPECT_EQ(us.layout, PeopleLayout::Current);
  EXPECT_EQ(us.records.size(), 40u);
  EXPECT_EQ(readPeopleFile(readFileBytes(home + "/people_LastYear.txt"), false).layout,
            PeopleLayout::Older);
  EXPECT_EQ(readPeopleFile(readFileBytes(home + "/people_CAN.txt"), true).records.size(), 8u);
  // The last-year Canadian file is only checked for being non-empty, not parsed.
  EXPECT_FALSE(readFileBytes(home + "/people_LastYear_CAN.txt").empty());

  const PeopleRecord& first = us.records.front();
  // The generated files form a home folder that the people command can read back.
  const auto found = runCli({"people", home, "--id", first.nationalId});
  EXPECT_EQ(found.exitCode, 0);
  EXPECT_THAT(found.out, ::testing::HasSubstr("\nid=" + first.nationalId + "\n"));

  const std::string again = home + "-again";
  runCli({"generate-people", "--people", "40", "--seed", "7", "--out", again});
  // The same count and seed reproduce people.txt byte for byte.
  EXPECT_EQ(readFileBytes(again + "/people.txt"), people);
  // Asking for zero people is an argument mistake.
  EXPECT_EQ(runCli({"generate-people", "--people", "0", "--seed", "7", "--out", again}).exitCode,
            2);
  std::filesystem::remove_all(home);
  std::filesystem::remove_all(again);
}

TEST(CliHelp, ListsTheRegistryCommands) {
  // The help text must list each registry command with its synopsis, indented by two blanks.
  const auto help = runCli({"--help"});
  EXPECT_THAT(help.out,
              ::testing::HasSubstr("  people HOMEDIR (--name \"SURNAME,Given\" | --id NUMBER)"));
  EXPECT_THAT(help.out, ::testing::HasSubstr("  autoreg MEET.vlm --people HOMEDIR"));
  EXPECT_THAT(help.out,
              ::testing::HasSubstr("  generate-people --people N --seed S --out HOMEDIR"));
}

}  // namespace
}  // namespace velmora
