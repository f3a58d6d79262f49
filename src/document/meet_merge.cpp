/*
 * Supports merging another meet file. It gives the bib newcomers start from, the labels of the
 * incoming file's events taken from its raw text, and the choices each incoming event's row
 * offers. applyMergeChoices checks each choice against the choices rebuilt from the meet as it
 * stands, then fills the merge map's receiving events. A CreateNew choice adds the event to the
 * meet at once.
 */
#include "document/meet_merge.h"

#include <algorithm>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "document/document_messages.h"
#include "document/meet_file_text.h"
#include "model/event_types.h"
#include "model/meet.h"

namespace velmora {

int mergeNextBib(const Meet& meet) {
  int largest = 0;
  for (const auto& entrant : meet.entrants) largest = std::max(largest, entrant->bib);
  // Largest bib 157 gives 157/100 = 1, 1*300 + 300 = 600; a meet without entrants gives 300.
  return largest / 100 * 300 + 300;
}

std::vector<std::string> incomingEventLabels(std::string_view fileBytes) {
  std::vector<std::string> labels;
  MeetLineReader lines(fileBytes);
  std::string line;
  bool inEvent = false;
  while (lines.next(line)) {
    const std::string lower = lower1252(line);
    if (lower == "[entrant]") break;
    if (lower.starts_with("[event")) {
      // Scanning ends once kMaxEvents labels are taken. "[eventA1]" gives "A1"; "[event]" (7
      // characters) gives an empty label.
      if (labels.size() == static_cast<std::size_t>(kMaxEvents)) break;
      // The code between "[event" and the closing bracket stands in until a
      // label line is found.
      labels.push_back(line.size() > 7 ? line.substr(6, line.size() - 7) : std::string());
      inEvent = true;
      continue;
    }
    // Any other header ends the event section, so its keys do not rename the last label.
    if (!line.empty() && line[0] == '[') {
      inEvent = false;
      continue;
    }
    if (!inEvent) continue;
    const KeyLine key = splitKeyLine(line, 2);
    // labels.back() exists here because inEvent is set only after a push_back.
    if (key.key == "userevent" || key.key == "eventtitle") labels.back() = std::string(key.value);
  }
  return labels;
}

std::vector<MergeChoice> mergeChoices(const ProgramContext& ctx, const Meet& meet,
                                      std::string_view incomingCode) {
  std::vector<MergeChoice> choices;
  choices.push_back({MergeChoice::Kind::DontRead, -1, ctx.text(DocumentMsg::MergeDontRead)});
  // An empty code, or a first letter of no rule set, leaves only DontRead.
  const auto ruleSet = incomingCode.empty() ? std::nullopt : ruleSetFromLetter(incomingCode[0]);
  for (int e = 0; ruleSet && e < meet.eventCount; ++e) {
    const Event& ev = meet.events[e];
    if (ev.ruleSet != *ruleSet || ev.title.empty()) continue;
    choices.push_back({MergeChoice::Kind::MergeInto, e,
                       formatRuntime(ctx.text(DocumentMsg::MergeInto), ev.title.c_str())});
  }
  if (ruleSet) {
    // CreateNew is offered whatever the event count; the limit is checked in applyMergeChoices.
    choices.push_back({MergeChoice::Kind::CreateNew, -1, ctx.text(DocumentMsg::MergeCreateNew)});
  }
  return choices;
}

namespace {

bool offered(const std::vector<MergeChoice>& offers, const MergeChoice& choice) {
  return std::any_of(offers.begin(), offers.end(), [&](const MergeChoice& offer) {
    // Only kind and target are compared; the text is ignored.
    return offer.kind == choice.kind && offer.target == choice.target;
  });
}

}  // namespace

void applyMergeChoices(ProgramContext& ctx, Meet& meet, MergeMap& map,
                       const std::vector<MergeChoice>& choices) {
  // Every row starts unread, so rows beyond the given choices read nothing.
  map.receiving.fill(-1);
  const std::size_t rows = std::min(map.incomingCodes.size(), map.receiving.size());
  for (std::size_t row = 0; row < rows && row < choices.size(); ++row) {
    const std::string& code = map.incomingCodes[row];
    const MergeChoice& choice = choices[row];
    // The offers are rebuilt from the meet as it stands, including events that earlier rows added.
    if (!offered(mergeChoices(ctx, meet, code), choice)) continue;
    if (choice.kind == MergeChoice::Kind::MergeInto) {
      map.receiving[row] = choice.target;
    } else if (choice.kind == MergeChoice::Kind::CreateNew) {
      if (meet.eventCount >= kMaxEvents) {
        ctx.say(formatRuntime(ctx.text(DocumentMsg::MergeTooManyEvents), kMaxEvents, code.c_str()));
        continue;
      }
      // Dereferencing is sound because CreateNew is offered only when the code's first letter
      // gives a rule set.
      map.receiving[row] = addEvent(meet, *ruleSetFromLetter(code[0]));
    }
  }
}

}  // namespace velmora
