#pragma once
// The transmission archive of a meet's results: one results document per
// event and sex, checked as it is written, plus a copy of the meet file, in a
// zip archive for the national association and FIS.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "model/meet_records.h"

namespace velmora {

class ProgramContext;

// The ticks of "Select Events to Include": per event, women then men.
struct EventTicks {
  std::array<std::array<bool, 2>, kMaxEvents> ticked{};
  bool& of(int e, char sex);
  bool of(int e, char sex) const;
};

// The screens the export needs from the desktop program.
class ResultsExportScreens {
 public:
  virtual ~ResultsExportScreens() = default;
  // "Select Events to Include", started with the ticks; false for Cancel.
  virtual bool chooseEvents(const Meet& meet, EventTicks& ticks) = 0;
  // The event's date and identifier page; false when it was cancelled.
  virtual bool editEventDates(Meet& meet, int e) = 0;
};

struct ResultsExportRequest {
  std::string archivePath;   // UTF-8
  std::string meetFilePath;  // the meet file copied into the archive (UTF-8)
  // Leaves out skiers without a FIS code (the meet option "Suppress
  // printing/sending non-FIS skiers").
  bool fisOnly = false;
  // Also writes each document beside the archive ("Duplicate files outside ZIP").
  bool duplicateOutsideZip = false;
  // Bringing a dual bracket up to date may offer to delete the scores of
  // skiers who lost their seat; a script must never answer that.
  bool askAboutIneligibleDualScores = true;
  // Saves the meet when it was changed (the quick save); false when that
  // failed. Empty: the meet file is up to date.
  std::function<bool()> saveModifiedMeet;
};

// Each sex of each event is ticked at first when anyone of that sex took part.
EventTicks initialTicks(const Meet& meet);

// The archive's file title: "SF", the alphabetically first event identifier
// of the meet and "_for_FIS" when non-FIS skiers are left out. Without any
// identifier the user is asked to set one (except at the meets that send no
// identifiers).
std::string archiveName(ProgramContext& ctx, Meet& meet, bool fisOnly,
                        ResultsExportScreens& screens);

// The name of the document of event e for the sex, with the qualifier
// suffix.
std::string resultsFileName(const Meet& meet, int e, char sex, const std::string& suffix);

// The suffix of event e's document for the sex: none, or "_Qual" when a final
// with other identifiers follows it; nothing at all when the final carries
// its results (same identifier and codex).
std::optional<std::string> qualifierSuffix(const Meet& meet, int e, char sex);

// The first problem of event e's date and identifiers for the sex, as the
// message shows it; nothing when there is none.
std::optional<std::string> eventCheckProblem(const ProgramContext& ctx, const Meet& meet, int e,
                                             char sex);

// Builds the archive. Returns the path of the archive written (moved out of a
// protected folder when need be), or nothing when the export was cancelled,
// a value warning kept it back or the archive could not be written; the
// archive is then deleted.
std::optional<std::string> exportResults(ProgramContext& ctx, Meet& meet,
                                         const ResultsExportRequest& request,
                                         ResultsExportScreens& screens);

}  // namespace velmora
