// Feeds arbitrary bytes to the meet-file reader. The first byte picks how the
// messages are answered, so the OK and Cancel branches both get explored.
// A file that was read must also survive the writer, and what the writer
// writes must read back to the same bytes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/context.h"
#include "core/scripted_prompter.h"
#include "document/meet_file.h"
#include "model/meet.h"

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

std::string readAndWrite(std::string_view bytes, std::uint8_t policy) {
  FuzzPrompter prompter(policy);
  velmora::FixedClock clock(velmora::makeLocalTime(2021, 1, 15));
  velmora::ProgramContext ctx(prompter, clock);
  ctx.abortHandler = [] {};
  velmora::Meet meet;
  velmora::resetMeet(meet, ctx.settings);
  velmora::readMeet(ctx, bytes, meet);
  return velmora::writeMeet(ctx, meet);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::string once = readAndWrite(bytes, data[0]);
  const std::string twice = readAndWrite(once, 0);
  if (readAndWrite(twice, 0) != twice) std::abort();
  return 0;
}
