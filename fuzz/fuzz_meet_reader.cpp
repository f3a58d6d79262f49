// Feeds arbitrary bytes to the meet-file reader. The first byte picks how the
// messages are answered, so the OK and Cancel branches both get explored.
// A file that was read whole must read back from what the writer writes as
// the same meet, field for field, and the second write must equal the first.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/context.h"
#include "core/scripted_prompter.h"
#include "document/meet_file.h"
#include "model/meet.h"
#include "model/meet_differences.h"

namespace {

class FuzzPrompter : public velmora::ScriptedPrompter {
 public:
  explicit FuzzPrompter(std::uint8_t policy) : policy_(policy) {}
  velmora::Answer ask(const velmora::Prompt& prompt) override {
    ++asked_;
    switch (policy_ % 3) {
      case 0: return velmora::defaultAnswer(prompt);
      case 1: return velmora::Answer::Cancel;
      default: return (asked_ % 2) ? velmora::defaultAnswer(prompt) : velmora::Answer::Cancel;
    }
  }

 private:
  std::uint8_t policy_;
  int asked_ = 0;
};

struct World {
  explicit World(std::uint8_t policy)
      : prompter(policy), clock(velmora::makeLocalTime(2021, 1, 15)), ctx(prompter, clock) {
    ctx.abortHandler = [] {};
    velmora::resetMeet(meet, ctx.settings);
  }
  FuzzPrompter prompter;
  velmora::FixedClock clock;
  velmora::ProgramContext ctx;
  velmora::Meet meet;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  auto first = std::make_unique<World>(data[0]);
  const velmora::ReadResult read = velmora::readMeet(first->ctx, bytes, first->meet);
  const std::string once = velmora::writeMeet(first->ctx, first->meet);
  auto second = std::make_unique<World>(0);
  const velmora::ReadResult again = velmora::readMeet(second->ctx, once, second->meet);
  const std::string twice = velmora::writeMeet(second->ctx, second->meet);
  // Only a file read whole is a meet the program would save; what a partial
  // read left must still write and read back stably. Windows-1252 text whose
  // high bytes happen to form UTF-8 (such as "\xD0\xBE") is taken for UTF-8
  // on the next read: no file can tell the two apart, so such a meet is only
  // checked for a stable write.
  const bool takenForUtf8 = again.convertedFromUtf8 && !read.convertedFromUtf8;
  if (read.complete() && !takenForUtf8) {
    // The version is the file's, not the meet's: the writer always writes its
    // own.
    second->meet.fileVersion = first->meet.fileVersion;
    second->meet.fileYear = first->meet.fileYear;
    // The officials are a pick list of the judge names in the order they were
    // read (newest first), not a field of the file: the saved file lists them
    // slot by slot, so a file that names them in another order, or names a
    // judge it then replaces, gives another list.
    second->meet.officialsList = first->meet.officialsList;
    const std::string difference = velmora::firstDifference(first->meet, second->meet);
    if (!difference.empty()) {
      // Written whole: a name read from the file may hold a NUL byte.
      std::fprintf(stderr, "second read differs: ");
      std::fwrite(difference.data(), 1, difference.size(), stderr);
      std::fprintf(stderr, "\n");
      std::abort();
    }
    if (twice != once) {
      std::fprintf(stderr, "second write differs\n");
      std::abort();
    }
    return 0;
  }
  auto third = std::make_unique<World>(0);
  velmora::readMeet(third->ctx, twice, third->meet);
  if (velmora::writeMeet(third->ctx, third->meet) != twice) std::abort();
  return 0;
}
