/*
 * Builds the scoring message table once, on first use, from every entry of scoring_messages.def.
 */
#include "scoring/scoring_messages.h"

namespace velmora {

const MessageTable& messageTableOf(ScoringMsg) {
  static const MessageTable table("scoring", {
#define VELMORA_MESSAGE(name, english, french) {#name, english, french},
#include "scoring/scoring_messages.def"
#undef VELMORA_MESSAGE
                                             });
  return table;
}

}  // namespace velmora
