/*
 * Converts core strings to Qt strings and back: Windows-1252 texts through the core's UTF-8
 * converters, paths passed as UTF-8 unchanged, and catalog texts fetched from the context then
 * converted.
 */
#include "app/qt_text.h"

#include "core/cp1252.h"

namespace velmora {

QString fromCp1252(std::string_view text) { return QString::fromStdString(cp1252ToUtf8(text)); }

std::string toCp1252(const QString& text) { return utf8ToCp1252(text.toStdString()); }

QString fromPath(const std::string& utf8Path) { return QString::fromStdString(utf8Path); }

std::string toPath(const QString& path) { return path.toStdString(); }

QString uiText(const ProgramContext& ctx, Message id) { return fromCp1252(ctx.text(id)); }

}  // namespace velmora
