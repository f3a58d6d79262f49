/*
 * Holds the rules that follow from an Import / Export request: the categories a format starts
 * with, the file's extension and path, the default sex, the load options of a meet import, and
 * what a spreadsheet's file title does to the default event and sex. The path functions are used
 * by both directions; eventFromFileTitle runs before a spreadsheet is read and may change the
 * request and the meet.
 */
#include "interchange/interchange_request.h"

#include <algorithm>
#include <array>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "interchange/interchange_messages.h"

namespace velmora {

void setFormat(InterchangeRequest& request, InterchangeFormat format) {
  request.format = format;
  const bool meet = format == InterchangeFormat::AnotherMeet;
  // Only another meet's file ticks the data categories; every format starts with "Meet Options"
  // off.
  request.names = request.bibs = request.registrations = request.scores = meet;
  request.eventOptions = meet;
  request.meetOptions = false;
  request.results = !meet;
}

std::string extensionOf(const InterchangeRequest& request) {
  switch (request.format) {
    case InterchangeFormat::AnotherMeet: return "vlm";
    case InterchangeFormat::Spreadsheet: return "csv";
    case InterchangeFormat::Report:
      return request.reportKind == ReportKind::Webpage ? "htm"
             : request.reportKind == ReportKind::Excel ? "csv"
                                                       : "txt";
    case InterchangeFormat::TransmissionArchive: return "zip";
    case InterchangeFormat::TdReport: return "rtf";
  }
  // Reached only by a value outside the enum; the path then ends in a bare '.'.
  return "";
}

std::string interchangePath(const InterchangeRequest& request) {
  std::string directory = request.directory;
  // Trailing separators go, but a lone "/" or "\" is kept, so the root stays the root.
  while (directory.size() > 1 && (directory.back() == '/' || directory.back() == '\\')) {
    directory.pop_back();
  }
  // "spring.2020" in "C:/meets//" gives "C:/meets/spring.vlm" for another meet.
  const std::string title = request.fileTitle.substr(0, request.fileTitle.find('.'));
  const bool root = directory == "/" || directory == "\\";
  return directory + (root ? "" : "/") + title + "." + extensionOf(request);
}

char defaultSexChar(const InterchangeRequest& request) {
  static constexpr std::string_view kSexes = "?FM";
  // Values out of range are clamped: -1 gives '?', 5 gives 'M'.
  return kSexes[static_cast<std::size_t>(std::clamp(request.defaultSex, 0, 2))];
}

LoadOptions loadOptionsFor(const InterchangeRequest& request) {
  LoadOptions options;
  options.takeParameters = request.meetOptions;
  options.takeEvents = request.eventOptions;
  options.takeEventDetails = request.scores;
  options.takeEntrants = request.names;
  options.takeBibs = request.bibs;
  options.takeRegistrations = request.registrations;
  return options;
}

namespace {

bool namesEventIdentifier(std::string_view title) {
  // Longer titles pass too: "U1234 moguls" names the identifier "U1234".
  return title.size() >= 5 && title[0] == 'U' &&
         std::all_of(title.begin() + 1, title.begin() + 5, isAsciiDigit);
}

std::string& identifierOf(Event& event, int sex) {
  // Sex 1 is female; any other value picks the male identifier.
  return sex == 1 ? event.eventIdFemale : event.eventIdMale;
}

}  // namespace

void eventFromFileTitle(ProgramContext& ctx, Meet& meet, InterchangeRequest& request) {
  const std::string title = request.fileTitle.substr(0, request.fileTitle.find('.'));
  if (!namesEventIdentifier(title)) return;
  const std::string id = title.substr(0, 5);
  const int chosenEvent = request.defaultEvent;
  const bool eventChosen = chosenEvent >= 1 && chosenEvent <= meet.eventCount;
  const bool sexChosen = request.defaultSex == 1 || request.defaultSex == 2;

  // Events are searched in order, the female identifier before the male one, and the first match
  // decides.
  for (int e = 0; e < meet.eventCount; ++e) {
    for (int sex : {1, 2}) {
      if (identifierOf(meet.events[e], sex) != id) continue;
      // The defaults already point at this event and sex, so nothing changes.
      if (chosenEvent == e + 1 && request.defaultSex == sex) return;
      // It is taken without asking when no event is chosen or a sex is; only an event chosen
      // without a sex makes the user confirm.
      bool take = !eventChosen || sexChosen;
      if (!take) {
        const std::string question = formatRuntime(
            ctx.text(InterchangeMsg::UseFileNameForEvent), meet.events[e].title.c_str(),
            ctx.text(sex == 1 ? InterchangeMsg::SexFemale : InterchangeMsg::SexMale).c_str());
        take = ctx.say(question, Buttons::YesNo, Icon::Question) == Answer::Yes;
      }
      if (take) {
        request.defaultEvent = e + 1;
        request.defaultSex = sex;
      }
      // After the first match nothing else is tried, whether the defaults were taken or not.
      return;
    }
  }
  // No event has the identifier: it can be stored only when both an event and a sex are chosen.
  if (!eventChosen || !sexChosen) return;
  std::string& stored = identifierOf(meet.events[chosenEvent - 1], request.defaultSex);
  // An identifier the event already has is never replaced.
  if (!stored.empty()) return;
  if (ctx.say(InterchangeMsg::UseFileNameForEventId, Buttons::YesNo, Icon::Question) ==
      Answer::Yes) {
    // The reference writes straight into the meet's event.
    stored = id;
  }
}

}  // namespace velmora
