/*
 * Checks the message catalog of every layer. Each entry needs English and French text with the
 * same printf conversions, the texts come out in Windows-1252, and a message is looked up through
 * its layer's enum. printfConversions and formatRuntime from text_format are tested alongside.
 */
#include "core/messages.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/text_format.h"
#include "document/document_messages.h"
#include "interchange/interchange_messages.h"
#include "model/model_messages.h"
#include "registry/registry_messages.h"
#include "reports/reports_messages.h"
#include "scoring/scoring_messages.h"
#include "structure/structure_messages.h"

namespace velmora {
namespace {

// Every layer's table; a layer that adds messages adds its table here.
std::vector<const MessageTable*> everyLayer() {
  return {&messageTableOf(CoreMsg{}),      &messageTableOf(ModelMsg{}),
          &messageTableOf(ScoringMsg{}),   &messageTableOf(RegistryMsg{}),
          &messageTableOf(StructureMsg{}), &messageTableOf(DocumentMsg{}),
          &messageTableOf(ReportsMsg{}),   &messageTableOf(InterchangeMsg{})};
}

TEST(MessageCatalog, EveryMessageHasAnEnglishAndAFrenchTextWithTheSameConversions) {
  for (const MessageTable* table : everyLayer()) {
    // A failure names the layer being checked.
    SCOPED_TRACE(table->layer());
    ASSERT_GT(table->size(), 0u);
    for (std::size_t i = 0; i < table->size(); ++i) {
      const Message message(*table, i);
      const std::string& english = messageText(message, Language::English);
      const std::string& french = messageText(message, Language::French);
      EXPECT_FALSE(english.empty()) << message.name() << " has no English text";
      EXPECT_FALSE(french.empty()) << message.name() << " has no French text";
      // Comparing the conversion letters in order catches a French text whose values differ in
      // type or order from the English one, which formatRuntime would otherwise fill wrongly.
      EXPECT_EQ(printfConversions(english), printfConversions(french))
          << message.name() << ": the French text must take the same values";
    }
  }
}

TEST(MessageCatalog, AMessageIsFoundByItsLayersNameAndTextsAreWindows1252) {
  // The catalog is written in UTF-8 source; the model speaks Windows-1252.
  EXPECT_EQ(messageText(ModelMsg::DisciplineKnockout, Language::French), "Sauts en parall\xE8le");
  EXPECT_EQ(messageText(ModelMsg::MaxEntrants, Language::English),
            "Maximum of 500 entrants reached. Aborting!");
  EXPECT_EQ(messageName(DocumentMsg::FileNoData), "FileNoData");
  EXPECT_EQ(messageText(CoreMsg::StatusIdle, Language::English), "For Help, press F1");
}

TEST(TextFormat, ConversionsAreListedInOrder) {
  EXPECT_EQ(printfConversions("Judge %i exceeds %5.2f"), "if");
  // %% is a literal percent sign and adds no conversion.
  EXPECT_EQ(printfConversions("100%% of %s"), "s");
  // %5.2f pads 7.00 to five characters, so two blanks follow "exceeds": the literal one and the
  // padding.
  EXPECT_EQ(formatRuntime("Judge %i exceeds %5.2f", 3, 7.0), "Judge 3 exceeds  7.00");
}

}  // namespace
}  // namespace velmora
