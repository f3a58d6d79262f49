/*
 * Collects the documents of one results export into a zip archive: open starts it, addText and
 * addFile put entries in, and close either writes it or throws it away. ZipArchive failures go to
 * errors_ and are reported together in close. The shared ValueChecks decides whether documents
 * still enter the archive.
 */
#include "interchange/transmission_archive.h"

#include <filesystem>
#include <system_error>

#include "core/context.h"
#include "core/cp1252.h"
#include "core/safe_file.h"
#include "interchange/interchange_messages.h"
#include "interchange/value_checks.h"
#include "interchange/xml_text.h"

namespace velmora {

namespace fs = std::filesystem;

void TransmissionArchive::open(const std::string& path) {
  path_ = unprotectedArchivePath(ctx_, path);
  outputFolder_ = fs::path(path_).parent_path().string();
  if (!archive_.create(path_)) errors_.add(ctx_, ZipStage::Start, archive_.lastError());
}

void TransmissionArchive::addText(std::string_view name, const std::string& text, bool looseCopy) {
  const std::string safeName = safeFileName(name);
  // Once any value warning has been shown, documents stop entering the archive, which close then
  // discards; an archive that failed to open is skipped too, its failure already logged.
  if (!checks_.warned() && archive_.isOpen() &&
      !archive_.addText(safeName, text, ctx_.clock().now())) {
    errors_.add(ctx_, ZipStage::Add, archive_.lastError());
  }
  if (!looseCopy) return;
  // Names are Windows-1252 text and are converted to UTF-8 only for the file-system path; the path
  // is converted back for the message.
  const std::string loosePath = (fs::path(outputFolder_) / cp1252ToUtf8(safeName)).string();
  if (!writeFileSafely(loosePath, text)) {
    ctx_.say(ctx_.text(InterchangeMsg::LooseCopyNotCreated) + "\n" + utf8ToCp1252(loosePath),
             Buttons::Ok, Icon::Warning);
  }
}

void TransmissionArchive::addFile(const std::string& filePath) {
  if (archive_.isOpen() && !archive_.addFile(filePath)) {
    errors_.add(ctx_, ZipStage::Add, archive_.lastError());
  }
}

bool TransmissionArchive::close(bool keep) {
  bool written = false;
  // A single warning or logged error discards the whole archive.
  if (!keep || checks_.warned() || !errors_.empty()) {
    archive_.discard();
  } else if (archive_.writeAndClose()) {
    written = true;
  } else {
    errors_.add(ctx_, ZipStage::End, archive_.lastError());
  }
  if (!written) {
    // An archive left from an earlier export must not pass for this one.
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  errors_.report(ctx_, path_);
  return written;
}

}  // namespace velmora
