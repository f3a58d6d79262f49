#pragma once
// The progress service of long operations (loading, saving, recalculating):
// a small window with a bar while the work runs, and a countdown on the status
// line ("Loading 987...") so progress shows even where the window is hidden.

#include <string_view>

namespace velmora {

class Prompter;

class ProgressReporter {
 public:
  // position runs from 0 to total - 1; the window closes at total - 1.
  void show(Prompter& out, int position, int total, std::string_view label,
            std::string_view idleStatus);

  bool windowOpen() const { return windowOpen_; }

 private:
  int lastStep_ = 0;
  int lastPercent_ = -1;
  bool windowOpen_ = false;
};

}  // namespace velmora
