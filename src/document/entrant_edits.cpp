#include "document/entrant_edits.h"

#include <algorithm>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_clean.h"
#include "model/age_classes.h"
#include "model/meet.h"
#include "model/names.h"
#include "scoring/run_score.h"

namespace velmora {

EntrantForm entrantFormFrom(const Entrant& entrant) {
  EntrantForm form;
  form.name = entrant.name;
  form.nationalId = entrant.nationalId;
  form.fisCode = entrant.fisCode;
  form.nation = entrant.nation;
  form.location = entrant.location;
  form.birthYear = entrant.birthYear;
  form.birthMonth = entrant.birthMonth;
  form.sex = entrant.group.substr(0, 1);
  form.entered = entrant.entered;
  form.bib = entrant.bib;
  form.eventBibs = entrant.eventBib;
  return form;
}

void storeEntrantForm(ProgramContext& ctx, Meet& meet, const EntrantForm& form, Entrant& entrant) {
  const char sexBefore = entrant.sex;

  // Typed text never carries a line break or Ctrl-Z into the meet.
  entrant.name = withoutLineBreaks(form.name);
  // Kept current so that the similar-name search sees this entrant at once.
  entrant.nameKey = phoneticKey(entrant.name);
  entrant.nationalId = withoutLineBreaks(form.nationalId);
  entrant.fisCode = withoutLineBreaks(form.fisCode);
  const std::string nation = withoutLineBreaks(form.nation);
  entrant.nation = nation.empty() ? "USA" : upper1252(nation);
  entrant.location = withoutLineBreaks(form.location);
  // International meets list skiers by nation when no club is given.
  if (meet.meetType == MeetType::Fis && (entrant.location.empty() || entrant.location == "?")) {
    entrant.location = entrant.nation;
  }
  addLocation(meet, entrant.location);
  entrant.birthYear = form.birthYear;
  entrant.birthMonth = form.birthMonth;

  entrant.group = form.sex.empty() ? "?" : form.sex.substr(0, 1);
  classifyAge(ctx, meet, entrant);
  entrant.sex = entrant.group[0];

  const int events = std::clamp(meet.eventCount, 0, kMaxEvents);
  for (int e = 0; e < events; ++e) entrant.entered[e] = form.entered[e];

  int bib = form.bib;
  if (meet.bibsByEvent) {
    entrant.eventBib = form.eventBibs;
    const int current = std::clamp(meet.selection.event, 0, kMaxEvents - 1);
    bib = form.eventBibs[current];
  }
  setBib(ctx, entrant, bib);

  // Results are ranked by sex.
  if (entrant.sex != sexBefore) RecomputeAll(ctx, meet);
}

}  // namespace velmora
