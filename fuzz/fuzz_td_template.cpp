// A TD report template is a user's word-processor file: any bytes may come.
// Filling must never crash or hang, must copy a template without markers
// unchanged, and meet text must come out as RTF text that reads back as the
// same text and cannot open or close a group.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "model/meet.h"
#include "model/meet_records.h"
#include "reports/td_report.h"

namespace {

using namespace velmora;

void require(bool condition) {
  if (!condition) std::abort();
}

Meet makeMeet() {
  Meet meet;
  resetMeet(meet, Settings{});
  for (const int rule : {kAerials, kMoguls, kHalfpipe}) {
    Event& event = meet.events[addEvent(meet, rule)];
    event.dates = {2, 29, 2024};
    for (int k = 0; k < kCourseTexts; ++k) event.homologation[k] = std::to_string(k * 10);
    event.judgeNames[7] = "ROY, Luc";
  }
  return meet;
}

// Reads RTF text back: \\, \{, \} and \'hh.
std::string readRtfText(std::string_view rtf) {
  std::string text;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] != '\\') {
      text += rtf[i];
    } else if (rtf[i + 1] == '\'') {
      text += static_cast<char>(std::stoi(std::string(rtf.substr(i + 2, 2)), nullptr, 16));
      i += 3;
    } else {
      text += rtf[++i];
    }
  }
  return text;
}

// No '{' or '}' that RTF would read as a group mark.
bool noGroupMarks(std::string_view rtf) {
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    if (rtf[i] == '\\') {
      ++i;
    } else if (rtf[i] == '{' || rtf[i] == '}') {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Meet meet = makeMeet();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  for (const Language language : {Language::English, Language::French}) {
    const std::string filled = fillTdTemplate(meet, bytes, language);
    if (bytes.find('<') == std::string_view::npos) require(filled == bytes);
  }

  const std::string escaped = rtfEscape(bytes);
  require(readRtfText(escaped) == bytes);
  require(noGroupMarks(escaped));

  meet.title.assign(bytes);
  require(fillTdTemplate(meet, "{\\rtf1 <Meet-Name>}", Language::English) ==
          "{\\rtf1 " + escaped + "}");
  return 0;
}
