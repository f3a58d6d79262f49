/*
 * Derives the print choices of the score screen's quick view from the remembered ones. It sets one
 * event and one sex, the run results format, the "Unofficial" title, and an order kept within the
 * quick view's list, with Draft and "Changes only?" following that order.
 */
#include "reports/quick_view.h"

#include <algorithm>

#include "reports/reports_messages.h"

namespace velmora {

void chooseQuickViewOrder(PrintSettings& settings, ReportOrder order) {
  // Clamping compares the enumerators' order: Alphabetical becomes Bib, and GroupScores, Club and
  // Seed become Scores.
  settings.order = std::clamp(order, ReportOrder::Bib, ReportOrder::Scores);
  const bool checking = settings.order != ReportOrder::Scores;
  settings.options[static_cast<int>(ReportFormat::RunResults)].first = checking;
  settings.draft = checking;
}

PrintSettings quickViewSettings(const PrintSettings& settings, int event, SexChoice sex,
                                Language reportLanguage) {
  PrintSettings preset = settings;
  preset.eventChoice = EventChoice::OneEvent;
  preset.event = event;
  preset.sex = sex;
  preset.format = ReportFormat::RunResults;
  preset.title = messageText(ReportsMsg::UnofficialTitle, reportLanguage);
  // Applied to the copy, so the remembered order, draft flag and run-results option stay
  // unchanged.
  chooseQuickViewOrder(preset, settings.order);
  return preset;
}

}  // namespace velmora
