#include "core/tips_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// The tips met by asking again and again from the start, `count` times.
std::vector<std::string> tipsInTurn(std::string_view bytes, int count) {
  std::vector<std::string> seen;
  std::size_t position = 0;
  for (int i = 0; i < count; ++i) {
    const std::optional<NextTip> tip = nextTip(bytes, position);
    if (!tip) break;
    seen.push_back(tip->text);
    position = tip->next;
  }
  return seen;
}

TEST(TipsFile, CommentsBlankAndIndentedLinesAreSkippedAndTheEndWrapsToTheStart) {
  const std::string file =
      "; tips of the day\r\n"
      "First tip\r\n"
      "\r\n"
      "\tindented note\r\n"
      " blank-led note\r\n"
      "Second tip\n"
      "Third tip without a line end";
  EXPECT_EQ(tipsInTurn(file, 5),
            (std::vector<std::string>{"First tip", "Second tip", "Third tip without a line end",
                                      "First tip", "Second tip"}));
}

TEST(TipsFile, APositionPastTheEndStartsAgainAndAFileWithoutTipsGivesNone) {
  EXPECT_EQ(nextTip("Only tip\n", 500)->text, "Only tip");
  EXPECT_FALSE(nextTip("", 0));
  EXPECT_FALSE(nextTip("; nothing\n\n  \n", 3));
  // Inside a line the search goes on at the next line, and comes round to
  // the line it started in last.
  EXPECT_EQ(nextTip("First tip\nSecond tip\n", 3)->text, "Second tip");
  EXPECT_EQ(nextTip("Only tip\n; note\n", 3)->text, "Only tip");
}

TEST(TipsFile, ALongLineIsCutAndTheNextTipFollowsIt) {
  const std::string file = std::string(1500, 'x') + "\nShort\n";
  const std::optional<NextTip> first = nextTip(file, 0);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->text.size(), kMaxTipLength);
  EXPECT_EQ(nextTip(file, first->next)->text, "Short");
}

}  // namespace
}  // namespace velmora
