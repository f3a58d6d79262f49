#pragma once
// Everything a print job of one report needs besides its text: the heading
// block of its event, the logos, the footer's file name.

#include <QString>
#include <string>

#include "app/logo_images.h"
#include "app/report_printer.h"
#include "core/context.h"
#include "model/meet_records.h"
#include "reports/report_request.h"

namespace velmora {

// `files` are the logo files of the settings; the meet's own logo files come
// first when it names them. `fileName` is the meet file for the footer
// (Windows-1252).
JobInput printJobFor(ProgramContext& ctx, const Meet& meet, const ReportRequest& request,
                     LogoFiles files, const std::string& fileName);

}  // namespace velmora
