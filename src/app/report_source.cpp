/*
 * Turns the remembered print settings into a report request and back, and fills a report text from
 * the formatter. requestFor and takeRequest map between PrintSettings and ReportRequest in
 * opposite directions, with the event carried as its code rather than its index.
 */
#include "app/report_source.h"

#include <algorithm>
#include <optional>

#include "model/meet.h"
#include "reports/report_formatter.h"

namespace velmora {

bool reportsReady() { return true; }

ReportRequest requestFor(const Meet& meet, const PrintSettings& settings) {
  const int e = settings.event;
  // An event index outside the meet gives an empty code.
  const std::string code =
      e >= 0 && e < meet.eventCount ? meet.events[static_cast<std::size_t>(e)].code : std::string();
  return requestFromSettings(settings, code, meet.currentRun);
}

bool reportTextFor(ProgramContext& ctx, Meet& meet, const ReportRequest& request,
                   ReportText& text) {
  std::optional<ReportText> formatted = formatReport(ctx, meet, request);
  if (!formatted) return false;
  // On failure the text keeps what it held.
  text = std::move(*formatted);
  return true;
}

}  // namespace velmora

namespace velmora {

void takeRequest(PrintSettings& settings, const Meet& meet, const ReportRequest& request) {
  settings.format = request.format;
  settings.order = request.order;
  settings.eventChoice = request.eventChoice;
  if (request.eventChoice == EventChoice::OneEvent) {
    // A negative result from findEventByCode is raised to 0, the first event.
    settings.event = std::max(0, findEventByCode(meet, request.eventCode));
  }
  settings.sex = request.sex;
  settings.heat = request.heat;
  // A request without a language keeps the remembered one.
  if (request.language) settings.language = request.language;
  settings.draft = request.draft;
  settings.title = request.title;
  settings.formatOptions().first = request.option1;
  settings.formatOptions().second = request.option2;
  settings.formulas = request.formulas;
  settings.mogulAirs = request.mogulAirs;
}

}  // namespace velmora
