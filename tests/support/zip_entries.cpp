/*
 * Opens an archive read-only with consistency checks and copies each entry's name, modification
 * time and contents in index order.
 */
#include "support/zip_entries.h"

#include <zip.h>

namespace velmora::testing {

std::vector<ZipEntry> readZipEntries(const std::string& path, std::string* error) {
  std::vector<ZipEntry> entries;
  int code = ZIP_ER_OK;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!archive) {
    // libzip reports only a numeric code here, so a temporary zip_error_t turns it into text.
    if (error) {
      zip_error_t reason;
      zip_error_init_with_code(&reason, code);
      *error = zip_error_strerror(&reason);
      zip_error_fini(&reason);
    }
    return entries;
  }
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    zip_stat_t info;
    zip_stat_init(&info);
    // An entry whose stat fails is skipped, so fewer entries than count may come back.
    if (zip_stat_index(archive, index, 0, &info) != 0) continue;
    ZipEntry entry{info.name, info.mtime, std::string(info.size, '\0')};
    zip_file_t* file = zip_fopen_index(archive, index, 0);
    if (file) {
      const zip_int64_t n = zip_fread(file, entry.bytes.data(), entry.bytes.size());
      // The buffer, sized from the stat size, shrinks to the bytes actually read; if opening or
      // reading fails it stays zero-filled.
      if (n >= 0) entry.bytes.resize(static_cast<std::size_t>(n));
      zip_fclose(file);
    }
    entries.push_back(std::move(entry));
  }
  // Discarding closes the archive without writing anything back.
  zip_discard(archive);
  return entries;
}

}  // namespace velmora::testing
