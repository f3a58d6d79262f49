#include "app/headless_pdf.h"

#include <cstdio>

namespace velmora {

int runHeadlessPdf(const QStringList&) {
  std::fputs("velmora: reports cannot be printed by this build\n", stderr);
  return 1;
}

}  // namespace velmora
