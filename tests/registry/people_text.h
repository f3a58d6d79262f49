#pragma once
// People files written out in tests: a header of the chosen layout and the
// given lines, CR LF line ends, and loading such texts into the context's
// registry as the home folder would give them.

#include <string>
#include <utility>
#include <vector>

#include "core/context.h"
#include "registry/national_registry.h"
#include "registry/people_file.h"

namespace velmora::testing {

// Columns of the current layout:
// Type,Last,First,Div,Number,Sex,Born,Club,-,DM,-,HP,BA,-,SS,FIS
inline constexpr const char* kCurrentHeader =
    "Type,Last,First,Div,Number,Sex,Born,Club,-,DM,-,HP,BA,-, SS,FIS";
// The older layout: ...,HP,BA,-,FIS
inline constexpr const char* kOlderHeader =
    "Type,Last,First,Div,Number,Sex,Born,Club,-,DM,-,HP,BA,-,FIS";

// The lines (Windows-1252) under a header, each ending in CR LF.
inline std::string peopleText(const std::vector<std::string>& lines,
                              const char* header = kCurrentHeader) {
  std::string text = std::string(header) + "\r\n";
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

struct PeopleFileText {
  PeopleFileKind kind;
  std::string text;
};

// Adds the files in the given order, as a load would, and finishes the load.
inline NationalRegistry& loadPeople(ProgramContext& ctx, const std::vector<PeopleFileText>& files) {
  NationalRegistry& registry = ctx.part<NationalRegistry>();
  for (const PeopleFileText& file : files) {
    registry.addPeopleFile(file.kind, file.text);
  }
  registry.finishLoading();
  ctx.officials = &registry;
  return registry;
}

}  // namespace velmora::testing
