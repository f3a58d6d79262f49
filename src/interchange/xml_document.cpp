/*
 * Builds a results document as text, one line at a time, indenting each line by one blank per
 * element opened and not yet closed.
 */
#include "interchange/xml_document.h"

#include "interchange/xml_text.h"

namespace velmora {

void XmlDocument::line(const std::string& content) {
  text_.append(indent_, ' ');
  text_ += content;
  text_ += "\r\n";
}

void XmlDocument::declaration() { line("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"); }

void XmlDocument::open(std::string_view tag, std::initializer_list<Attribute> attributes) {
  std::string element = "<" + std::string(tag);
  for (const auto& [name, value] : attributes) {
    element += " " + std::string(name) + "=\"" + xmlText(value) + "\"";
  }
  line(element + ">");
  // The indent grows after the opening line is written, so children sit one blank deeper than
  // their parent.
  ++indent_;
}

void XmlDocument::close(std::string_view tag) {
  // Decrementing before writing lines the closing tag up with its opening tag; the guard keeps an
  // unmatched close from wrapping the unsigned count.
  if (indent_ > 0) --indent_;
  line("</" + std::string(tag) + ">");
}

void XmlDocument::value(std::string_view tag, std::string_view cp1252Value) {
  const std::string name(tag);
  line("<" + name + ">" + xmlText(cp1252Value) + "</" + name + ">");
}

}  // namespace velmora
