#pragma once
// What pressing OK on an options page came to.

namespace velmora {

enum class PageOutcome {
  Accepted,   // the page's values are stored
  StaysOpen,  // a check refused them; nothing of the page was stored
};

}  // namespace velmora
