#pragma once
// The zip archive of one results export: the documents go in as they are
// written, each one only while no value warning was raised; loose copies
// beside the archive when asked for; the meet file last, under its dated
// name. Failures are collected and shown once the archive is closed.

#include <string>
#include <string_view>

#include "core/archive_service.h"
#include "core/zip_archive.h"

namespace velmora {

class ProgramContext;
class ValueChecks;

class TransmissionArchive {
 public:
  TransmissionArchive(ProgramContext& ctx, const ValueChecks& checks)
      : ctx_(ctx), checks_(checks) {}

  // Starts the archive at the path, moved out of a protected folder (with a
  // message) when need be. The path used is path().
  void open(const std::string& path);
  const std::string& path() const { return path_; }
  // The archive's folder, where loose copies go.
  const std::string& outputFolder() const { return outputFolder_; }

  // Adds a document (UTF-8 text) under a safe form of the name, unless a
  // value warning was raised; with `looseCopy` also writes it beside the
  // archive, warning or not.
  void addText(std::string_view name, const std::string& text, bool looseCopy);
  // Adds a copy of the file under its dated name.
  void addFile(const std::string& filePath);

  // Writes the archive when `keep` and nothing went wrong; otherwise deletes
  // it. Shows the failures collected. True when the archive was written.
  bool close(bool keep);

 private:
  ProgramContext& ctx_;
  const ValueChecks& checks_;
  ZipArchive archive_;
  ZipErrorLog errors_;
  std::string path_;
  std::string outputFolder_;
};

}  // namespace velmora
