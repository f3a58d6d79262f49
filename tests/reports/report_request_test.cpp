/*
 * Checks the report command-line options. parseReportOptions turns an argument list and a fallback
 * language into a ReportRequest, plus the arguments it did not recognise, or into an error message
 * in that language. reportOptionsFor goes the other way, and the format and order codes map to
 * enum values and back. requestFromSettings builds a request from PrintSettings, where a format's
 * second tick can become the text-only flag.
 */
#include "reports/report_request.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Args = std::vector<std::string>;

// Every known option appears once, mixed with a positional file name and two unknown options.
// --draft, --option1, --option2 and --text-only take no value; the others take the next argument.
TEST(ReportOptions, ReadsEveryOptionAndLeavesTheRest) {
  // English is only the fallback, so the French language checked below can only come from --lang
  // fr.
  const ReportOptionsParse parse = parseReportOptions(
      {"meet.vlm", "--format", "3A",      "--order", "scores",    "--event",   "M2",
       "--run",    "2",        "--sex",   "F",       "--heat",    "3",         "--lang",
       "fr",       "--draft",  "--title", "Épreuve", "--option1", "--option2", "--formulas",
       "multi",    "--seeded-group-order", "FMFM", "--gender-order", "MF", "--text-only",
       "--type",   "txt",      "--out",   "-"},
      Language::English);
  ASSERT_TRUE(parse.ok()) << parse.error;
  const ReportRequest& r = parse.request;
  EXPECT_EQ(r.format, ReportFormat::EventDetailed);
  EXPECT_EQ(r.order, ReportOrder::Scores);
  EXPECT_EQ(r.eventChoice, EventChoice::OneEvent);
  EXPECT_EQ(r.eventCode, "M2");
  // --run 2 is stored as 1, so the option counts runs from one and the field counts from zero.
  EXPECT_EQ(r.run, 1);
  EXPECT_EQ(r.sex, SexChoice::Female);
  EXPECT_EQ(r.heat, 3);
  EXPECT_EQ(r.language, Language::French);
  EXPECT_TRUE(r.draft);
  // The expected title is the single-byte Windows-1252 form of the accented argument.
  EXPECT_EQ(r.title, "\xC9preuve");  // Windows-1252
  EXPECT_TRUE(r.option1);
  EXPECT_TRUE(r.option2);
  EXPECT_EQ(r.formulas, FormulaDisplay::MultiLine);
  EXPECT_EQ(r.seededGroupOrder, SeededGroupOrder::FMFM);
  EXPECT_EQ(r.genderOrder, GenderOrder::MF);
  EXPECT_TRUE(r.textOnly);
  // Unknown options stay paired with their values and in their original order, after the
  // positional file name.
  EXPECT_EQ(parse.rest, (Args{"meet.vlm", "--type", "txt", "--out", "-"}));
}

TEST(ReportOptions, EveryFormatAndOrderCodeMapsBothWays) {
  // Each code must parse and print back to the same text. ASSERT stops on a code that fails to
  // parse before it is dereferenced.
  for (std::string_view code : {"1A", "1B", "2", "3A", "3B", "4A", "4B", "points", "labels"}) {
    SCOPED_TRACE(code);
    const auto format = reportFormatFromCode(code);
    ASSERT_TRUE(format);
    EXPECT_EQ(reportFormatCode(*format), code);
  }
  // Round trips alone would pass with any one-to-one mapping, so two codes are also pinned to
  // their enum values.
  EXPECT_EQ(reportFormatFromCode("points"), ReportFormat::FreestylePoints);
  EXPECT_EQ(reportFormatFromCode("4B"), ReportFormat::MultiCombined);
  for (std::string_view code : {"alpha", "bib", "runorder", "scores", "group", "club", "seed"}) {
    SCOPED_TRACE(code);
    const auto order = reportOrderFromCode(code);
    ASSERT_TRUE(order);
    EXPECT_EQ(reportOrderCode(*order), code);
  }
  EXPECT_EQ(reportOrderFromCode("seed"), ReportOrder::Seed);
}

TEST(ReportOptions, RegisteredAndEveryoneAreNotEventCodes) {
  // The base ends in a bare --event, so each case appends only the value under test.
  const Args base{"--format", "1A", "--order", "bib", "--event"};
  Args registered = base;
  registered.push_back("registered");
  EXPECT_EQ(parseReportOptions(registered, Language::English).request.eventChoice,
            EventChoice::Registered);
  Args everyone = base;
  everyone.push_back("everyone");
  EXPECT_EQ(parseReportOptions(everyone, Language::English).request.eventChoice,
            EventChoice::Everyone);
}

