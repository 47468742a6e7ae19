#include "backends/common/DirectoryFileSystem.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace Zem {

DirectoryFileSystem::DirectoryFileSystem(std::string assetsDir, std::string writableDir)
    : m_assets(std::move(assetsDir)), m_writable(std::move(writableDir)) {
    while (m_writable.size() > 1 && m_writable.back() == '/') m_writable.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(m_writable, ec);
}

bool DirectoryFileSystem::readResource(const std::string& path, std::vector<unsigned char>& out) {
    // Resources are addressed relative to the pack; refuse ways out of it.
    if (path.empty() || path[0] == '/' || path.find("..") != std::string::npos) return false;
    std::ifstream in(fullPathFromRelativePath(path), std::ios::binary);
    if (!in) return false;
    std::error_code ec;
    if (std::filesystem::is_directory(fullPathFromRelativePath(path), ec)) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

std::string DirectoryFileSystem::fullPathFromRelativePath(const std::string& path) {
    return m_assets + "/" + path;
}

void StderrLogSink::write(LogPriority priority, const char* tag, const char* text) {
    if (priority < m_min) return;
    static const char letters[] = "??VDIWE";
    int p = static_cast<int>(priority);
    std::fprintf(stderr, "%c/%s: %s\n", (p >= 2 && p <= 6) ? letters[p] : '?', tag, text);
}

void BasicSystem::showMessageBox(const char* title, const char* message) {
    platformLog(LogPriority::Info, "MessageBox", "%s: %s", title ? title : "", message ? message : "");
}

}  // namespace Zem
