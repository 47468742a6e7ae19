#pragma once
#include <cstdio>

#include "engine/services/Services.h"

namespace Zem {

// Packaged resources from an assets directory; the writable directory is a plain folder
// (created when missing).
class DirectoryFileSystem : public IFileSystem {
public:
    DirectoryFileSystem(std::string assetsDir, std::string writableDir);
    bool readResource(const std::string& path, std::vector<unsigned char>& out) override;
    unsigned char* readResourceTerminated(const std::string& path, unsigned long& size) override;
    std::string fullPathFromRelativePath(const std::string& path) override;
    std::string writableDirectory() override { return m_writable; }
    const std::string& assetsDirectory() const { return m_assets; }

private:
    // The open resource and its size; null for a path outside the pack, a folder or a missing file.
    std::FILE* openResource(const std::string& path, unsigned long& size);

    std::string m_assets;
    std::string m_writable;
};

// Writes one log line as "P/tag: text" (P the priority's letter, V D I W E).
void writeLogLine(std::FILE* out, LogPriority priority, const char* tag, const char* text);

// Log lines to stderr as "P/tag: text"; lines below `minPriority` are dropped.
class StderrLogSink : public ILogSink {
public:
    explicit StderrLogSink(LogPriority minPriority = LogPriority::Verbose) : m_min(minPriority) {}
    void write(LogPriority priority, const char* tag, const char* text) override;

private:
    LogPriority m_min;
};

// A fixed language and message boxes written to the log.
class BasicSystem : public ISystem {
public:
    explicit BasicSystem(int language = 0) : m_language(language) {}
    int currentLanguage() override { return m_language; }
    void showMessageBox(const char* title, const char* message) override;
    void setLanguage(int language) { m_language = language; }

private:
    int m_language;
};

}  // namespace Zem
