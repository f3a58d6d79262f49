#pragma once
// The plain keys of the [param] and event sections: each row names the key as
// written, the field it holds and the value at which the writer leaves it out.
// The reader and the writer walk the same rows, so a key cannot be written
// under one name and read under another, nor left out at a value the reader
// does not start from.

#include <climits>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "model/meet_records.h"

namespace velmora {

template <class Record>
struct KeyField {
  using Member = std::variant<std::string Record::*, int Record::*, bool Record::*,
                              double Record::*, ElimMode Record::*>;
  std::string_view key;  // as written; read whatever its case
  Member field;
  // Left out when the field holds it (a text: when empty). A freshly reset
  // record holds it, so a key left out reads back as what was written.
  double defaultValue = 0;
  // A whole number read from a file is brought into low..high: a count used
  // as an index must not run past its slots.
  int low = INT_MIN;
  int high = INT_MAX;
};

using ParamKey = KeyField<Meet>;
using EventKey = KeyField<Event>;

// [param], written before MeetCode.
extern const std::span<const ParamKey> kParamKeysBeforeCode;
// [param], written after MeetCode.
extern const std::span<const ParamKey> kParamKeysAfterCode;
// Event sections, written before the run-offs.
extern const std::span<const EventKey> kEventKeysBeforeRunoff;
// Event sections, written after the draw stamp.
extern const std::span<const EventKey> kEventKeysAfterDraw;

// The row of a lower-cased key, or null.
template <class Record>
const KeyField<Record>* findKeyField(std::span<const KeyField<Record>> rows,
                                     std::string_view lowerKey);

// Stores a value read from the file in the row's field.
template <class Record>
void readKeyField(const KeyField<Record>& row, Record& record, std::string_view value);

// Appends "key=value" as written lines, unless the field holds its default.
template <class Record>
void writeKeyField(std::string& out, const KeyField<Record>& row, const Record& record);

}  // namespace velmora
