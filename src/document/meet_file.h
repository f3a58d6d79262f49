#pragma once
// Reading and writing the meet file (.vlm): a line-oriented, INI-like text in
// Windows-1252 that holds every lasting field of the meet.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// While merging: the other file's event codes in its slot order, and for each
// the event of the open meet that receives it (-1: not read). Made for one
// read and gone with it.
struct MergeMap {
  std::vector<std::string> incomingCodes;
  std::array<int, kMaxEvents> receiving{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

  // The event receiving an incoming code (case-insensitive); -1 when the code
  // is not one of the other file's or its event is not read.
  int eventFor(std::string_view code) const;
};

// Which parts of a file a read applies: all of them for an ordinary open,
// fewer for merge and import.
struct LoadOptions {
  bool takeParameters = true;     // [param] keys other than the version
  bool takeEvents = true;         // event-section keys at all
  bool takeEventDetails = true;   // judge names, statistics rows, course data, dates; run lines
  bool takeEntrants = true;       // Name lines create entrants
  bool takeBibs = true;           // bibs of Name lines (and BibEv lines while merging)
  bool takeRegistrations = true;  // event registrations of Name lines

  // The file is merged into the open meet instead of read into a reset one:
  // its events reach the meet through the merge map, a Name line of a skier
  // the meet already has updates that skier, and the file's current event and
  // run and its bib regime leave the meet's alone.
  bool merging = false;
  // Merging only: asked when the other file's event list is reached, with
  // the incoming codes set and every receiving event -1; fills the receiving
  // events (adding events to the meet as it chooses) and returns false to
  // cancel the read.
  std::function<bool(Meet& meet, MergeMap& map)> mapIncomingEvents;
};

enum class ReadEnd {
  Complete,    // the file was read to its end
  Stopped,     // the reading stopped before the end of the file (see ReadStop)
  EventLimit,  // a sixteenth event section stopped the reading
};

// Why a read stopped before the end of the file.
enum class ReadStop {
  None,          // it did not: the whole file was read
  Cancelled,     // the user answered Cancel to a message
  BadVersion,    // the version was refused
  NoData,        // no [param] line after stray text
  EventLimit,    // a sixteenth event section
  EntrantLimit,  // a 501st entrant
  TooManyLines,  // more [entrant] lines than any meet holds
  UnreadText,    // text after a blank line or a Ctrl-Z
};

struct ReadResult {
  ReadEnd end = ReadEnd::Complete;
  ReadStop stop = ReadStop::None;
  // The file's line at which the reading stopped (0 when it did not).
  std::size_t line = 0;
  // The whole file was read: only then may the meet replace the file.
  bool complete() const { return stop == ReadStop::None; }
  // The file was UTF-8 and its text was converted.
  bool convertedFromUtf8 = false;
  // Stray text before the data was skipped: the document counts as changed.
  bool markChanged = false;
  // The file's [param] had one bib per event (for the merge checks).
  bool fileBibsByEvent = false;
};

// Reads a meet file held in memory into the meet, which is freshly reset or,
// when the options merge, the open meet. Every problem is reported through the context
// and can be skipped; every event is recalculated at the end.
ReadResult readMeet(ProgramContext& ctx, std::string_view bytes, Meet& meet,
                    const LoadOptions& options = {});

// What became of one entrant line read in token mode.
enum class TokenLineEnd {
  Added,         // a new entrant was created
  NotAdded,      // the line was refused or skipped (a duplicate, a Cancel)
  EntrantLimit,  // the meet holds the most entrants it can
};

// Token mode: the tokens of one Name line (name, location, group, identifier,
// bib, events) read by the entrant-line reader with bibs and registrations
// taken, so every check and message of a meet file applies. The event codes
// of the events token are matched exactly against the events' userEvent
// texts instead of their codes. Blanks in a token are kept; an empty token
// stands for a missing one.
TokenLineEnd readEntrantTokens(ProgramContext& ctx, Meet& meet,
                               const std::vector<std::string>& tokens);

// Writes the whole meet as file bytes (Windows-1252, CR LF).
std::string writeMeet(ProgramContext& ctx, const Meet& meet);

// Largest file accepted as a meet file; any real meet is far smaller.
inline constexpr std::size_t kMaxMeetFileBytes = 64u << 20;

// Opens a file and reads it into the meet. False, with the reason shown
// through the context, when the file cannot be read at all.
bool loadMeetFile(ProgramContext& ctx, const std::string& path, Meet& meet,
                  const LoadOptions& options = {}, ReadResult* result = nullptr);

// Writes the meet to a temporary file beside the path, flushes it to disk and
// renames it over the path, so a failure never leaves a half-written meet.
// False, with the reason shown through the context, when anything failed; the
// previous file is then untouched.
bool saveMeetFile(ProgramContext& ctx, const Meet& meet, const std::string& path);

}  // namespace velmora
