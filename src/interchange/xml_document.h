#pragma once
// A results document as it is built: one element per line, each line
// indented by one blank per open element, lines ending in CR LF.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

class XmlDocument {
 public:
  using Attribute = std::pair<std::string_view, std::string_view>;

  void declaration();
  // Attribute values are Windows-1252 and written as xmlText.
  void open(std::string_view tag, std::initializer_list<Attribute> attributes = {});
  void close(std::string_view tag);
  // One element holding a Windows-1252 value, written as xmlText.
  void value(std::string_view tag, std::string_view cp1252Value);

  // UTF-8.
  const std::string& text() const { return text_; }

 private:
  void line(const std::string& content);

  std::string text_;
  std::size_t indent_ = 0;
};

}  // namespace velmora
