/*
 * Checks where RunLogSink sends log lines and game prints: to the log file, the terminal and the
 * console. Temporary streams stand in for the last two and are read back through contents(), while
 * fileText() reads the log by its path. One test runs the same lines through two settings and then
 * reopens the log; the other gives the sink a path it cannot open.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "hosts/common/RunLog.h"
#include "tests/support/TestSupport.h"

using Zem::LogPriority;
using ZemHost::RunLogSink;

namespace {

// C streams need a flush or a reposition between writing and reading, and the rewind makes the
// read start at the first byte.
std::string contents(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string out;
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    return out;
}

// Opens the path separately from the sink, so it sees only what has already left the sink's
// buffers.
std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(RunLogTest, TheFileKeepsEverythingAndTheTerminalWhatItAsksFor) {
    const std::string all = "V/t: verbose\nD/t: debug\nI/t: info\nW/t: warn\nE/t: error\n";
    struct Case {
        const char* what;
        LogPriority terminalMin;
        bool echoPrints;
        std::string terminal, console;
    } cases[] = {
        {"a player's terminal", LogPriority::Warn, false, "W/t: warn\nE/t: error\n", ""},
        {"--verbose", LogPriority::Verbose, true, all, "load apple\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ZemTest::TempDir dir;
        const std::string path = dir.file("last-run.log");
        std::FILE* terminal = std::tmpfile();
        std::FILE* console = std::tmpfile();
        {
            RunLogSink sink(path, c.terminalMin, c.echoPrints, terminal, console);
            ASSERT_TRUE(sink.isOpen());
            sink.write(LogPriority::Verbose, "t", "verbose");
            sink.write(LogPriority::Debug, "t", "debug");
            // Goes to the file in both cases, but to the console only with echoPrints, and has no
            // priority prefix.
            sink.print("load apple\n");
            sink.write(LogPriority::Info, "t", "info");
            sink.write(LogPriority::Warn, "t", "warn");
            sink.write(LogPriority::Error, "t", "error");
            // Written as it comes, not at the end of the run.
            EXPECT_EQ(fileText(path), "V/t: verbose\nD/t: debug\nload apple\nI/t: info\nW/t: warn\nE/t: error\n");
        }
        EXPECT_EQ(contents(terminal), c.terminal);
        EXPECT_EQ(contents(console), c.console);
        std::fclose(terminal);
        std::fclose(console);

        // The next run replaces the file.
        {
            std::FILE* quiet = std::tmpfile();
            RunLogSink next(path, c.terminalMin, c.echoPrints, quiet, quiet);
            next.write(LogPriority::Info, "t", "second run");
            std::fclose(quiet);
        }
        EXPECT_EQ(fileText(path), "I/t: second run\n");
    }
}

TEST(RunLogTest, AnUnwritableFileStillLeavesTheTerminalItsLines) {
    ZemTest::TempDir dir;
    std::FILE* terminal = std::tmpfile();
    // The parent folders do not exist in the fresh temporary folder, so opening the log fails.
    RunLogSink sink(dir.file("missing/folder/last-run.log"), LogPriority::Warn, false, terminal, terminal);
    EXPECT_FALSE(sink.isOpen());
    sink.write(LogPriority::Debug, "t", "debug");
    sink.write(LogPriority::Error, "t", "error");
    sink.print("load apple\n");
    // Debug is below the Warn minimum, and the print is dropped because echoPrints is false, even
    // though console and terminal are the same stream here.
    EXPECT_EQ(contents(terminal), "E/t: error\n");
    std::fclose(terminal);
}

}  // namespace
