#pragma once
// The national registry: a read-only copy of the people files, loaded on first
// need and kept for the rest of the program run. It lives in the program
// context; every operation that needs it loads it first.

#include <list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/context.h"
#include "core/official_lookup.h"
#include "registry/name_order.h"
#include "registry/people_file.h"
#include "registry/people_records.h"

namespace velmora {

class NationalRegistry : public ContextPart, public OfficialLookup {
 public:
  // True once a load found at least one line after a header.
  bool loaded() const { return loaded_; }

  // Adds the records of one file's bytes by the adding rules: in name order,
  // homonyms that follow each other get entries of their own, a name met
  // again fills the empty numbers of its entry, and last year's US members
  // already known by number are left out. Files are added in the order of
  // kPeopleFileOrder. True when a line followed the file's header.
  bool addPeopleFile(PeopleFileKind kind, std::string_view bytes);
  // Ends the adding: makes what was added visible to the look-ups and marks
  // the registry loaded. LoadNationalLists does this after a load that found
  // lines.
  void finishLoading();
  // Empties both lists; the next need loads again.
  void clear();

  // Persons and officials in registry name order.
  std::span<const CUssaPerson* const> people() const { return peopleInOrder_; }
  std::span<const COfficialPerson* const> officials() const { return officialsInOrder_; }

  // The first person (in list order) with this name, or with this national
  // number, compared in registry name order; null when none. An empty number
  // finds nobody.
  const CUssaPerson* findByName(std::string_view name) const;
  const CUssaPerson* findByNationalId(std::string_view number) const;

  // The national number of the first official with exactly this name, or an
  // empty text.
  std::string officialNumber(std::string_view normalizedName) const override;

 private:
  // One of the two lists in registry name order and what its adding rules
  // remember. Entries never move, so views of their names stay valid.
  template <typename Record>
  struct OrderedList {
    using Iterator = typename std::list<Record>::iterator;
    std::list<Record> entries;
    std::string lastAppendedName;
    // Where the walk of the file being added starts; none: the head.
    std::optional<Iterator> searchStart;

    struct Placed {
      Iterator at;
      bool added;  // false: `at` is an entry of the same name
    };
    Placed place(const std::string& name, bool appendHomonymOfLast);
  };

  void addRecord(PeopleFileKind kind, const PeopleRecord& record);
  void addPerson(PeopleFileKind kind, const PeopleRecord& record, std::string name);
  void addOfficial(const PeopleRecord& record, const std::string& name);

  bool loaded_ = false;
  OrderedList<CUssaPerson> people_;
  OrderedList<COfficialPerson> officials_;
  // While loading: the national numbers of every person added, as views of
  // the persons' numbers; exact, so that 1234 is not taken for part of 12345.
  std::unordered_set<std::string_view> numbers_;

  // The look-ups, once loaded. The people list is in name order, so a name
  // is found by halving it; the persons with a number are found in number
  // order (list order among equal numbers).
  std::vector<const CUssaPerson*> peopleInOrder_;
  struct NumberEntry {
    std::string_view number;
    std::size_t position;  // in the people list
  };
  // Sorted on the first look-up by number, which few sessions make.
  mutable std::vector<NumberEntry> byNumber_;
  mutable bool numbersSorted_ = false;
  std::vector<const COfficialPerson*> officialsInOrder_;
  std::unordered_map<std::string_view, const COfficialPerson*> officialByName_;
  // Reused for each record's name.
  std::string nameBuffer_;
};

// Reads the people files of the home folder (ctx.settings.homeDir) unless the
// registry is loaded already, and returns it. Missing files are skipped; when
// no file has a line after its header, "No names! ..." is shown and the next
// need tries again. A loaded registry answers ctx.officials.
NationalRegistry& LoadNationalLists(ProgramContext& ctx);

// Look-ups; each loads the registry first. Names are competitors' names in
// their normal form.
const CUssaPerson* FindPersonByName(ProgramContext& ctx, std::string_view name);
const CUssaPerson* FindPersonByNationalId(ProgramContext& ctx, std::string_view number);
std::string FindOfficialNumber(ProgramContext& ctx, std::string_view name);

// The officials page's choices: "NAME,Given {number}" per official, in list order.
std::vector<std::string> OfficialChoices(ProgramContext& ctx);

// At program exit: empties the registry.
void FreeNationalLists(ProgramContext& ctx);

// People files larger than this are taken as unreadable; a national list is
// a few megabytes.
inline constexpr std::size_t kMaxPeopleFileBytes = 256u << 20;

}  // namespace velmora
