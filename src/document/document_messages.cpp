/*
 * Builds the "document" table once from the definition file that also numbers DocumentMsg, which
 * keeps table order and enum values aligned.
 */
#include "document/document_messages.h"

namespace velmora {

const MessageTable& messageTableOf(DocumentMsg) {
  static const MessageTable table("document", {
#define VELMORA_MESSAGE(name, english, french) {#name, english, french},
#include "document/document_messages.def"
#undef VELMORA_MESSAGE
                                              });
  return table;
}

}  // namespace velmora
