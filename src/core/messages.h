#pragma once
// The message catalog: every user-visible text, in English and French, asked
// for by name. Each layer keeps its own messages in .def files (one
// VELMORA_MESSAGE(Name, "English", "French") per line), gathered into one
// enumeration and one table per layer. A layer makes its enumeration usable
// wherever a Message is taken by declaring `messageTableOf(ItsEnum)`, so the
// core never has to know the layers above it.
//
// The .def files are UTF-8 source; texts are handed out in Windows-1252, the
// encoding of the meet model, so they can be joined with names from the meet.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

enum class Language : std::uint8_t { English, French };

// One layer's messages, in the order of its enumeration.
class MessageTable {
 public:
  struct Source {
    const char* name;
    const char* english;  // UTF-8
    const char* french;   // UTF-8
  };

  MessageTable(std::string_view layer, std::initializer_list<Source> sources);

  std::string_view layer() const { return layer_; }
  std::size_t size() const { return entries_.size(); }
  // Windows-1252 text; an index outside the table gives an empty text.
  const std::string& text(std::size_t index, Language language) const;
  std::string_view name(std::size_t index) const;

 private:
  struct Entry {
    std::string_view name;
    std::string english;
    std::string french;
  };
  std::string_view layer_;
  std::vector<Entry> entries_;
};

// Any layer's message enumeration: one that has a table.
template <typename Id>
concept MessageId = std::is_enum_v<Id> && requires(Id id) {
  { messageTableOf(id) } -> std::same_as<const MessageTable&>;
};

// One message of one layer's table.
class Message {
 public:
  template <MessageId Id>
  Message(Id id)  // NOLINT(google-explicit-constructor): every layer's ids are messages
      : table_(&messageTableOf(id)), index_(static_cast<std::size_t>(id)) {}
  Message(const MessageTable& table, std::size_t index) : table_(&table), index_(index) {}

  const std::string& text(Language language) const { return table_->text(index_, language); }
  std::string_view name() const { return table_->name(index_); }

 private:
  const MessageTable* table_;
  std::size_t index_;
};

// The text of a message in the given language, Windows-1252.
inline const std::string& messageText(Message message, Language language) {
  return message.text(language);
}

// The message's name as written in the catalog, for diagnostics and tests.
inline std::string_view messageName(Message message) { return message.name(); }

// The core's own messages.
enum class CoreMsg : std::uint16_t {
#define VELMORA_MESSAGE(name, english, french) name,
#include "core/core_messages.def"
#undef VELMORA_MESSAGE
};
const MessageTable& messageTableOf(CoreMsg);

}  // namespace velmora
