/*
 * Builds the "structure" message table once, on the first call, with each entry from
 * structure_messages.def giving a message name with its English and French texts.
 */
#include "structure/structure_messages.h"

namespace velmora {

const MessageTable& messageTableOf(StructureMsg) {
  static const MessageTable table("structure", {
#define VELMORA_MESSAGE(name, english, french) {#name, english, french},
#include "structure/structure_messages.def"
#undef VELMORA_MESSAGE
                                              });
  return table;
}

}  // namespace velmora
