#pragma once
// velmora --pdf OUT.pdf MEET.vlm --format F --order O --event CODE [...]:
// one report of a meet file printed into a PDF without a window, exactly as
// it prints, so that results can be published from a script. With
// --text OUT.txt the same report is also written as a text file.

#include <QStringList>

namespace velmora {

// The program's arguments (the program name first). Returns the exit status:
// 0 when the PDF was written, else 1 with the reason on standard error.
int runHeadlessPdf(const QStringList& arguments);

}  // namespace velmora
