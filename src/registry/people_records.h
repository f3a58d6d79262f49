#pragma once
// The records of the national registry: the members of the national
// associations' people files, and the national officials among them.

#include <string>
#include <string_view>

#include "model/event_types.h"

namespace velmora {

// One member of a people file. Text is Windows-1252.
struct CUssaPerson {
  std::string name;        // "SURNAME,Given", in the normal form of a competitor's name
  std::string nationalId;  // the national association number, as in the file
  std::string fisCode;     // the FIS number: the file's text up to its first blank
  std::string sex;         // as in the file (normally "M" or "F")
  std::string birthDate;   // as in the file: year first, "2008-03"
  std::string club;        // at most 15 characters
  std::string division;    // the division code as in the file (see DivisionName)
  int halfpipePoints = 0;
  int slopestylePoints = 0;
  int bigAirPoints = 0;
  int dualsPoints = 0;
  bool currentYear = false;  // from a current-year file
  bool isUs = false;         // from a United States file; otherwise Canadian
};

// A national official: the same name form, the national and the FIS number.
struct COfficialPerson {
  std::string name;
  std::string nationalId;
  std::string fisCode;
};

// "East", "Central", "Rocky", "InterMt", "Far West", "PNSA" for the codes
// E, C, R, I, F, P; another single character gives an empty text; a code of
// any other length (an empty one too) comes back unchanged.
std::string DivisionName(std::string_view code);

// "USA" or "CAN".
std::string_view NationOf(const CUssaPerson& person);

// The person's national ranking points in an event's discipline (halfpipe,
// slopestyle, big air, duals); 0 for every other discipline, which means no
// ranking for the draws.
int NationalPoints(const CUssaPerson& person, Discipline discipline);

}  // namespace velmora
