#pragma once
// The block the first printed page of a report shows under its title lines:
// the event's officials, its course data and statistics rows, the moguls pace
// line and the signature blanks, as lines of text.

#include <string>
#include <vector>

#include "core/messages.h"
#include "model/meet_records.h"
#include "reports/print_settings.h"
#include "reports/report_text.h"

namespace velmora {

struct HeadingBlock {
  std::vector<std::string> officials;   // "label: name"
  std::vector<std::string> courseData;  // "label: value"
  std::vector<std::string> leftRows;    // statistics rows of the left side
  std::vector<std::string> rightRows;
  // Full-width lines under both columns; empty when absent.
  std::string pace;
  std::string signatures;

  // Printed side by side: officials and left statistics rows on the left,
  // course data and right statistics rows beside them.
  std::vector<std::string> leftColumn() const;
  std::vector<std::string> rightColumn() const;
  // The lines the block takes on the page.
  int rows() const;
  bool empty() const { return rows() == 0; }
};

// The block of event e for a report format, in the report language: the
// officials, course data, statistics rows and signatures for the formats 1A,
// 2 and 3A; the moguls pace line (when a pace is set) also for 3B and 4A.
// Empty for other formats and when e is not an event of the meet.
HeadingBlock headingBlockFor(const Meet& meet, int e, ReportFormat format, Language language);

// A file copy of a report carries what the printed page draws in the block:
// every official, course datum and statistics row, then the pace line, one
// plain line each.
void appendHeadingBlockLines(ReportText& text, const HeadingBlock& block);

}  // namespace velmora
