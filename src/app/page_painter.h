#pragma once
// Draws a laid-out page with QPainter on a printer, a PDF or the preview:
// every position of the plan is in twips from the top left corner of the
// printable area.

#include <QPainter>

#include "app/logo_images.h"
#include "reports/report_layout.h"

namespace velmora {

void paintPage(QPainter& painter, const PagePlan& plan, const ReportLayout& layout,
               const LogoImages& logos);

}  // namespace velmora
