#pragma once
// FontWizard: the body pitch that makes a report fit the paper, and the
// choice of pitch for a print job.

#include <functional>
#include <optional>

#include "reports/font_metrics.h"
#include "reports/page_metrics.h"
#include "reports/print_settings.h"
#include "reports/report_text.h"

namespace velmora {

class ProgramContext;

// The smallest pitch the layout ever chooses.
inline constexpr double kMinPitch = 1.0;

// Where the pages of the job break at a body pitch. The heading block's
// share of the first page depends on the pitch (a smaller title wraps
// differently, the logos are more lines high), so the page counts weighed
// here must come from the layout that prints the pages.
using PageBreaksAt = std::function<PageBreaks(double pitch)>;

struct FontWizardInput {
  const ReportText& text;
  const FontMetrics& metrics;
  double printableWidth = 11520;
  PageBreaksAt breaksAt;
  double lastPitch = kDefaultPitch;  // the pitch of the previous job
  bool quickView = false;            // the "Unofficial" view from the score screen
};

// Normal reports: narrows the pitch until the longest line fits the width,
// then offers a smaller pitch when that saves a last, mostly empty page (a
// Yes/No question through the context; No keeps the width pitch).
double FontWizard(ProgramContext& ctx, const FontWizardInput& input);

// "Single page output?": the pitch at which the folded columns fit the page
// width (a Yes/No question; No keeps 9.5).
double FontWizardSinglePage(ProgramContext& ctx, const FontWizardInput& input);

// The pitch of a job: the bracket drawing's own pitch when given; for a quick
// view 9.5, or the pitch at which its longest line fits the width, without a
// question; else by the Print Advanced pitch mode: only "FontWizard sets
// pitch" runs FontWizard, and never for the FreeStyle Points formats.
double choosePitch(ProgramContext& ctx, const PrintSettings& settings, const FontWizardInput& input,
                   std::optional<double> bracketPitch = {});

// The pitch a job prints with when FontWizard is not asked: the default, the
// specific pitch, or under FontWizard the pitch of the previous job.
double plainPitch(const PrintSettings& settings);

}  // namespace velmora
