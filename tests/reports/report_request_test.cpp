#include "reports/report_request.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using Args = std::vector<std::string>;

TEST(ReportOptions, ReadsEveryOptionAndLeavesTheRest) {
  const ReportOptionsParse parse = parseReportOptions(
      {"meet.vlm", "--format", "3A",      "--order", "scores",    "--event",   "M2",
       "--run",    "2",        "--sex",   "F",       "--heat",    "3",         "--lang",
       "fr",       "--draft",  "--title", "Épreuve", "--option1", "--option2", "--formulas",
       "multi",    "--type",   "txt",     "--out",   "-"},
      Language::English);
  ASSERT_TRUE(parse.ok()) << parse.error;
  const ReportRequest& r = parse.request;
  EXPECT_EQ(r.format, ReportFormat::EventDetailed);
  EXPECT_EQ(r.order, ReportOrder::Scores);
  EXPECT_EQ(r.eventChoice, EventChoice::OneEvent);
  EXPECT_EQ(r.eventCode, "M2");
  EXPECT_EQ(r.run, 1);
  EXPECT_EQ(r.sex, SexChoice::Female);
  EXPECT_EQ(r.heat, 3);
  EXPECT_EQ(r.language, Language::French);
  EXPECT_TRUE(r.draft);
  EXPECT_EQ(r.title, "\xC9preuve");  // Windows-1252
  EXPECT_TRUE(r.option1);
  EXPECT_TRUE(r.option2);
  EXPECT_EQ(r.formulas, FormulaDisplay::MultiLine);
  EXPECT_EQ(parse.rest, (Args{"meet.vlm", "--type", "txt", "--out", "-"}));
}

TEST(ReportOptions, EveryFormatAndOrderCodeMapsBothWays) {
  for (std::string_view code : {"1A", "1B", "2", "3A", "3B", "4A", "4B", "points", "labels"}) {
    SCOPED_TRACE(code);
    const auto format = reportFormatFromCode(code);
    ASSERT_TRUE(format);
    EXPECT_EQ(reportFormatCode(*format), code);
  }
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
  const Args ok{"--format", "2", "--order", "bib", "--event", "A"};
  auto with = [&](Args extra) {
    Args args = ok;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
  };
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
    const ReportOptionsParse parse = parseReportOptions(row.args, row.language);
    EXPECT_FALSE(parse.ok());
    EXPECT_EQ(parse.error, row.error);
  }
}

}  // namespace
}  // namespace velmora
