// Placeholder until the judge-entry grammar lands.
#include "scoring/judge_entry.h"

namespace velmora {
std::string ReduceParentheses(ProgramContext&, std::string_view normalized) {
  return std::string(normalized);
}
double EvaluateTerms(std::string_view) { return 0; }
}  // namespace velmora
