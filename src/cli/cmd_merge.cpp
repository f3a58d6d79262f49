// velmora-cli merge MEET.vlm OTHER.vlm --map "CODE=TARGET,..."
// [--categories names,bibs,registrations,scores,events,meet] --out OUT.vlm:
// another meet merged into a meet, its events placed as the "Map Merge File"
// screen places them.

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_session.h"
#include "core/cp1252.h"
#include "document/meet_merge.h"
#include "interchange/entrant_list_import.h"
#include "model/meet.h"

namespace velmora::cli {
namespace {

// Unlike a list that drops empty pieces, this one keeps them: "a,,b" gives "a", "", "b" and an
// empty string gives one empty item, which both callers then refuse.
std::vector<std::string> splitAtCommas(const std::string& list) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    items.push_back(list.substr(start, comma - start));
    if (comma == list.size()) return items;
    start = comma + 1;
  }
}

// Incoming code (capitals) to what the command line asks for it: "new",
// "skip" or an event code of the open meet.
using MapRequest = std::map<std::string, std::string>;

// Each item needs an '=' neither first nor last; the code is upper-cased and the target kept as
// typed, so "fs=new,FS=skip" is refused as a repeated code.
std::optional<MapRequest> parseMap(const std::string& text) {
  MapRequest wanted;
  for (const std::string& item : splitAtCommas(text)) {
    const std::size_t equals = item.find('=');
    if (equals == 0 || equals == std::string::npos || equals + 1 == item.size()) {
      return std::nullopt;
    }
    const std::string code = upper1252(utf8ToCp1252(item.substr(0, equals)));
    if (!wanted.emplace(code, utf8ToCp1252(item.substr(equals + 1))).second) return std::nullopt;
  }
  return wanted;
}

bool setCategories(InterchangeRequest& request, const std::string& list) {
  // All six categories are cleared first, so only those listed are merged; any unknown name fails
  // the whole list. Without --categories the request keeps what setFormat chose.
  request.names = request.bibs = request.registrations = request.scores = false;
  request.eventOptions = request.meetOptions = false;
  for (const std::string& name : splitAtCommas(list)) {
    if (name == "names") {
      request.names = true;
    } else if (name == "bibs") {
      request.bibs = true;
    } else if (name == "registrations") {
      request.registrations = true;
    } else if (name == "scores") {
      request.scores = true;
    } else if (name == "events") {
      request.eventOptions = true;
    } else if (name == "meet") {
      request.meetOptions = true;
    } else {
      return false;
    }
  }
  return true;
}

// The choices of the screen, made from the command line's map: an incoming
// event it does not name is not read.
class CommandLineMap {
 public:
  explicit CommandLineMap(MapRequest wanted) : wanted_(std::move(wanted)) {}

  // Runs in place of the mapping screen: each incoming code gets a choice, then every map entry
  // must have matched some incoming code; on any error it returns false before applyMergeChoices,
  // so no choice is applied.
  bool operator()(ProgramContext& ctx, Meet& meet, MergeMap& map) {
    std::vector<MergeChoice> choices;
    std::vector<std::string> used;
    for (const std::string& code : map.incomingCodes) {
      // The map's keys are upper-case, so the incoming code is upper-cased to match regardless of
      // how either was written.
      const auto it = wanted_.find(upper1252(code));
      const std::vector<MergeChoice> offers = mergeChoices(ctx, meet, code);
      if (it == wanted_.end()) {
        // A code the map doesn't name takes the first offer.
        choices.push_back(offers.front());
        continue;
      }
      // Matched keys are collected so that map entries naming no incoming event can be caught
      // after the loop.
      used.push_back(it->first);
      const std::optional<MergeChoice> choice = pick(meet, offers, it->second);
      if (!choice) {
        error_ = "event " + cp1252ToUtf8(code) + " cannot go to " + cp1252ToUtf8(it->second);
        return false;
      }
      choices.push_back(*choice);
    }
    for (const auto& [code, target] : wanted_) {
      if (std::find(used.begin(), used.end(), code) == used.end()) {
        error_ = "no event " + cp1252ToUtf8(code) + " in the merged meet";
        return false;
      }
    }
    applyMergeChoices(ctx, meet, map, choices);
    return true;
  }

  const std::string& error() const { return error_; }

 private:
  // Only an offer of the right kind and target is accepted: "skip" and "new" in any case, or an
  // event code of the meet that the offers list as a merge target; an existing event not offered
  // yields nothing.
  static std::optional<MergeChoice> pick(const Meet& meet, const std::vector<MergeChoice>& offers,
                                         const std::string& target) {
    const std::string lower = lower1252(target);
    auto find = [&](MergeChoice::Kind kind, int e) -> std::optional<MergeChoice> {
      for (const MergeChoice& offer : offers) {
        if (offer.kind == kind && offer.target == e) return offer;
      }
      return std::nullopt;
    };
    if (lower == "skip") return find(MergeChoice::Kind::DontRead, -1);
    if (lower == "new") return find(MergeChoice::Kind::CreateNew, -1);
    const int e = findEventByCode(meet, target);
    return e < 0 ? std::nullopt : find(MergeChoice::Kind::MergeInto, e);
  }

  // Map keys are upper-case CP-1252; targets are as typed.
  MapRequest wanted_;
  std::string error_;
};

}  // namespace

int runMerge(CommandLine& line) {
  const auto out = line.required("--out");
  const auto mapText = line.required("--map");
  const auto categories = line.value("--categories");
  std::optional<MapRequest> wanted;
  if (mapText) {
    wanted = parseMap(*mapText);
    if (!wanted) line.refuse("--map takes CODE=TARGET,... with each code once");
  }
  InterchangeRequest request;
  setFormat(request, InterchangeFormat::AnotherMeet);
  if (categories && !setCategories(request, *categories)) {
    line.refuse("--categories takes names,bibs,registrations,scores,events,meet");
  }
  if (!line.error().empty()) return line.usageError();
  const std::string& otherPath = line.argument(1);

  CliSession session;
  if (const int status = session.openOrFail(line.argument(0)); status != kExitOk) return status;
  const auto bytes = readImportBytes(otherPath);
  if (!bytes) return fail("cannot read " + otherPath);

  // The targets name the meet's events as they are before the merge adds any.
  for (const auto& [code, target] : *wanted) {
    const std::string lower = lower1252(target);
    // The targets are checked against the open meet before anything is merged, so a bad target
    // stops the command with nothing written.
    if (lower != "new" && lower != "skip" && findEventByCode(session.meet, target) < 0) {
      return fail("no event " + cp1252ToUtf8(target) + " in this meet");
    }
  }
  // The meet's next bib is set before the import adds entrants.
  session.meet.nextBib = mergeNextBib(session.meet);
  CommandLineMap screen(*wanted);
  // The lambda lets importMeetPart call the map object in place of the screen; the map object's
  // error is checked first, so a refused map is reported by its own message rather than as partial
  // reading.
  const ReadResult read =
      importMeetPart(session.ctx, session.meet, request, *bytes, true,
                     [&](Meet& meet, MergeMap& map) { return screen(session.ctx, meet, map); });
  if (!screen.error().empty()) return fail(screen.error());
  if (!read.complete()) {
    return fail(otherPath + " was merged only in part (reading stopped at line " +
                std::to_string(read.line) + "); nothing written");
  }
  // The meet is saved only when the other file was read to its end.
  if (const int status = session.saveOrFail(*out); status != kExitOk) return status;
  std::printf("entrants: %d\nevents: %d\n", session.meet.entrantCount(), session.meet.eventCount);
  return kExitOk;
}

}  // namespace velmora::cli