TEST(ReportOptions, BadOptionsSayWhy) {
  struct Row {
    const char* name;
    Args args;
    Language language;
    std::string error;
  };
  // This is a complete set of required options, so each row built with `with` fails only on the
  // option it appends.
  const Args ok{"--format", "2", "--order", "bib", "--event", "A"};
  auto with = [&](Args extra) {
    Args args = ok;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
  // Rejected values include lower case, a sign, zero, 11, and group or gender orders of the wrong
  // length or letters. Each message quotes the value and names the option.
  const std::vector<Row> rows = {
      {"unknown format",
       {"--format", "5", "--order", "bib", "--event", "A"},
       Language::English,
       "Bad value \"5\" for --format"},
      {"run zero", with({"--run", "0"}), Language::English, "Bad value \"0\" for --run"},
      {"run past the slots", with({"--run", "11"}), Language::English,
       "Bad value \"11\" for --run"},
      {"signed heat", with({"--heat", "-1"}), Language::English, "Bad value \"-1\" for --heat"},
      {"sex in lower case", with({"--sex", "f"}), Language::English, "Bad value \"f\" for --sex"},
      {"group order in lower case", with({"--seeded-group-order", "ffmm"}), Language::English,
       "Bad value \"ffmm\" for --seeded-group-order"},
      {"group order of three", with({"--seeded-group-order", "FFM"}), Language::English,
       "Bad value \"FFM\" for --seeded-group-order"},
      {"gender order", with({"--gender-order", "FF"}), Language::English,
       "Bad value \"FF\" for --gender-order"},
      {"value missing at the end", with({"--title"}), Language::English,
       "Option --title needs a value"},
      {"no order",
       {"--format", "2", "--event", "A"},
       Language::English,
       "Option --order is required"},
      {"in French",
       {"--format", "2", "--event", "A"},
       Language::French,
       "L'option --order est obligatoire"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The error comes in the language passed here, since none of these argument lists has --lang.
    const ReportOptionsParse parse = parseReportOptions(row.args, row.language);
    EXPECT_FALSE(parse.ok());
    EXPECT_EQ(parse.error, row.error);
  }
}

TEST(ReportOptions, ARequestComesBackFromItsOwnOptions) {
  ReportRequest request;
  request.format = ReportFormat::Labels;
  request.order = ReportOrder::Club;
  request.eventCode = "A2";
  request.run = 8;
  request.sex = SexChoice::Male;
  request.heat = 2;
  request.language = Language::French;
  request.draft = true;
  // A high Windows-1252 byte and an ampersand must both survive the trip out to arguments and
  // back.
  request.title =
      "Qu\xE9"
      "bec & co";
  request.option2 = true;
  request.formulas = FormulaDisplay::OneLine;
  request.fisOnly = true;
  request.seededGroupOrder = SeededGroupOrder::MMFF;
  request.genderOrder = GenderOrder::MF;
  request.textOnly = true;
  // Every field written by reportOptionsFor must be an option the parser knows; any unknown one
  // would land in rest and fail the empty check below.
  const ReportOptionsParse parse = parseReportOptions(reportOptionsFor(request), Language::English);
  ASSERT_TRUE(parse.ok()) << parse.error;
  const ReportRequest& back = parse.request;
  EXPECT_EQ(back.format, request.format);
  EXPECT_EQ(back.order, request.order);
  EXPECT_EQ(back.eventCode, request.eventCode);
  EXPECT_EQ(back.run, request.run);
  EXPECT_EQ(back.sex, request.sex);
  EXPECT_EQ(back.heat, request.heat);
  EXPECT_EQ(back.language, request.language);
  EXPECT_EQ(back.draft, request.draft);
  EXPECT_EQ(back.title, request.title);
  // option1 is left at its default, so an unset flag must also come back unset.
  EXPECT_EQ(back.option1, request.option1);
  EXPECT_EQ(back.option2, request.option2);
  EXPECT_EQ(back.formulas, request.formulas);
  EXPECT_EQ(back.fisOnly, request.fisOnly);
  EXPECT_EQ(back.seededGroupOrder, request.seededGroupOrder);
  EXPECT_EQ(back.genderOrder, request.genderOrder);
  EXPECT_EQ(back.textOnly, request.textOnly);
  EXPECT_TRUE(parse.rest.empty());
}

// The second tick reads "Text-only Output?" under the entrant list and the
// detailed event results only.
TEST(ReportOptions, TheSecondTickIsTextOnlyForTheFormatsThatOfferIt) {
  const struct {
    ReportFormat format;
    bool textOnly;
  } rows[] = {{ReportFormat::Entrants, true},
              {ReportFormat::EventDetailed, true},
              {ReportFormat::RunResults, false},
              {ReportFormat::MultiFinals, false}};
  for (const auto& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.format));
    PrintSettings settings;
    settings.format = row.format;
    // formatOptions() must return something assignable, so this sets the second tick that
    // requestFromSettings reads.
    settings.formatOptions().second = true;
    // Only the entrant list and the detailed event results turn the tick into textOnly; for the
    // other two formats it stays false.
    EXPECT_EQ(requestFromSettings(settings, "D", 0).textOnly, row.textOnly);
    settings.formatOptions().second = false;
    EXPECT_FALSE(requestFromSettings(settings, "D", 0).textOnly);
  }
}

}  // namespace
}  // namespace velmora
