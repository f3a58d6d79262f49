// Every message the registry shows, in both languages, as the person at the
// keyboard reads it.

#include <gtest/gtest.h>

#include <array>

#include "model/meet.h"
#include "people_text.h"
#include "registry/autoreg_list.h"
#include "registry/national_registry.h"
#include "registry/registry_fill.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::loadPeople;
using velmora::testing::peopleText;
using velmora::testing::TestWorld;

// One language's expected texts. Markers, titles and prompts each join several strings with '|',
// the same way the test below builds them. The count and the names and numbers inside come from
// the world the fixture builds: registry person ADAMS,Al and entrant SMITH,Sam.
struct Texts {
  Language language;
  const char* noNames;
  const char* clickOnEntry;
  const char* matchesExisting;
  const char* foundChanges;
  const char* noneFlagged;
  const char* applyPending;
  const char* nameChanged;
  const char* numberChanged;
  // National#, FIS#, Sex, Year, Month
  std::array<const char*, 5> disagrees;
  const char* markers;  // none, get, add, mod
  const char* titles;   // the twelve column titles
  const char* prompts;  // one-person, list
};

// Names the parameter in gtest output by its language alone instead of dumping every string.
void PrintTo(const Texts& texts, std::ostream* out) {
  *out << (texts.language == Language::French ? "French" : "English");
}

// The no-names text holds the folder that the NoNames test sets as the home folder.
const Texts kEnglish = {
    Language::English,
    "No names! Could not find people.txt or last year's people.txt in /nowhere/velmora",
    "Click on entry",
    "Warning - Matches existing name or National ID #",
    "Found 1 changes",
    "None flagged. Try 'Mark fixes' button.",
    "Apply any flagged changes? ('No' to lose changes)",
    "Name changed from SMITH,Sam to ADAMS,Al",
    "Number changed from 7654320 to 1234566",
    {"National# field disagrees with national. Change from '7654320' to '1234566'?",
     "FIS# field disagrees with national. Change from 'F9' to 'F1'?",
     "Sex field disagrees with national. Change from 'F' to 'M'?",
     "Year field disagrees with national. Change from '2007' to '2008'?",
     "Month field disagrees with national. Change from '4' to '3'?"},
    " |Get|Add|Mod",
    "Add|U/C|Name|ID #|FIS #|Sx|Yr|Name|ID #|FIS #|Sx|Yr",
    "Click on one person, then OK, to fill with that skier |"
    "Click on a person to use that skier to add/correct an entry",
};

// Same messages in the same order as kEnglish, with the same names and numbers filled in. They are
// compared when ctx.language is French.
const Texts kFrench = {
    Language::French,
    "Aucun nom! Impossible de trouver people.txt ni le people.txt de l'an dernier dans "
    "/nowhere/velmora",
    "Cliquez sur une ligne",
    "Attention - Correspond à un nom ou à un n° national existant",
    "1 changements trouvés",
    "Aucune ligne marquée. Essayez le bouton 'Marquer les corrections'.",
    "Appliquer les changements marqués? ('Non' pour les perdre)",
    "Nom changé de SMITH,Sam à ADAMS,Al",
    "Numéro changé de 7654320 à 1234566",
    {"Le champ N° national ne concorde pas avec le fichier national. Changer '7654320' pour "
     "'1234566'?",
     "Le champ FIS# ne concorde pas avec le fichier national. Changer 'F9' pour 'F1'?",
     "Le champ Sexe ne concorde pas avec le fichier national. Changer 'F' pour 'M'?",
     "Le champ Année ne concorde pas avec le fichier national. Changer '2007' pour '2008'?",
     "Le champ Mois ne concorde pas avec le fichier national. Changer '4' pour '3'?"},
    " |Obtn|Ajoutr|Mod",
    "Ajoutez|U/C|Nom|ID #|FIS #|Sx|An|Nom|ID #|FIS #|Sx|An",
    "Cliquez sur une personne, puis OK, pour remplir avec ce skieur |"
    "Cliquez sur une personne pour utiliser ce skieur pour ajouter ou corriger une inscription",
};

// Each test runs once per Texts value. The constructor sets the context language from the
// parameter, then loads one US person, ADAMS,Al.
class RegistryMessages : public ::testing::TestWithParam<Texts> {
 protected:
  RegistryMessages() {
    world_.ctx.language = GetParam().language;
    loadPeople(world_.ctx, {{PeopleFileKind::UsCurrent,
                             peopleText({"A,Adams,Al,R,1234566,M,2008-03,Stowe,,,,,,,,F1"})}});
  }
  // Only the latest prompt text is read, so each step below is checked right after the call that
  // shows it; at least one text must exist by then.
  std::string last() const { return world_.prompter.texts().back(); }
  std::string expected(const char* utf8) const { return cp(utf8); }

