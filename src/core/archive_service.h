#pragma once
// What the program does with zip archives beyond writing them: the log of
// failed archive operations shown once the archive is closed, the archive
// copy of a single file (the automatic archive of saved meets) and keeping
// archives out of protected folders.

#include <string>

namespace velmora {

class ProgramContext;

// The step of an archive job whose failure is logged.
enum class ZipStage { Start, Add, End };

// Texts of the failed operations of one archive job, shown together when the
// job is over.
class ZipErrorLog {
 public:
  // Adds "<stage>: <error>" and a line end, in the screen language.
  void add(const ProgramContext& ctx, ZipStage stage, const std::string& error);
  bool empty() const { return text_.empty(); }
  const std::string& text() const { return text_; }  // Windows-1252
  // Shows the log with the archive's path when anything failed.
  void report(ProgramContext& ctx, const std::string& archivePath) const;

 private:
  std::string text_;
};

// Adds a copy of the file, under its dated entry name and with its
// modification time, to the archive at archivePath: the archive is opened
// when it exists and created otherwise, then written and closed. A failure is
// shown through the context and answered false; the file itself is never
// touched.
bool archiveFileCopy(ProgramContext& ctx, const std::string& filePath,
                     const std::string& archivePath);

// The path to write an archive at. An archive asked for in the root folder,
// without a folder, or in a folder of installed programs ("Program Files",
// /usr, /opt) goes into the meet-file folder of the settings instead (DataDir,
// else HomeDir, else the working directory), with a message naming the old
// and the new folder.
std::string unprotectedArchivePath(ProgramContext& ctx, const std::string& path);

}  // namespace velmora
