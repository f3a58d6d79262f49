/*
 * Builds the interchange message table once, from the definition list the enum comes from, so
 * names and texts line up.
 */
#include "interchange/interchange_messages.h"

namespace velmora {

const MessageTable& messageTableOf(InterchangeMsg) {
  static const MessageTable table("interchange", {
#define VELMORA_MESSAGE(name, english, french) {#name, english, french},
#include "interchange/interchange_messages.def"
#undef VELMORA_MESSAGE
                                                 });
  return table;
}

}  // namespace velmora
