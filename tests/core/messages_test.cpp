#include "core/messages.h"

#include <gtest/gtest.h>

#include "core/text_format.h"

namespace velmora {
namespace {

TEST(MessageCatalog, EveryMessageHasAnEnglishAndAFrenchTextWithTheSameConversions) {
  ASSERT_GT(kMessageCount, 0u);
  for (std::size_t i = 0; i < kMessageCount; ++i) {
    const auto id = static_cast<MsgId>(i);
    const std::string& english = messageText(id, Language::English);
    const std::string& french = messageText(id, Language::French);
    EXPECT_FALSE(english.empty()) << messageName(id) << " has no English text";
    EXPECT_FALSE(french.empty()) << messageName(id) << " has no French text";
    EXPECT_EQ(printfConversions(english), printfConversions(french))
        << messageName(id) << ": the French text must take the same values";
  }
}

TEST(MessageCatalog, FrenchTextsAreWindows1252) {
  // The catalog is written in UTF-8 source; the model speaks Windows-1252.
  const std::string& text = messageText(MsgId::DisciplineKnockout, Language::French);
  EXPECT_EQ(text, "Sauts en parall\xE8le");
  EXPECT_EQ(messageText(MsgId::MaxEntrants, Language::English),
            "Maximum of 500 entrants reached. Aborting!");
}

TEST(TextFormat, ConversionsAreListedInOrder) {
  EXPECT_EQ(printfConversions("Judge %i exceeds %5.2f"), "if");
  EXPECT_EQ(printfConversions("100%% of %s"), "s");
  EXPECT_EQ(formatRuntime("Judge %i exceeds %5.2f", 3, 7.0), "Judge 3 exceeds  7.00");
}

}  // namespace
}  // namespace velmora
