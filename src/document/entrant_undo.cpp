/*
 * Keeps a one-step undo of the entrants list: record stores the kind, the entrant's address and a
 * full copy, question builds the confirmation from the copy's name, and undo asks it and reverses
 * the operation on the meet. An OK answer clears what was remembered, except when a delete is
 * undone at the entrant limit.
 */
#include "document/entrant_undo.h"

#include "core/context.h"
#include "core/text_format.h"
#include "document/document_messages.h"
#include "model/meet.h"
#include "scoring/run_score.h"

namespace velmora {
namespace {

// The entrant is found by address; -1 when it no longer exists, e.g. deleted after a change was
// recorded.
int indexOf(const Meet& meet, const Entrant* entrant) {
  for (int i = 0; i < meet.entrantCount(); ++i) {
    if (&meet.entrant(i) == entrant) return i;
  }
  return -1;
}

DocumentMsg questionFor(char kind) {
  switch (kind) {
    case kUndoChange: return DocumentMsg::UndoChange;
    case kUndoDelete: return DocumentMsg::UndoDelete;
    case kUndoNew: return DocumentMsg::UndoNew;
    default: return DocumentMsg::UndoUnknown;
  }
}

}  // namespace

void EntrantUndo::record(char kind, const Entrant& entrant) {
  kind_ = kind;
  // A deleted entrant has no address left to compare, so only its copy is kept.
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
      if (const int index = indexOf(meet, entrant_); index >= 0) {
        Entrant& entrant = meet.entrant(index);
        // The sex is compared before the copy overwrites it; because results are ranked by sex, a
        // change recomputes every event.
        const bool sexChanged = entrant.sex != copy_.sex;
        entrant = copy_;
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
    // When the new entrant is gone, indexOf gives -1, and deleteEntrant's result decides whether
    // anything was undone.
    case kUndoNew: undone = deleteEntrant(meet, indexOf(meet, entrant_)); break;
    default: break;
  }
  kind_ = 0;
  entrant_ = nullptr;
  return undone;
}

}  // namespace velmora
