/*
 * Implements the one-step undo of the entrants list and the swap-with-last deletion it relies on.
 * record keeps a full copy of the entrant. undo finds the live entrant again by address, because
 * deletions reorder indices. It then restores the copy over it, appends the copy again, or deletes
 * the new entrant.
 */
#include "model/entrant_rules.h"

#include "core/context.h"
#include "core/text_format.h"
#include "model/meet.h"
#include "scoring/run_score.h"

namespace velmora {
namespace {

// Indices shift when entrants are deleted, so the address is searched afresh each time; -1 once it
// is gone.
int indexOf(const Meet& meet, const Entrant* entrant) {
  for (int i = 0; i < meet.entrantCount(); ++i) {
    if (&meet.entrant(i) == entrant) return i;
  }
  return -1;
}

MsgId questionFor(char kind) {
  switch (kind) {
    case kUndoChange: return MsgId::UndoChange;
    case kUndoDelete: return MsgId::UndoDelete;
    case kUndoNew: return MsgId::UndoNew;
    default: return MsgId::UndoUnknown;
  }
}

}  // namespace

bool deleteEntrant(Meet& meet, int index) {
  if (index < 0 || index >= meet.entrantCount()) return false;
  const auto at = static_cast<std::size_t>(index);
  // Order is not kept; when index is the last one, the entrant is simply freed by pop_back.
  meet.entrants[at] = std::move(meet.entrants.back());
  meet.entrants.pop_back();
  return true;
}

void EntrantUndo::record(char kind, const Entrant& entrant) {
  kind_ = kind;
  // A deleted entrant's address would be freed, so none is kept; the copy alone brings it back.
  entrant_ = kind == kUndoDelete ? nullptr : &entrant;
  copy_ = entrant;
}

std::string EntrantUndo::question(const ProgramContext& ctx) const {
  return formatRuntime(ctx.text(questionFor(kind_)), copy_.name.c_str());
}

bool EntrantUndo::undo(ProgramContext& ctx, Meet& meet) {
  if (!available()) return false;
  if (ctx.say(question(ctx), Buttons::OkCancel, Icon::Question) != Answer::Ok) return false;

  bool undone = false;
  switch (kind_) {
    case kUndoChange:
      // If the changed entrant has since been deleted, nothing is restored, yet the undo is still
      // used up below.
      if (const int index = indexOf(meet, entrant_); index >= 0) {
        Entrant& entrant = meet.entrant(index);
        const bool sexChanged = entrant.sex != copy_.sex;
        entrant = copy_;
        // A different sex can change every event's results, so all of them are recomputed.
        if (sexChanged) RecomputeAll(ctx, meet);
        undone = true;
      }
      break;
    case kUndoDelete: {
      const int index = newEntrant(ctx, meet);
      // At the entrant limit the deleted entrant stays remembered.
      if (index < 0) return false;
      meet.entrant(index) = copy_;
      undone = true;
      break;
    }
    case kUndoNew: undone = deleteEntrant(meet, indexOf(meet, entrant_)); break;
    default: break;
  }
  kind_ = 0;
  entrant_ = nullptr;
  return undone;
}

}  // namespace velmora
