/*
 * Builds the "app" message table once, on first use, from the same .def list that numbers AppMsg,
 * so entries and enum values line up.
 */
#include "app/app_messages.h"

namespace velmora {

const MessageTable& messageTableOf(AppMsg) {
  static const MessageTable table("app", {
#define VELMORA_MESSAGE(name, english, french) {#name, english, french},
#include "app/app_messages.def"
#undef VELMORA_MESSAGE
                                         });
  return table;
}

}  // namespace velmora
