/*
 * Writes every log line and printed text to one file and copies to the terminal streams what the
 * constructor's settings let through. If the file did not open, the terminal copies still go out.
 */
#include "hosts/common/RunLog.h"

#include "backends/common/DirectoryFileSystem.h"

namespace ZemHost {

RunLogSink::RunLogSink(const std::string& path, Zem::LogPriority terminalMin, bool echoPrints, std::FILE* terminal,
                       std::FILE* console)
    : m_path(path), m_terminalMin(terminalMin), m_echoPrints(echoPrints), m_terminal(terminal), m_console(console) {
    m_file = std::fopen(path.c_str(), "w");
    // Line by line, so the file holds everything up to a crash.
    if (m_file) std::setvbuf(m_file, nullptr, _IOLBF, 0);
}

// Closes just the file; the two terminal streams remain the caller's.
RunLogSink::~RunLogSink() {
    if (m_file) std::fclose(m_file);
}

void RunLogSink::write(Zem::LogPriority priority, const char* tag, const char* text) {
    if (m_file) Zem::writeLogLine(m_file, priority, tag, text);
    if (priority >= m_terminalMin) Zem::writeLogLine(m_terminal, priority, tag, text);
}

void RunLogSink::print(const char* text) {
    if (m_file) std::fputs(text, m_file);
    if (m_echoPrints) std::fputs(text, m_console);
}

}  // namespace ZemHost
