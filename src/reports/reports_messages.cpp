/*
 * Builds the "reports" message table once, from the same definition file as the enum, so entries
 * follow enum order.
 */
#include "reports/reports_messages.h"

namespace velmora {

const MessageTable& messageTableOf(ReportsMsg) {
  static const MessageTable table("reports", {
#define VELMORA_MESSAGE(name, english, french) {#name, english, french},
#include "reports/reports_messages.def"
#undef VELMORA_MESSAGE
                                             });
  return table;
}

}  // namespace velmora
