/*
 * Holds the four tables of plain keys for the [param] and event sections, and the three templates
 * that find a key's row, store a value read into its field, and write a field back. Lookup
 * compares each row's key, lower-cased character by character, with a key the caller has already
 * lower-cased, and takes the first match. Reading and writing pass the row's member pointer to
 * std::visit, so each field type gets its own parse, clamp or default rule. The templates are
 * instantiated explicitly at the end for Meet and Event.
 */
#include "document/meet_keys.h"

#include <algorithm>
#include <type_traits>

#include "core/cp1252.h"
#include "document/meet_file_text.h"

namespace velmora {
namespace {

constexpr ParamKey kParamBeforeCode[] = {
    {"Title", &Meet::title},
    {"Location", &Meet::location},
};

// The third value is the default the writer leaves out: Logos is not written while it holds 1, nor
// DualRange while it holds 5.
constexpr ParamKey kParamAfterCode[] = {
    {"Event", &Meet::currentEvent, 0},
    {"Run", &Meet::currentRun, 0},
    {"Logos", &Meet::logos, 1},
    {"BibMF", &Meet::bibsBySex, 0},
    {"BibEvent", &Meet::bibsByEvent, 0},
    {"Manual", &Meet::manualFactor, 0.0},
    {"Rand", &Meet::randSeed, 0},
    {"MogairIn", &Meet::mogAirIn, 2},
    {"DualRange", &Meet::dualRange, 5},
    {"LogoLeft", &Meet::logoLeft},
    {"LogoRight", &Meet::logoRight},
    {"LogoBottom", &Meet::logoBottom},
    {"ScaleLeft", &Meet::scaleLeft, 100},
    {"ScaleRight", &Meet::scaleRight, 100},
    {"ScaleBottom", &Meet::scaleBottom, 100},
};

// Judge and Features also give low and high: a read Judge of 0 becomes 1, and one above kMaxJudges
// becomes kMaxJudges. QualEvent's -1 is not written.
constexpr EventKey kEventBeforeRunoff[] = {
    {"UserEvent", &Event::userEvent},
    {"Judge", &Event::judgeCount, 3, 1, kMaxJudges},
    {"Elim", &Event::elimMode, 0},
    {"SplitEv", &Event::splitJudges, 0},
    {"DualHundred", &Event::dualHundred, 0},
    {"FspF", &Event::fspFemale, 100},
    {"FspM", &Event::fspMale, 100},
    {"WatchF", &Event::watchFemale, 0},
    {"WatchM", &Event::watchMale, 0},
    {"EventIdF", &Event::eventIdFemale},
    {"EventIdM", &Event::eventIdMale},
    {"Features", &Event::featureCount, 1, 1, kMaxFeatures},
    {"QualEvent", &Event::qualifierEvent, -1},
};

constexpr EventKey kEventAfterDraw[] = {
    {"EventTitle", &Event::title},   {"TDNumb", &Event::tdNumber},  {"TDNat", &Event::tdNation},
    {"CodexF", &Event::codexFemale}, {"CodexM", &Event::codexMale},
};

// The written key in lower case equals the key read (itself lower-cased).
bool sameKey(std::string_view written, std::string_view lowerKey) {
  // The size check comes first so std::equal never reads past lowerKey; "Run" against "runoff"
  // fails there.
  return written.size() == lowerKey.size() &&
         std::equal(written.begin(), written.end(), lowerKey.begin(),
                    [](char w, char k) { return toLower1252(w) == k; });
}

}  // namespace

// The spans view arrays of static storage, so they stay valid for the whole program.
const std::span<const ParamKey> kParamKeysBeforeCode{kParamBeforeCode};
const std::span<const ParamKey> kParamKeysAfterCode{kParamAfterCode};
const std::span<const EventKey> kEventKeysBeforeRunoff{kEventBeforeRunoff};
const std::span<const EventKey> kEventKeysAfterDraw{kEventAfterDraw};

template <class Record>
const KeyField<Record>* findKeyField(std::span<const KeyField<Record>> rows,
                                     std::string_view lowerKey) {
  // With a duplicate key the earlier row would win; an unknown key gives null, which the reader
  // treats as an illegal option.
  for (const KeyField<Record>& row : rows) {
    if (sameKey(row.key, lowerKey)) return &row;
  }
  return nullptr;
}

template <class Record>
void readKeyField(const KeyField<Record>& row, Record& record, std::string_view value) {
  std::visit(
      [&](auto member) {
        auto& field = record.*member;
        using Field = std::remove_reference_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, std::string>) {
          // An empty text is never written: the field keeps the value it has
          // without the key (an event's title is its kind's name).
          if (!value.empty()) field = value;
        } else if constexpr (std::is_same_v<Field, double>) {
          field = parseFileDouble(value);
        } else if constexpr (std::is_same_v<Field, bool>) {
          // Any nonzero number reads as true, so "2" reads true and is written back as "1".
          field = parseInt(value) != 0;
        } else if constexpr (std::is_same_v<Field, ElimMode>) {
          field = elimModeFromNumber(parseInt(value));
        } else {
          // Rows without limits keep INT_MIN..INT_MAX, so only rows that give low and high are
          // clamped.
          field = std::clamp(parseInt(value), row.low, row.high);
        }
      },
      row.field);
}

template <class Record>
void writeKeyField(std::string& out, const KeyField<Record>& row, const Record& record) {
  std::visit(
      [&](auto member) {
        const auto& field = record.*member;
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, std::string>) {
          appendWrittenLine(out, row.key, field);
        } else if constexpr (std::is_same_v<Field, double>) {
          // The comparison is exact: Manual is left out only while it holds exactly 0.0.
          if (field != row.defaultValue) appendWrittenLine(out, row.key, formatFileDouble(field));
        } else if constexpr (std::is_same_v<Field, bool>) {
          // A nonzero defaultValue stands for a default of true.
          if (field != (row.defaultValue != 0)) appendWrittenLine(out, row.key, field ? "1" : "0");
        } else {
          int number;
          if constexpr (std::is_same_v<Field, ElimMode>) {
            number = elimModeNumber(field);
          } else {
            number = field;
          }
          // The default is cast to int, so QualEvent's -1 is left out just as the reset record
          // holds it.
          if (number != static_cast<int>(row.defaultValue)) {
            appendWrittenLine(out, row.key, std::to_string(number));
          }
        }
      },
      row.field);
}

// The template bodies live only in this file, so these instantiations are what other files link
// against.
template const ParamKey* findKeyField(std::span<const ParamKey>, std::string_view);
template const EventKey* findKeyField(std::span<const EventKey>, std::string_view);
template void readKeyField(const ParamKey&, Meet&, std::string_view);
template void readKeyField(const EventKey&, Event&, std::string_view);
template void writeKeyField(std::string&, const ParamKey&, const Meet&);
template void writeKeyField(std::string&, const EventKey&, const Event&);

}  // namespace velmora
