#include "core/progress.h"

#include <algorithm>
#include <string>

#include "core/prompter.h"

namespace velmora {

void ProgressReporter::show(Prompter& out, int position, int total, std::string_view label,
                            std::string_view idleStatus) {
  if (total < 2) return;
  // Ten steps over the run; widened so a very large total cannot overflow.
  const long long raw = static_cast<long long>(position) * 10 / (total - 1);
  const int step = static_cast<int>(std::clamp(raw, 0LL, 10LL));
  const bool finished = position >= total - 1;

  if (total >= 3) {
    if (!finished) {
      if (!windowOpen_) {
        out.openProgressWindow(label);
        windowOpen_ = true;
        lastPercent_ = -1;
      }
      // Long reads call this once per line: the bar is only touched when it moves.
      if (step * 10 != lastPercent_) {
        out.setProgressPercent(step * 10);
        lastPercent_ = step * 10;
      }
    } else if (windowOpen_) {
      out.closeProgressWindow();
      windowOpen_ = false;
    }
  }

  if (finished) {
    out.setStatusText(idleStatus);
    lastStep_ = 0;
    return;
  }
  if (position <= 0) lastStep_ = 0;
  if (step > lastStep_) {
    static constexpr std::string_view kCountdown = "9876543210";
    std::string text(label);
    text += ' ';
    text += kCountdown.substr(0, static_cast<std::size_t>(step));
    out.setStatusText(text);
    lastStep_ = step;
  }
}

}  // namespace velmora
