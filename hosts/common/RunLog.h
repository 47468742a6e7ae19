#pragma once
// The log of a host run kept whole in a file (replaced by the next run), with only what a
// player needs in the terminal: log lines at or above a priority go to stderr, the game's
// printed lines (platformPrint) to stdout only when asked.
#include <cstdio>
#include <string>

#include "engine/services/Services.h"

namespace ZemHost {

class RunLogSink : public Zem::ILogSink {
public:
    // `terminal` and `console` stand for stderr and stdout.
    RunLogSink(const std::string& path, Zem::LogPriority terminalMin, bool echoPrints, std::FILE* terminal = stderr,
               std::FILE* console = stdout);
    ~RunLogSink() override;
    RunLogSink(const RunLogSink&) = delete;
    RunLogSink& operator=(const RunLogSink&) = delete;

    // False when the file could not be written (the terminal still gets its lines).
    bool isOpen() const { return m_file != nullptr; }
    const std::string& path() const { return m_path; }

    void write(Zem::LogPriority priority, const char* tag, const char* text) override;
    void print(const char* text) override;

private:
    std::string m_path;
    std::FILE* m_file = nullptr;
    Zem::LogPriority m_terminalMin;
    bool m_echoPrints;
    std::FILE* m_terminal;
    std::FILE* m_console;
};

}  // namespace ZemHost
