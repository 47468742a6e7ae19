#pragma once
// Whole-file reads and crash-safe replacement of a file in the writable directory.
#include <string>
#include <vector>

#include "engine/services/Services.h"

namespace Zem {

namespace SaveFile {

// False when the file cannot be opened or read.
bool readAll(const std::string& path, std::vector<unsigned char>& out);
// Writes `data` to "<path>.tmp" in the same directory, flushes and syncs it, then renames
// it over `path` and syncs the directory. On any failure the temporary file is removed and
// `path` keeps its previous content.
bool writeReplacing(const std::string& path, const unsigned char* data, size_t size);
// The two steps of writeReplacing: "<path>.tmp" written and synced (removed on failure) ...
bool writeTemporary(const std::string& path, const unsigned char* data, size_t size);
// ... then renamed over `path` and the directory synced (the temporary file removed on failure).
bool replaceWithTemporary(const std::string& path);

}  // namespace SaveFile

// The disk writer behind fileWriter().
class DiskFileWriter : public IFileWriter {
public:
    bool readAll(const std::string& path, std::vector<unsigned char>& out) override;
    bool writeReplacing(const std::string& path, const unsigned char* data, size_t size) override;
};

}  // namespace Zem
