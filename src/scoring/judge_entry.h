#pragma once
// Placeholder until the judge-entry grammar lands.
#include <string>
#include <string_view>

namespace velmora {
class ProgramContext;
std::string ReduceParentheses(ProgramContext& ctx, std::string_view normalized);
double EvaluateTerms(std::string_view text);
}  // namespace velmora
