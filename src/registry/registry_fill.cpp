/*
 * Copies registry persons into the registration screen's fields. FillFromDatabase takes a person
 * the user chose, checks the number against the meet, and asks before replacing a differing name
 * or number. It then overwrites every field the person has a value for. LookUpTypedName finds a
 * person by the typed name and asks field by field before replacing a differing value, filling the
 * location only when it is empty.
 */
#include "registry/registry_fill.h"

#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_format.h"
#include "model/entrant_checks.h"
#include "model/names.h"
#include "registry/national_registry.h"
#include "registry/person_values.h"
#include "registry/registry_messages.h"

namespace velmora {
namespace {

bool confirmChange(ProgramContext& ctx, RegistryMsg question, const std::string& from,
                   const std::string& to) {
  const std::string text = formatRuntime(ctx.text(question), from.c_str(), to.c_str());
  return ctx.say(text, Buttons::OkCancel, Icon::Question) == Answer::Ok;
}

void offerText(ProgramContext& ctx, RegistryMsg label, const std::string& national,
               std::string& field) {
  // The comparison ignores case, so a difference in case alone asks nothing and changes nothing.
  // An empty or "?" field is replaced without asking.
  if (national.empty() || upper1252(national) == upper1252(field)) return;
  if (!field.empty() && field != "?") {
    const std::string question =
        formatRuntime(ctx.text(RegistryMsg::FieldDisagreesText), ctx.text(label).c_str(),
                      field.c_str(), national.c_str());
    if (ctx.say(question, Buttons::YesNo, Icon::Question) != Answer::Yes) return;
  }
  field = national;
}

void offerNumber(ProgramContext& ctx, RegistryMsg label, int national, int& field) {
  // A national value of 0 or less means the registry has none, as birthYearOf gives for an empty
  // birth date. A field of 0 is filled without asking.
  if (national <= 0 || national == field) return;
  if (field != 0) {
    const std::string question = formatRuntime(ctx.text(RegistryMsg::FieldDisagreesNumber),
                                               ctx.text(label).c_str(), field, national);
    if (ctx.say(question, Buttons::YesNo, Icon::Question) != Answer::Yes) return;
  }
  field = national;
}

}  // namespace

bool FillFromDatabase(ProgramContext& ctx, const Meet& meet, const CUssaPerson* chosen,
                      int editedEntrant, RegistrationFields& fields) {
  if (chosen == nullptr) return false;
  const CUssaPerson& person = *chosen;
  const std::string nation(NationOf(person));
  // Every check and question comes before any field is written, so a refusal or cancel leaves the
  // screen as it was.
  if (!checkNationalId(ctx, meet, person.nationalId, nation, editedEntrant)) return false;
  if (!fields.name.empty() && fields.name != person.name &&
      !confirmChange(ctx, RegistryMsg::FillNameChanged, fields.name, person.name)) {
    return false;
  }
  // A person without a number leaves the screen's number alone, so there is
  // nothing to ask.
  if (!person.nationalId.empty() && !fields.nationalId.empty() &&
      fields.nationalId != person.nationalId &&
      !confirmChange(ctx, RegistryMsg::FillNumberChanged, fields.nationalId, person.nationalId)) {
    return false;
  }

  fields.name = person.name;
  if (!person.nationalId.empty()) fields.nationalId = person.nationalId;
  if (!person.fisCode.empty()) fields.fisCode = person.fisCode;
  // The nation is always overwritten. A birth month of 0, from a date like "2008-13", is written
  // too.
  fields.nation = nation;
  if (!person.sex.empty()) fields.sex = person.sex;
  if (!person.birthDate.empty()) {
    fields.birthYear = birthYearOf(person.birthDate);
    if (const auto month = birthMonthOf(person.birthDate)) fields.birthMonth = *month;
  }
  if (std::string location = locationByMeetLevel(meet, person); !location.empty()) {
    fields.location = std::move(location);
  }
  return true;
}

bool LookUpTypedName(ProgramContext& ctx, const Meet& meet, RegistrationFields& fields) {
  // The typed name is put in normal form first, since the registry's names are in that form.
  const CUssaPerson* found = FindPersonByName(ctx, normalizeName(fields.name));
  if (found == nullptr) return false;
  const CUssaPerson& person = *found;
  offerText(ctx, RegistryMsg::FieldNationalId, person.nationalId, fields.nationalId);
  offerText(ctx, RegistryMsg::FieldFis, person.fisCode, fields.fisCode);
  offerText(ctx, RegistryMsg::FieldSex, person.sex, fields.sex);
  offerNumber(ctx, RegistryMsg::FieldYear, birthYearOf(person.birthDate), fields.birthYear);
  if (const auto month = birthMonthOf(person.birthDate)) {
    offerNumber(ctx, RegistryMsg::FieldMonth, *month, fields.birthMonth);
  }
  if (fields.location.empty()) {
    if (std::string location = locationByMeetLevel(meet, person); !location.empty()) {
      fields.location = std::move(location);
    }
  }
  return true;
}

}  // namespace velmora
