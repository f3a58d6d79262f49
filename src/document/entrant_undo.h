#pragma once
// The one-step undo of the entrants list.

#include <string>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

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
