#include "registry/people_records.h"

#include <array>

#include "model/meet_records.h"

namespace velmora {
namespace {

struct Division {
  char code;
  std::string_view name;
};

// Division names are data: they become entrants' locations in the meet file,
// whatever the screen language.
constexpr std::array<Division, 6> kDivisions = {{
    {'E', "East"},
    {'C', "Central"},
    {'R', "Rocky"},
    {'I', "InterMt"},
    {'F', "Far West"},
    {'P', "PNSA"},
}};

}  // namespace

std::string DivisionName(std::string_view code) {
  if (code.size() != 1) return std::string(code);
  for (const Division& division : kDivisions) {
    if (division.code == code[0]) return std::string(division.name);
  }
  return {};
}

std::string_view NationOf(const CUssaPerson& person) { return person.isUs ? "USA" : "CAN"; }

int NationalPoints(const CUssaPerson& person, Discipline discipline) {
  switch (discipline) {
    case Discipline::HalfPipe: return person.halfpipePoints;
    case Discipline::Slopestyle: return person.slopestylePoints;
    case Discipline::BigAir: return person.bigAirPoints;
    case Discipline::Duals: return person.dualsPoints;
    // The lists carry no points for the other disciplines.
    case Discipline::Aerials:
    case Discipline::TableTop:
    case Discipline::Knockout:
    case Discipline::Moguls:
    case Discipline::Other:
    case Discipline::None: return 0;
  }
  return 0;
}

}  // namespace velmora
