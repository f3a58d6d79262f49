#pragma once
// Between the core's Windows-1252 texts and Qt's strings, and the catalog's
// texts as Qt strings.

#include <QString>
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/messages.h"
#include "core/text_format.h"

namespace velmora {

QString fromCp1252(std::string_view text);
std::string toCp1252(const QString& text);

// File-system paths are UTF-8 in the core.
QString fromPath(const std::string& utf8Path);
std::string toPath(const QString& path);

// A catalog text in the screen language.
QString uiText(const ProgramContext& ctx, Message id);

// A catalog text filled printf-style with the values given (the catalog
// text is the format, never user text).
template <typename... Args>
QString uiFormat(const ProgramContext& ctx, Message id, Args... args) {
  return fromCp1252(formatRuntime(ctx.text(id), args...));
}
}  // namespace velmora
