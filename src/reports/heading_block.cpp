/*
 * Builds the block under a report's title from one event's officials, course texts, statistics
 * rows and pace times. headingBlockFor picks the parts by report format and fills each list
 * through the helpers below. The printed page reads the lists as two side-by-side columns plus
 * full-width lines, and a file copy writes them one after another. rows() gives the page height in
 * lines that the page layout reserves for the block.
 */
#include "reports/heading_block.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "core/text_format.h"
#include "reports/reports_messages.h"
#include "scoring/panel.h"

namespace velmora {
namespace {

// Slots of Event::judgeNames.
constexpr int kHeadJudgeSlot = 7;
constexpr int kChiefOfCompSlot = 8;
constexpr int kTechnicalDelegateSlot = 9;
constexpr int kChiefOfScoringSlot = 10;

// An empty or all-space text counts as unset, so blank name slots and course texts print nothing.
bool isSet(const std::string& text) { return text.find_first_not_of(' ') != std::string::npos; }

// Formats 1A, 2 and 3A carry the officials, course data, statistics rows and signatures.
bool drawsOfficials(ReportFormat format) {
  return format == ReportFormat::Entrants || format == ReportFormat::RunResults ||
         format == ReportFormat::EventDetailed;
}

// Formats 3B and 4A also print the pace line, though they carry nothing else of the block.
bool drawsPace(ReportFormat format) {
  return drawsOfficials(format) || format == ReportFormat::EventSummary ||
         format == ReportFormat::MultiFinals;
}

// Rule sets other than aerials, acro ski and moguls give no role, so their judges print with a
// bare number.
std::optional<ReportsMsg> judgeRole(const Event& event, bool primary) {
  switch (event.ruleSet) {
    case kAerials:
      return primary ? ReportsMsg::RoleAerialsPrimary : ReportsMsg::RoleAerialsSecondary;
    case kAcroSki: return primary ? ReportsMsg::RoleAcroPrimary : ReportsMsg::RoleAcroSecondary;
    case kMoguls: return primary ? ReportsMsg::RoleMogulsPrimary : ReportsMsg::RoleMogulsSecondary;
    default: return std::nullopt;
  }
}

// The four chiefs come first in a fixed order, then the judges. A judge keeps its slot number even
// when earlier slots are blank: with only slots 0 and 2 named, the lines read "1" and "3".
void addOfficials(const Event& event, Language language, std::vector<std::string>& lines) {
  const auto word = [language](ReportsMsg id) { return messageText(id, language); };
  const std::array<std::pair<int, ReportsMsg>, 4> chiefs = {{
      {kHeadJudgeSlot, ReportsMsg::OfficialHeadJudge},
      {kChiefOfCompSlot, ReportsMsg::OfficialChiefOfComp},
      {kTechnicalDelegateSlot, ReportsMsg::OfficialTechnicalDelegate},
      {kChiefOfScoringSlot, ReportsMsg::OfficialChiefOfScoring},
  }};
  for (const auto& [slot, label] : chiefs) {
    if (isSet(event.judgeNames[slot])) lines.push_back(word(label) + ": " + event.judgeNames[slot]);
  }
  // Judges whose slot is below the primary count take the primary role word and the rest take the
  // secondary one, so the split follows the event's judge count and split-panel setting.
  const int primary = panelCounts(event.judgeCount, event.splitJudges).primary;
  for (int j = 0; j < kMaxJudges; ++j) {
    if (!isSet(event.judgeNames[j])) continue;
    std::string label = word(ReportsMsg::OfficialJudge) + " " + std::to_string(j + 1);
    // The role text is added right after the number with no separator of its own.
    if (const auto role = judgeRole(event, j < primary)) label += word(*role);
    lines.push_back(label + ": " + event.judgeNames[j]);
  }
}

// What each course-data text of an event holds; the first is the course's
// homologation for every rule.
std::optional<ReportsMsg> courseLabel(const Event& event, int index) {
  // For aerials the seven course texts are the homologation, then the length and pitch of the
  // inrun, landing and table.
  static constexpr std::array kAerialLabels = {
      ReportsMsg::CourseHomologation, ReportsMsg::CourseInrunLength,
      ReportsMsg::CourseInrunPitch,   ReportsMsg::CourseLandingLength,
      ReportsMsg::CourseLandingPitch, ReportsMsg::CourseTableLength,
      ReportsMsg::CourseTablePitch};
  static constexpr std::array kCourseLabels = {ReportsMsg::CourseHomologation,
                                               ReportsMsg::CourseLength, ReportsMsg::CourseWidth,
                                               ReportsMsg::CoursePitch, ReportsMsg::CourseWall};
  // An index past the rule's label list gives no label, and the caller then prints the value
  // alone.
  if (event.ruleSet == kAerials) {
    if (index < static_cast<int>(kAerialLabels.size())) return kAerialLabels[index];
  } else if (index < static_cast<int>(kCourseLabels.size())) {
    return kCourseLabels[index];
  }
  return std::nullopt;
}

void addCourseData(const Event& event, Language language, std::vector<std::string>& lines) {
  // Unset texts are skipped, so the lines keep their order but not their index.
  for (int k = 0; k < kCourseTexts; ++k) {
    const std::string& value = event.homologation[k];
    if (!isSet(value)) continue;
    const auto label = courseLabel(event, k);
    lines.push_back(label ? messageText(*label, language) + ": " + value : value);
  }
}

// A row with both parts prints "name: contents", a row with one part prints that part alone, and a
// row with neither is dropped. The row's left flag picks the column.
void addStatisticsRows(const Event& event, std::vector<std::string>& left,
                       std::vector<std::string>& right) {
  for (const DiyRow& row : event.diyRows) {
    if (!isSet(row.name) && !isSet(row.contents)) continue;
    std::string text = isSet(row.name) && isSet(row.contents) ? row.name + ": " + row.contents
                       : isSet(row.name)                      ? row.name
                                                              : row.contents;
    (row.left ? left : right).push_back(std::move(text));
  }
}

// 5.0 for both sexes counts as unset. The small tolerance lets a stored 5.0 compare equal despite
// rounding.
bool paceIsSet(const Event& event) {
  constexpr double kUnsetPace = 5.0;
  return std::fabs(event.paceTimeMale - kUnsetPace) > 1e-9 ||
         std::fabs(event.paceTimeFemale - kUnsetPace) > 1e-9;
}

// Three blanks for head judge, chief of scoring and technical delegate, each "_____________ "
// before its title, two spaces apart.
std::string signatureLine(Language language) {
  std::string line;
  for (const ReportsMsg who : {ReportsMsg::OfficialHeadJudge, ReportsMsg::OfficialChiefOfScoring,
                               ReportsMsg::OfficialTechnicalDelegate}) {
    if (!line.empty()) line += "  ";
    line += "_____________ " + messageText(who, language);
  }
  return line;
}

}  // namespace

// Returns a copy with the officials above the left statistics rows.
std::vector<std::string> HeadingBlock::leftColumn() const {
  std::vector<std::string> column = officials;
  column.insert(column.end(), leftRows.begin(), leftRows.end());
  return column;
}

// Returns a copy with the course data above the right statistics rows.
std::vector<std::string> HeadingBlock::rightColumn() const {
  std::vector<std::string> column = courseData;
  column.insert(column.end(), rightRows.begin(), rightRows.end());
  return column;
}

// Example: 3 officials and 1 left row against 5 course texts give 5 column rows. With a pace line
// and signatures the block takes 7 rows.
int HeadingBlock::rows() const {
  const std::size_t left = officials.size() + leftRows.size();
  const std::size_t right = courseData.size() + rightRows.size();
  return static_cast<int>(std::max(left, right)) + (pace.empty() ? 0 : 1) +
         (signatures.empty() ? 0 : 1);
}

HeadingBlock headingBlockFor(const Meet& meet, int e, ReportFormat format, Language language) {
  HeadingBlock block;
  // An index outside the meet's events yields an empty block, which takes no rows.
  if (e < 0 || e >= meet.eventCount) return block;
  const Event& event = meet.events[e];
  if (drawsOfficials(format)) {
    addOfficials(event, language, block.officials);
    addCourseData(event, language, block.courseData);
    addStatisticsRows(event, block.leftRows, block.rightRows);
    block.signatures = signatureLine(language);
  }
  // Only moguls events print pace, and only when one of the two times differs from the unset 5.0.
  if (drawsPace(format) && event.ruleSet == kMoguls && paceIsSet(event)) {
    // "%6.2f" pads each time to six characters, so 28.5 becomes " 28.50".
    block.pace =
        messageText(ReportsMsg::PaceMale, language) + formatPrintf("%6.2f", event.paceTimeMale) +
        messageText(ReportsMsg::PaceFemale, language) + formatPrintf("%6.2f", event.paceTimeFemale);
  }
  return block;
}

// Writes officials, course data, left rows, right rows, then the pace line. The signature line is
// not among the lines written.
void appendHeadingBlockLines(ReportText& text, const HeadingBlock& block) {
  for (const auto* lines :
       {&block.officials, &block.courseData, &block.leftRows, &block.rightRows}) {
    for (const std::string& line : *lines) text.appendLine(line);
  }
  if (!block.pace.empty()) text.appendLine(block.pace);
}

}  // namespace velmora
