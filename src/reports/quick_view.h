#pragma once
// The unofficial run results that the score screen's quick view previews:
// the print choices it starts from, and the orders it allows.

#include "core/messages.h"
#include "reports/print_settings.h"

namespace velmora {

// The orders a quick view offers, in the order of its list: the unofficial
// run results are by bib, in run order or by score.
inline constexpr ReportOrder kQuickViewOrders[] = {ReportOrder::Bib, ReportOrder::Runorder,
                                                   ReportOrder::Scores};

// The order chosen for a quick view, kept within Bib..Scores. Away from the
// scores the view is a check sheet: "Changes only?" and Draft go on; by
// score it is the run posting, with neither.
void chooseQuickViewOrder(PrintSettings& settings, ReportOrder order);

// The print choices of a quick view of `event` for `sex`: run results with
// the title "Unofficial" in the report language, the remembered order kept
// within the quick view's orders and Draft as that order wants. The run is
// the meet's current run, as for every report; the pitch is the job's
// (see choosePitch).
PrintSettings quickViewSettings(const PrintSettings& settings, int event, SexChoice sex,
                                Language reportLanguage);

}  // namespace velmora
