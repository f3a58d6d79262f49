#include "model/names.h"

#include <gtest/gtest.h>

#include <map>

#include "core/official_lookup.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::TestWorld;

struct TextCase {
  const char* typed;  // UTF-8
  const char* expected;
};

TEST(NormalizeName, SurnameInCapitalsGivenNamesCapitalised) {
  const TextCase cases[] = {
      // Blanks after punctuation and doubled blanks go; the one before the comma stays.
      {"  smith ,  john_paul", "SMITH ,John Paul"},
      {"smith,JOHN", "SMITH,John"},
      {"o'brien,mary-kate", "O'BRIEN,Mary-Kate"},
      {"de la cruz,ana  maria", "DE LA CRUZ,Ana Maria"},
      {"SMITH,John ", "SMITH,John"},
      {"smith", "SMITH"},
      {"a,b", "A,B"},
      {"li,x  ", "LI,X"},
      {"mcdonald,john", "MCDONALD,John"},
      // Letters above 127 follow the Windows-1252 case mapping, and never
      // start a word themselves.
      {"dupré,élodie", "DUPRÉ,Élodie"},
      {"DUPRÉ,JOÉLLE", "DUPRÉ,Joélle"},
      {"œuvray,ÿves", "ŒUVRAY,Ÿves"},
      {"zoé,ŒDILE", "ZOÉ,Œdile"},
      {"müller,ÄNNE-ÉVA", "MÜLLER,Änne-Éva"},
      {"", ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(normalizeName(cp(c.typed)), cp(c.expected)) << c.typed;
  }
}

TEST(NormalizeName, NormalFormIsStable) {
  for (const char* typed : {"  smith ,  john_paul", "ab  ", "mca b", "zoé,ŒDILE"}) {
    const std::string once = normalizeName(cp(typed));
    EXPECT_EQ(normalizeName(once), once) << typed;
    const std::string place = normalizeLocation(cp(typed));
    EXPECT_EQ(normalizeLocation(place), place) << typed;
  }
}

TEST(SwapToSurnameFirst, GivenNameFirstComesOutSurnameFirst) {
  const TextCase cases[] = {
      {"John Smith", "Smith,John"},
      {"Mary Ann Smith", "Ann Smith,Mary"},
      {" John Smith ", "Smith,John"},
      {"SMITH, John", "SMITH, John"},
      {"Smith", "Smith"},
      {"Smith ", "Smith "},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(swapToSurnameFirst(c.typed), c.expected) << c.typed;
  }
  EXPECT_EQ(normalizeName(swapToSurnameFirst("john smith")), "SMITH,John");
  EXPECT_EQ(normalizeName(swapToSurnameFirst("Smith ")), "SMITH");
}

TEST(NormalizeLocation, TitleCaseCutToFifteen) {
  const TextCase cases[] = {
      {"mcdonald", "McDonald"},
      {"mcleod lake", "McLeod Lake"},
      {"ny", "NY"},
      {"ny ", "NY"},
      {"bc", "BC"},
      {"mc", "MC"},
      {"STOWE", "Stowe"},
      // A blank after punctuation goes, as in names.
      {"  st. anton", "St.Anton"},
      {"new york city hall", "New York City H"},
      {"val-d'isère", "Val-D'Isère"},
      {"VAL D'ISÈRE", "Val D'Isère"},
      {"ÉCOLE", "École"},
      {"", ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(normalizeLocation(cp(c.typed)), cp(c.expected)) << c.typed;
  }
}

// The registry's officials, as far as a test needs them.
class FakeOfficials : public OfficialLookup {
 public:
  std::map<std::string, std::string> numbers;
  mutable std::vector<std::string> asked;
  std::string officialNumber(std::string_view name) const override {
    asked.emplace_back(name);
    const auto it = numbers.find(std::string(name));
    return it == numbers.end() ? std::string() : it->second;
  }
};

TEST(NormalizeOfficialName, PartsAreSplitNormalizedAndRejoined) {
  TestWorld world;
  const TextCase cases[] = {
      {"smith, john (Chief Judge) [USA] {1234566}", "SMITH,John (Chief Judge) [USA] {1234566}"},
      {"  [SUI] meier , hans  (TD)", "MEIER,Hans (TD) [SUI]"},
      {"{42}  Hans Meier", "MEIER,Hans {42}"},
      {"Smith", "SMITH"},
      {"Smith (Start)", "SMITH (Start)"},
      {"smith,john (Chief", "SMITH,John (Chief)"},
      {"müller,zoé", "MÜLLER,Zoé"},
      {"smith_,john", "SMITH,John"},
      {"john_smith", "SMITH,John"},
      {"van der berg", "DER BERG,Van"},
      // A surname of several words without given names keeps its comma, or it
      // would be split into surname and given name when read again.
      {"van der berg,", "VAN DER BERG,"},
      {"smith jones , [U", "SMITH JONES, [U]"},
      {"ab)  cd ,", "AB)CD"},
      // A second group of a kind stays in the name, without its opening bracket.
      {"a (x) b (y)", "B Y),A (x)"},
      {"", ""},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string once = normalizeOfficialName(world.ctx, cp(c.typed));
    EXPECT_EQ(once, cp(c.expected)) << c.typed;
    EXPECT_EQ(normalizeOfficialName(world.ctx, once), once) << c.typed;
  }
}

TEST(NormalizeOfficialName, AMissingNumberIsTakenFromTheRegistry) {
  TestWorld world;
  FakeOfficials officials;
  officials.numbers = {{"SMITH,John", "7654321"}, {"DOE,Jane", "111"}};
  world.ctx.officials = &officials;

  EXPECT_EQ(normalizeOfficialName(world.ctx, "John Smith"), "SMITH,John {7654321}");
  EXPECT_EQ(officials.asked, std::vector<std::string>{"SMITH,John"});
  EXPECT_EQ(normalizeOfficialName(world.ctx, "doe, jane (Judge 2) [CAN]"),
            "DOE,Jane (Judge 2) [CAN] {111}");
  // A typed number wins; nobody is asked.
  officials.asked.clear();
  EXPECT_EQ(normalizeOfficialName(world.ctx, "smith,john {999}"), "SMITH,John {999}");
  EXPECT_TRUE(officials.asked.empty());
  // Not in the registry.
  EXPECT_EQ(normalizeOfficialName(world.ctx, "roe,richard"), "ROE,Richard");
}

TEST(FoldAccents, FrenchAccentsAndAngleBrackets) {
  EXPECT_EQ(foldAccents(cp("àâçéèêëïîôùûüÿÀÂÇÉÈÊËÏÎÔÙÛÜ<>")), "aaceeeeiiouuuyAACEEEEIIOUUU()");
  // Outside the table nothing changes.
  EXPECT_EQ(foldAccents(cp("ñöŸœá Zoé")), cp("ñöŸœá Zoe"));
}

TEST(CompareNames, FoldedAndWithoutRegardToCase) {
  struct Case {
    const char* a;
    const char* b;
    int sign;  // without regard to case
    int caseSensitive;
  };
  const Case cases[] = {
      {"ÉLODIE", "elodie", 0, -1},
      {"Zoé", "ZOE", 0, 1},
      {"DUPRÉ,Zoé", "dupre,zoe", 0, -1},
      {"abc", "ABD", -1, 1},
      {"SMI", "SMITH", -1, -1},
      {"SMITH,John", "SMITHERS,Al", -1, -1},
      // Bytes above 127 sort after ASCII.
      {"Ñ", "Z", 1, 1},
      {"<x>", "(X)", 0, 1},
  };
  const auto sign = [](int v) { return (v > 0) - (v < 0); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a);
    EXPECT_EQ(sign(compareNames(cp(c.a), cp(c.b))), c.sign) << c.a << " / " << c.b;
    EXPECT_EQ(sign(compareNames(cp(c.b), cp(c.a))), -c.sign) << c.b << " / " << c.a;
    EXPECT_EQ(sign(compareNamesCaseSensitive(cp(c.a), cp(c.b))), c.caseSensitive)
        << c.a << " / " << c.b;
  }
}

TEST(PhoneticKey, FirstLetterAndThreeSoundDigits) {
  const TextCase cases[] = {
      {"SMITH,John", "S532"},
      {"smith", "S530"},
      {"PFISTER,Ann", "P236"},
      {"PHISTER,Ann", "P236"},
      {"ASHCRAFT,Al", "A226"},  // H separates the two 2s
      {"LEE,Amy", "L500"},
      {"O'NEIL,Pat", "O541"},
      {"", "?000"},
      {"12 ,-", "?000"},
      // Accented letters are folded first.
      {"élodie,Zoé", "E432"},
      {"MÜLLER,Hans", "M465"},
      {"ÇA", "C000"},
      // Letters the folding leaves are not coded but separate equal codes.
      {"KÖCK", "K200"},
      {"ÑUÑEZ", "Ñ200"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(phoneticKey(cp(c.typed)), cp(c.expected)) << c.typed;
  }
}

}  // namespace
}  // namespace velmora
