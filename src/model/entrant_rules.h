#pragma once
// Rules that keep entrant records consistent however they are entered: normal
// forms of names, accent folding, phonetic keys, field checks and the age
// classification; storing the entrant form; the one-step undo of the entrants
// list.

#include <array>
#include <string>
#include <string_view>

#include "model/age_classes.h"
#include "model/entrant_checks.h"
#include "model/names.h"
#include "model/velmora.h"

namespace velmora {

class ProgramContext;

// --- the entrant form ---------------------------------------------------------

// What the entrant form holds once every field has passed its check.
struct EntrantForm {
  std::string name;
  std::string nationalId;
  std::string fisCode;
  std::string nation;
  std::string location;
  int birthYear = 0;
  int birthMonth = 0;
  std::string sex;  // "M", "F", "?"; empty counts as "?"
  std::array<bool, kMaxEvents> entered{};
  int bib = 0;
  // One bib per event, used instead of `bib` when the meet has bibs by event.
  std::array<int, kMaxEvents> eventBibs{};
};

// The form filled with an entrant's values, for editing it.
EntrantForm entrantFormFrom(const Entrant& entrant);

// Stores the form into the entrant: names and numbers, nation, location,
// birth, sex and age class, events, bibs; an edit that changes the sex
// recomputes every event. The location joins the meet's location list.
void storeEntrantForm(ProgramContext& ctx, Meet& meet, const EntrantForm& form, Entrant& entrant);

// --- entrants list ------------------------------------------------------------

// Frees entrant `index` and moves the last entrant into its place, so the
// indices of the last entrant change. False when there is no such entrant.
bool deleteEntrant(Meet& meet, int index);

// The one-step undo of the entrants list: the last operation, the entrant it
// concerned and a full copy of that entrant, score records included.
inline constexpr char kUndoNew = 'N';
inline constexpr char kUndoChange = 'C';
inline constexpr char kUndoDelete = 'D';

class EntrantUndo {
 public:
  // Remembers an operation: for a change or a delete the entrant as it is
  // before, for a new entrant as created. Replaces what was remembered.
  void record(char kind, const Entrant& entrant);

  bool available() const { return kind_ != 0; }
  char kind() const { return kind_; }
  const Entrant& copy() const { return copy_; }

  // The question asked before undoing, e.g. "Undelete SMITH,John".
  std::string question(const ProgramContext& ctx) const;

  // Asks the question (OK/Cancel) and on OK undoes: a change is copied back
  // over the entrant when it still exists, a deleted entrant returns at the
  // end of the list with its scores, a new entrant is deleted again. Undo is
  // then no longer available. True when something was undone.
  bool undo(ProgramContext& ctx, Meet& meet);

 private:
  char kind_ = 0;
  // Identity of the entrant concerned; only compared, never followed, since a
  // deleted entrant is gone. Entrants keep their address while they live.
  const Entrant* entrant_ = nullptr;
  Entrant copy_;
};

}  // namespace velmora
