#pragma once
// The registration screen's use of the registry: "Fill from database" with
// the person chosen in the one-person list, and the look-up of a name as it
// is typed.

#include <string>

#include "model/meet_records.h"
#include "registry/people_records.h"

namespace velmora {

class ProgramContext;

// The registration screen's fields that registry data fills.
struct RegistrationFields {
  std::string name;
  std::string nationalId;
  std::string fisCode;
  std::string nation;
  std::string sex;
  int birthYear = 0;
  int birthMonth = 0;
  std::string location;  // the screen also offers a new one among its choices
};

// OK of the one-person list with `chosen` (null: nothing happens). The
// person's number goes through the screen's national-number check for the
// entrant being edited (-1: a new one); a changed name or number is asked
// about (OK/Cancel). Values the person lacks leave the fields as they were.
// False when nothing was filled.
bool FillFromDatabase(ProgramContext& ctx, const Meet& meet, const CUssaPerson* chosen,
                      int editedEntrant, RegistrationFields& fields);

// After the screen's own checks of a new name: when the registry knows the
// name, its number, FIS code, sex, birth year and month are offered field by
// field (taken silently into an empty field, asked about when the field
// differs) and the meet level's location fills an empty location. False
// when the registry does not know the name.
bool LookUpTypedName(ProgramContext& ctx, const Meet& meet, RegistrationFields& fields);

}  // namespace velmora
