#pragma once
// Fixed places on a printed page and the count of lines a page holds. All
// lengths are twips, y measured downward from the top of the printable area.

namespace velmora {

inline constexpr double kTwipsPerInch = 1440;
inline constexpr double kLeftMargin = 270;
inline constexpr double kFirstLineTop = 1080;
// Centred lines are centred on the printable width and the page number ends
// at its right edge (5760 and 11520 on portrait letter paper); the bottom
// logo is never wider than this.
inline constexpr double kBottomLogoMaxWidth = 11520;
inline constexpr double kRunningHeadingX = 720;
inline constexpr double kReservedHeight = 2520;  // of the printable area, not for body lines
inline constexpr double kFooterRise = 360;       // footer line above the usable bottom
inline constexpr double kFooterFileX = 200;
inline constexpr double kMaxBottomMarginInches = 6;
// The bottom margin a job gets when none is set but a bottom logo is printed.
inline constexpr double kLogoBottomMarginInches = 0.375;
// The fold width of single-page output: one entrant-list row.
inline constexpr int kFoldColumnChars = 29;

// The printable area of the printer's page.
struct PrinterPage {
  double printableWidth = 11520;   // 8 inches: letter paper less quarter-inch margins
  double printableHeight = 15120;  // 10.5 inches
};

// The bottom margin of a job in inches: the setting (0 to 6), or 0.375 inch
// when none is set and a bottom logo is printed on a report that is not a
// draft.
double jobBottomMargin(double settingInches, bool draft, bool logosOn, bool bottomLogo);

// The bottom of the printable area raised by the bottom margin.
double usableBottom(const PrinterPage& page, double bottomMarginInches);

// floor((usable bottom - 2520) / line height) - 1, at least 1.
int linesPerPage(double usableBottom, double lineHeight);

// Where a report's pages break: each page holds linesPerPage lines, and the
// first page gives headingLines of them to the block under its title. The
// plan of every page, its page count and FontWizard's promises all come
// from here, so what is counted is what is printed.
struct PageBreaks {
  int linesPerPage = 1;
  int headingLines = 0;

  // (heading lines + line count - 1) / lines per page + 1.
  int pageCount(int lineCount) const;
  // The report lines [firstLine, endLine) of page n (1-based).
  int firstLine(int page, int lineCount) const;
  int endLine(int page, int lineCount) const;
};

}  // namespace velmora
