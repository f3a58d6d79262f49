// Arbitrary bytes as a jump code. The first bytes choose the mode, sex, meet
// type and discipline; the rest is the code, read by the DD engine (silent
// and talking), canonicalized and compared with itself and its canonical form.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/context.h"
#include "core/scripted_prompter.h"
#include "model/meet.h"
#include "model/meet_codes.h"
#include "scoring/jump_canonical.h"
#include "scoring/jump_dd.h"
#include "scoring/jump_same.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  static ScriptedPrompter prompter;
  static FixedClock clock(makeLocalTime(2021, 1, 15));
  static ProgramContext ctx(prompter, clock);
  prompter.clear();

  const std::uint8_t flags = data[0];
  Meet meet;
  Event event;
  event.ruleSet = (flags & 1) ? RuleSet::Moguls : ((flags & 2) ? RuleSet::Duals : RuleSet::Aerials);
  event.discipline = static_cast<Discipline>(data[2] % kDisciplineCount);
  meet.meetCode = data[1] % kMeetCodeCount;
  meet.meetType = meetCodeInfo(meet.meetCode).type;
  const JumpModes modes = jumpModesFor(meet, event);
  const char sex = (flags & 4) ? 'F' : 'M';
  ctx.language = (flags & 8) ? Language::French : Language::English;

  const std::string_view code(reinterpret_cast<const char*>(data + 3), size - 3);
  DDOptions silent;
  silent.silent = true;
  const DDResult quiet = ComputeDD(ctx, code, modes, sex, silent);
  DDOptions talking;
  talking.whileRecomputing = "DOE,Jane: Aerials";
  const DDResult loud = ComputeDD(ctx, code, modes, sex, talking);
  if (quiet.dd != loud.dd || quiet.error != loud.error) __builtin_trap();
  if (loud.failed() != !prompter.prompts().empty()) __builtin_trap();
  if (loud.failed() && loud.dd != 0) __builtin_trap();

  const std::string canonical = CanonicalJumpCode(code, modes, sex);
  // The canonical form is a fixed point: canonicalizing it again changes nothing.
  if (CanonicalJumpCode(canonical, modes, sex) != canonical) __builtin_trap();
  if (SameJump(code, canonical, meet.meetType) != SameJump(canonical, code, meet.meetType)) {
    __builtin_trap();
  }
  if (meet.meetType == MeetType::Rocky && SameJump(code, code, MeetType::Rocky)) __builtin_trap();
  return 0;
}
