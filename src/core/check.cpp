#include "core/check.h"

#include <cstdlib>
#include <string>

#include "core/context.h"
#include "core/text_format.h"

namespace velmora {

void reportCheckFailure(ProgramContext& ctx, std::string_view unit, int line,
                        std::string_view check) {
  const std::string text = formatRuntime(ctx.text(CoreMsg::CheckFailed), std::string(unit).c_str(),
                                         line, std::string(check).c_str());
  // Ignore is preselected: a stray Enter must not end the program mid-final;
  // the operation is skipped either way.
  const Answer answer = ctx.say(text, Buttons::AbortRetryIgnore, Icon::Error, Answer::Ignore);
  if (answer != Answer::Abort) return;
  if (ctx.abortHandler) {
    ctx.abortHandler();
  } else {
    std::exit(EXIT_FAILURE);
  }
}

}  // namespace velmora
