#pragma once
// Whole-file reads and crash-safe replacement of a file in the writable directory.
#include <string>
#include <vector>

namespace Zem {

// Test hook of the writer: called after the new content has been written and synced to its
// temporary file, just before it replaces the file.
namespace SaveFileHooks {
extern void (*beforeReplace)(const char* tempPath);
}  // namespace SaveFileHooks

namespace SaveFile {

// False when the file cannot be opened or read.
bool readAll(const std::string& path, std::vector<unsigned char>& out);
// Writes `data` to "<path>.tmp" in the same directory, flushes and syncs it, then renames
// it over `path` and syncs the directory. On any failure the temporary file is removed and
// `path` keeps its previous content.
bool writeReplacing(const std::string& path, const unsigned char* data, size_t size);

}  // namespace SaveFile
}  // namespace Zem
