/*
 * Builds the registry's message table from the same list that numbers the RegistryMsg values, so
 * each value indexes its own entry.
 */
#include "registry/registry_messages.h"

namespace velmora {

const MessageTable& messageTableOf(RegistryMsg) {
  // A function-local static, so the table is built on the first call and shared by every later
  // one.
  static const MessageTable table("registry", {
#define VELMORA_MESSAGE(name, english, french) {#name, english, french},
#include "registry/registry_messages.def"
#undef VELMORA_MESSAGE
                                              });
  return table;
}

}  // namespace velmora
