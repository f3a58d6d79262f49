#include "app/report_source.h"

namespace velmora {

bool reportsReady() { return false; }

bool reportTextFor(ProgramContext&, Meet&, PrintSettings&, ReportText& text) {
  text.clear();
  return false;
}

}  // namespace velmora
