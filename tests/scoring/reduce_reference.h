#pragma once
// The group reduction done the slow, literal way: take the first ')', the
// last '(' before it, put the group's value ("%.1f") in its place, rewrite
// "+-" to "-" and then "--" to "+" over the whole text, repeat. The fast
// reduction must give the same text for every input; tests and the fuzz
// target compare the two.

#include <cstdio>
#include <string>
#include <string_view>

#include "scoring/judge_entry.h"

namespace velmora::reference {

inline void replaceEvery(std::string& text, std::string_view from, std::string_view to) {
  std::string out;
  std::size_t pos = 0;
  for (std::size_t hit; (hit = text.find(from, pos)) != std::string::npos;
       pos = hit + from.size()) {
    out.append(text, pos, hit - pos);
    out += to;
  }
  out.append(text, pos);
  text = out;
}

struct Reduced {
  std::string text;
  bool error = false;
};

inline Reduced reduceLiterally(std::string_view normalized) {
  Reduced result{std::string(normalized), false};
  std::string& text = result.text;
  for (;;) {
    const std::size_t close = text.find(')');
    if (close == std::string::npos) break;
    const std::size_t open = text.rfind('(', close);
    if (open == std::string::npos) {
      result.error = true;
      break;
    }
    char value[400];
    std::snprintf(value, sizeof value, "%.1f",
                  EvaluateTerms(std::string_view(text).substr(open + 1, close - open - 1)));
    text.replace(open, close - open + 1, value);
    replaceEvery(text, "+-", "-");
    replaceEvery(text, "--", "+");
  }
  return result;
}

}  // namespace velmora::reference