  TestWorld world_;
};

// Uses a separate world with nothing loaded and a home folder holding no people file.
// LoadNationalLists then shows only the no-names message, with that folder in it.
TEST_P(RegistryMessages, NoNames) {
  TestWorld empty;
  empty.ctx.language = GetParam().language;
  empty.ctx.settings.homeDir = "/nowhere/velmora";
  LoadNationalLists(empty.ctx);
  EXPECT_EQ(empty.prompter.texts(), std::vector<std::string>{expected(GetParam().noNames)});
}

// SMITH,Sam carries Adams's national number, which gives the list something to mark. Clicking row
// -1 asks for an entry, and searching before any mark finds none. Marking then reports one change,
// and changing the country with that mark pending asks whether to apply it.
TEST_P(RegistryMessages, TheAutomaticRegistrationList) {
  world_.addEntrant("SMITH,Sam").nationalId = "1234566";
  AutoregList list = openAutoregList(world_.ctx, world_.meet, AutoregMode::List);
  clickAutoregRow(world_.ctx, list, -1);
  EXPECT_EQ(last(), expected(GetParam().clickOnEntry));
  findNextMarkedRow(world_.ctx, list);
  EXPECT_EQ(last(), expected(GetParam().noneFlagged));
  markAutoregFixes(world_.ctx, world_.meet, list);
  EXPECT_EQ(last(), expected(GetParam().foundChanges));
  changeAutoregCountry(world_.ctx, world_.meet, list, CountryChoice::UsOnly);
  EXPECT_EQ(last(), expected(GetParam().applyPending));

  // Opens the one-person list for ADAMS,Al; clicking its first row warns, since SMITH,Sam already
  // holds that national number.
  AutoregList one = openAutoregList(world_.ctx, world_.meet, AutoregMode::OnePerson, "ADAMS,Al");
  clickAutoregRow(world_.ctx, one, 0);
  EXPECT_EQ(last(), expected(GetParam().matchesExisting));

  // The None marker's text is a single blank, which makes markers non-empty, so a '|' goes in
  // before Get; that is why both tables start with ' |'.
  std::string markers;
  for (AutoregMarker marker :
       {AutoregMarker::None, AutoregMarker::Get, AutoregMarker::Add, AutoregMarker::Mod}) {
    if (!markers.empty()) markers += "|";
    markers += world_.ctx.text(markerText(marker));
  }
  EXPECT_EQ(markers, expected(GetParam().markers));
  std::string titles;
  for (const AutoregColumnInfo& column : autoregColumns()) {
    if (!titles.empty()) titles += "|";
    titles += world_.ctx.text(column.title);
  }
  EXPECT_EQ(titles, expected(GetParam().titles));
  // The one-person list's prompt comes first, then the list's.
  EXPECT_EQ(world_.ctx.text(autoregPrompt(one)) + "|" + world_.ctx.text(autoregPrompt(list)),
            expected(GetParam().prompts));
}

// OK answers the name question and Cancel the number question, so both change messages appear
// before FillFromDatabase gives up.
TEST_P(RegistryMessages, FillingTheRegistrationScreen) {
  const CUssaPerson* adams = FindPersonByName(world_.ctx, "ADAMS,Al");
  RegistrationFields fields{.name = "SMITH,Sam", .nationalId = "7654320"};
  world_.prompter.queue(Answer::Ok);
  world_.prompter.queue(Answer::Cancel);
  FillFromDatabase(world_.ctx, world_.meet, adams, -1, fields);
  EXPECT_EQ(world_.prompter.texts(),
            (std::vector<std::string>{expected(GetParam().nameChanged),
                                      expected(GetParam().numberChanged)}));

  RegistrationFields typed{.name = "ADAMS,Al",
                           .nationalId = "7654320",
                           .fisCode = "F9",
                           .sex = "F",
                           .birthYear = 2007,
                           .birthMonth = 4};
  // clear() drops the earlier texts so only LookUpTypedName's questions are compared. No answers
  // are queued, yet all five questions, Sex included, are expected.
  world_.prompter.clear();
  LookUpTypedName(world_.ctx, world_.meet, typed);
  std::vector<std::string> questions;
  for (const char* question : GetParam().disagrees) questions.push_back(expected(question));
  EXPECT_EQ(world_.prompter.texts(), questions);
}

// The third argument names each instance French or English instead of a number.
INSTANTIATE_TEST_SUITE_P(Languages, RegistryMessages, ::testing::Values(kEnglish, kFrench),
                         [](const ::testing::TestParamInfo<Texts>& info) {
                           return info.param.language == Language::French ? "French" : "English";
                         });

}  // namespace
}  // namespace velmora
