// Names, titles, identifiers and codices reach the results documents and
// their file names from meet files typed by anyone. Whatever the bytes, the
// text must stay character data of well-formed UTF-8 XML, and a file name
// must stay one name in its folder.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "interchange/xml_text.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// Well-formed UTF-8 holding only characters XML 1.0 allows.
bool xmlCharacters(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      if (lead < 0x20 && lead != '\t' && lead != '\n' && lead != '\r') return false;
      ++i;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  const std::string xml = velmora::xmlText(bytes);
  require(xmlCharacters(xml));
  require(xml.find('<') == std::string::npos && xml.find('>') == std::string::npos);
  require(xml.find('"') == std::string::npos && xml.find('\'') == std::string::npos);
  for (std::size_t at = xml.find('&'); at != std::string::npos; at = xml.find('&', at + 1)) {
    const std::string_view rest = std::string_view(xml).substr(at);
    require(rest.starts_with("&amp;") || rest.starts_with("&lt;") || rest.starts_with("&gt;") ||
            rest.starts_with("&quot;") || rest.starts_with("&apos;"));
  }

  const std::string name = velmora::safeFileName(bytes);
  require(!name.empty() && name != "." && name.find("..") == std::string::npos);
  require(name.find('/') == std::string::npos && name.find('\\') == std::string::npos);
  require(velmora::safeFileName(name) == name);
  return 0;
}
