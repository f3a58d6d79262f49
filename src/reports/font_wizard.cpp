#include "reports/font_wizard.h"

#include <algorithm>
#include <cmath>

#include "core/context.h"
#include "core/text_format.h"
#include "reports/page_metrics.h"
#include "reports/reports_messages.h"

namespace velmora {
namespace {

// Pitches are worked in whole tenths so that steps of 0.1 never drift.
constexpr int kDefaultTenths = 95;
constexpr int kMinTenths = 10;

int toTenths(double pitch) { return static_cast<int>(std::lround(pitch * 10)); }
double fromTenths(int tenths) { return tenths / 10.0; }

PageBreaks breaksAt(const FontWizardInput& input, int tenths) {
  return input.breaksAt(fromTenths(tenths));
}

// Longest printed line over all lines but the last two (the closing lines).
int longestBodyLine(const ReportText& text) {
  int longest = 0;
  for (int i = 0; i + 2 < text.lineCount(); ++i) {
    longest = std::max(longest, printedLength(text.line(i)));
  }
  return longest;
}

// The largest pitch, in tenths, at which the longest line fits the width
// with three characters to spare.
int widthTenths(const FontWizardInput& input) {
  const double charWidth = measureBody(input.metrics, kDefaultPitch).charWidth;
  if (charWidth <= 0) return kDefaultTenths;
  const long long perLine = static_cast<long long>(std::floor(input.printableWidth / charWidth));
  const long long longest = longestBodyLine(input.text);
  if (perLine - 3 >= longest) return kDefaultTenths;
  if (perLine - 3 <= 0) return kMinTenths;
  // floor(9.5 / (m / (d - 3)) x 10), in integers.
  return std::clamp(static_cast<int>(kDefaultTenths * (perLine - 3) / longest), kMinTenths,
                    kDefaultTenths);
}

bool askYes(ProgramContext& ctx, std::string text) {
  return ctx.say(std::move(text), Buttons::YesNo, Icon::Question) == Answer::Yes;
}

}  // namespace

double FontWizard(ProgramContext& ctx, const FontWizardInput& input) {
  const int width = widthTenths(input);
  const int lineCount = input.text.lineCount();
  const PageBreaks before = breaksAt(input, width);
  const int lines = before.headingLines + lineCount;
  const int perPage = std::max(before.linesPerPage, 1);
  if (lines <= 0) return fromTenths(width);

  // Only a last page filled to 75% or more, but not whole, is worth saving.
  const long long full = static_cast<long long>(lines / perPage) * perPage;
  if (full * 4 < static_cast<long long>(lines) * 3 || full >= lines) return fromTenths(width);

  const int pagesBefore = before.pageCount(lineCount);
  // Start from floor((p x f + 0.3) x 10 + 0.5) / 10, f = full / lines.
  const long long guess = (2LL * width * full + 7LL * lines) / (2LL * lines);
  int result = -1;
  int pagesAfter = pagesBefore;
  for (int q = std::min<long long>(width, guess); q >= kMinTenths; --q) {
    pagesAfter = breaksAt(input, q).pageCount(lineCount);
    if (pagesAfter < pagesBefore) {
      result = q;
      break;
    }
  }
  if (result < 0 || result == width || result == toTenths(input.lastPitch)) {
    return fromTenths(result < 0 ? width : result);
  }
  const std::string question = formatRuntime(ctx.text(ReportsMsg::FontWizardPages), pagesBefore,
                                             pagesAfter, fromTenths(width), fromTenths(result));
  return fromTenths(askYes(ctx, question) ? result : width);
}

double FontWizardSinglePage(ProgramContext& ctx, const FontWizardInput& input) {
  const int lines = input.text.lineCount();
  if (lines <= 99 && toTenths(input.lastPitch) == kDefaultTenths) return kDefaultPitch;

  // The lines above the column headings stay at the top of the one page.
  const int equals = input.text.findFirstStartingWith('=');
  const int above = std::max(equals - 1, 0);
  int result = kMinTenths;
  for (int q = kDefaultTenths; q >= kMinTenths; --q) {
    const FontMeasure measure = measureBody(input.metrics, fromTenths(q));
    const PageBreaks breaks = breaksAt(input, q);
    const int perColumn = breaks.linesPerPage - above - breaks.headingLines - 1;
    if (perColumn <= 0) continue;
    const int columns = 1 + (lines - breaks.headingLines - 3) / perColumn;
    if (columns * kFoldColumnChars * measure.charWidth <= input.printableWidth - kLeftMargin) {
      result = q;
      break;
    }
  }
  if (result == kDefaultTenths || result == toTenths(input.lastPitch) || input.quickView) {
    return fromTenths(result);
  }
  const std::string question =
      formatRuntime(ctx.text(ReportsMsg::FontWizardSinglePage), kDefaultPitch, fromTenths(result));
  return askYes(ctx, question) ? fromTenths(result) : kDefaultPitch;
}

double plainPitch(const PrintSettings& settings) {
  switch (settings.pitchMode) {
    case PitchMode::DefaultPitch: return kDefaultPitch;
    case PitchMode::SpecificPitch:
      return std::clamp(fromTenths(toTenths(settings.specificPitch)), kMinPitch, 72.0);
    case PitchMode::FontWizard: break;
  }
  return std::clamp(settings.lastPitch, kMinPitch, 72.0);
}

double choosePitch(ProgramContext& ctx, const PrintSettings& settings, const FontWizardInput& input,
                   std::optional<double> bracketPitch) {
  if (bracketPitch) return std::max(*bracketPitch, kMinPitch);
  // A quick view is glanced at during the run: it prints at the default pitch,
  // narrower only where its rows would not fit the page, and asks nothing.
  if (input.quickView && !settings.singlePageOutput()) return fromTenths(widthTenths(input));
  switch (settings.pitchMode) {
    case PitchMode::DefaultPitch: return kDefaultPitch;
    case PitchMode::SpecificPitch: return plainPitch(settings);
    case PitchMode::FontWizard: break;
  }
  if (settings.format == ReportFormat::FreestylePoints ||
      settings.format == ReportFormat::FreestylePointsList) {
    return kDefaultPitch;
  }
  return settings.singlePageOutput() ? FontWizardSinglePage(ctx, input) : FontWizard(ctx, input);
}

}  // namespace velmora
