#include "reports/report_formatter.h"

#include "core/text_format.h"
#include "model/meet.h"
#include "reports/reports_messages.h"

namespace velmora {

std::optional<ReportText> formatReport(ProgramContext& ctx, Meet& meet,
                                       const ReportRequest& request) {
  if (meet.eventCount <= 0) {
    ctx.say(ReportsMsg::NoEvents, Buttons::Ok, Icon::Warning);
    return std::nullopt;
  }
  if (request.eventChoice == EventChoice::OneEvent &&
      findEventByCode(meet, request.eventCode) < 0) {
    ctx.say(formatRuntime(ctx.text(ReportsMsg::RequestNoSuchEvent), request.eventCode.c_str()),
            Buttons::Ok, Icon::Warning);
    return std::nullopt;
  }
  ReportText text;
  // A first cut: labels only; the other formats follow.
  for (const auto& entrant : meet.entrants) {
    text.emit(formatPrintf("%s\n Bib #%d\n\n\n\n", entrant->name.c_str(), entrant->bib));
  }
  return text;
}

}  // namespace velmora
