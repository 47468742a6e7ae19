/*
 * Serves resource reads from the assets directory, log lines to a C stream and message boxes as
 * log entries. Both readers go through openResource, which checks the relative path, joins it to
 * the assets directory and reports the file's size; they then read exactly that many bytes and
 * close the file. A short read counts as failure, so callers don't get partial data.
 */
#include "backends/common/DirectoryFileSystem.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

namespace Zem {

DirectoryFileSystem::DirectoryFileSystem(std::string assetsDir, std::string writableDir)
    : m_assets(std::move(assetsDir)), m_writable(std::move(writableDir)) {
    while (m_writable.size() > 1 && m_writable.back() == '/') m_writable.pop_back();
    // The error_code form reports failure through ec, so a folder that can't be created does not
    // throw out of the constructor.
    std::error_code ec;
    std::filesystem::create_directories(m_writable, ec);
}

std::FILE* DirectoryFileSystem::openResource(const std::string& path, unsigned long& size) {
    // Resources are addressed relative to the pack; refuse ways out of it.
    if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos) return nullptr;
    std::FILE* f = std::fopen(fullPathFromRelativePath(path).c_str(), "rb");
    if (!f) return nullptr;
    struct stat st;
    // fopen can succeed on a folder in read mode, hence the regular-file test. size is written
    // only on success.
    if (fstat(fileno(f), &st) != 0 || !S_ISREG(st.st_mode)) {
        std::fclose(f);
        return nullptr;
    }
    size = static_cast<unsigned long>(st.st_size);
    return f;
}

bool DirectoryFileSystem::readResource(const std::string& path, std::vector<unsigned char>& out) {
    unsigned long size = 0;
    std::FILE* f = openResource(path, size);
    if (!f) return false;
    out.resize(size);
    bool ok = std::fread(out.data(), 1, size, f) == size;
    std::fclose(f);
    if (!ok) out.clear();
    return ok;
}

unsigned char* DirectoryFileSystem::readResourceTerminated(const std::string& path, unsigned long& size) {
    size = 0;
    unsigned long n = 0;
    std::FILE* f = openResource(path, n);
    if (!f) return nullptr;
    // One byte extra for the terminator: a 5-byte file gets 6 bytes, with out[5] = 0 and size = 5.
    // The caller owns the array and frees it with delete[].
    unsigned char* out = new unsigned char[n + 1];
    bool ok = std::fread(out, 1, n, f) == n;
    std::fclose(f);
    if (!ok) {
        delete[] out;
        return nullptr;
    }
    out[n] = 0;
    size = n;
    return out;
}

std::string DirectoryFileSystem::fullPathFromRelativePath(const std::string& path) {
    return m_assets + "/" + path;
}

void writeLogLine(std::FILE* out, LogPriority priority, const char* tag, const char* text) {
    // Indexed by the priority's number: 2 gives V, 4 gives I, 6 gives E; a number outside 2 to 6
    // prints '?'.
    static const char letters[] = "??VDIWE";
    int p = static_cast<int>(priority);
    std::fprintf(out, "%c/%s: %s\n", (p >= 2 && p <= 6) ? letters[p] : '?', tag, text);
}

void StderrLogSink::write(LogPriority priority, const char* tag, const char* text) {
    if (priority >= m_min) writeLogLine(stderr, priority, tag, text);
}

void BasicSystem::showMessageBox(const char* title, const char* message) {
    platformLog(LogPriority::Info, "MessageBox", "%s: %s", title ? title : "", message ? message : "");
}

}  // namespace Zem
