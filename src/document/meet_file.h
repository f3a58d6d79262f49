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

// Which parts of a file a read applies: all of them for an ordinary open,
// fewer for merge and import.
struct LoadOptions {
  bool takeParameters = true;     // [param] keys other than the version
  bool takeEvents = true;         // event-section keys at all
  bool takeEventDetails = true;   // judge names, statistics rows, course data, dates; run lines
  bool takeEntrants = true;       // Name lines create entrants
  bool takeBibs = true;           // bibs of Name lines (and BibEv lines while merging)
  bool takeRegistrations = true;  // event registrations of Name lines

  // Merging only: asked when the other file's event list is reached; fills the
  // meet's merge map from the incoming codes and returns false to cancel.
  std::function<bool(Meet& meet, const std::vector<std::string>& incomingCodes)> mapIncomingEvents;
};

enum class ReadEnd {
  Complete,    // the file was read to its end
  Stopped,     // a message's Cancel, a bad version or the entrant limit ended it early
  EventLimit,  // a sixteenth event section: stopped at once, without the final steps
};

struct ReadResult {
  ReadEnd end = ReadEnd::Complete;
  // Stray text before the data was skipped: the document counts as changed.
  bool markChanged = false;
  // The file's [param] had one bib per event (for the merge checks).
  bool fileBibsByEvent = false;
};

// Reads a meet file held in memory into the meet, which is freshly reset or,
// while merging, the open meet. Every problem is reported through the context
// and can be skipped; every event is recalculated at the end.
ReadResult readMeet(ProgramContext& ctx, std::string_view bytes, Meet& meet,
                    const LoadOptions& options = {});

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
