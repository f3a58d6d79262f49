/*
 * Builds the model's message table once, from the same definition list that numbers ModelMsg, so
 * names and rows stay aligned.
 */
#include "model/model_messages.h"

namespace velmora {

const MessageTable& messageTableOf(ModelMsg) {
  static const MessageTable table("model", {
#define VELMORA_MESSAGE(name, english, french) {#name, english, french},
#include "model/model_messages.def"
#undef VELMORA_MESSAGE
                                           });
  return table;
}

}  // namespace velmora
