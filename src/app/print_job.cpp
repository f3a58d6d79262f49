/*
 * Builds the input of one report's print job from a meet and a request: the heading block and
 * moguls flag of a single chosen event, the logo images with the meet's own files overriding the
 * settings' files, the footer file name, the random seed and the document title.
 */
#include "app/print_job.h"

#include "app/qt_text.h"
#include "model/meet.h"
#include "reports/heading_block.h"
#include "reports/print_settings.h"

namespace velmora {

JobInput printJobFor(ProgramContext& ctx, const Meet& meet, const ReportRequest& request,
                     LogoFiles files, const std::string& fileName) {
  JobInput input;
  input.eventCount = meet.eventCount;
  // The index stays -1 unless the request picks one event and its code is found, so multi-event
  // reports get no heading block.
  const int e =
      request.eventChoice == EventChoice::OneEvent ? findEventByCode(meet, request.eventCode) : -1;
  if (e >= 0) {
    const Language language = request.language.value_or(reportLanguage(ctx));
    input.setup.heading = headingBlockFor(meet, e, request.format, language);
    input.setup.mogulsEvent = meet.events[static_cast<std::size_t>(e)].ruleSet == RuleSet::Moguls;
  }
  // A meet file replaces the settings file only when the meet names one; `files` is a by-value
  // copy, so the caller's settings stay unchanged.
  const auto either = [](const std::string& fromMeet, QString& fromSettings) {
    if (!fromMeet.empty()) fromSettings = fromCp1252(fromMeet);
  };
  either(meet.logoLeft, files.left);
  either(meet.logoRight, files.right);
  either(meet.logoBottom, files.bottom);
  input.logos = loadLogoImages(files);
  input.setup.logos = logoPicturesFor(input.logos, meet.logos, meet.scaleLeft, meet.scaleRight);
  input.setup.fileName = fileName;
  input.setup.randSeed = meet.randSeed;
  // An empty meet title falls back to the file name.
  input.documentTitle = fromCp1252(meet.title.empty() ? fileName : meet.title);
  return input;
}

}  // namespace velmora
