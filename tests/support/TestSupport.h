#pragma once
// Shared test helpers: a log sink that keeps every line, a host that records every call,
// an offscreen GL surface with pixel access, and a temporary writable directory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/common/DirectoryFileSystem.h"
#include "backends/common/PangoTextRasterizer.h"
#include "backends/headless/HeadlessGL.h"
#include "engine/services/HostBridge.h"
#include "engine/services/Services.h"

namespace ZemTest {

struct LogLine {
    Zem::LogPriority priority;
    std::string tag;
    std::string text;
};

class CaptureLog : public Zem::ILogSink {
public:
    void write(Zem::LogPriority priority, const char* tag, const char* text) override;
    std::vector<LogLine> lines;
    bool contains(const std::string& text) const;
    bool contains(const std::string& tag, const std::string& text) const;
    int count(const std::string& text) const;
    void clear() { lines.clear(); }
};

// Records every call, found or not, with its arguments.
class RecordingHost : public Zem::HostRegistry {
public:
    struct Call {
        std::string cls, method, sig;
        Zem::HostArgs args;
        bool found;
    };
    bool callStatic(const char* cls, const char* method, const char* signature, const Zem::HostArgs& args,
                    Zem::HostValue& result) override;
    std::vector<Call> calls;
    int count(const std::string& method) const;
    const Call* last(const std::string& method) const;
};

// A fresh temporary directory (removed at destruction).
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// A calendar that answers the day it was given.
class FixedClock : public Zem::IClock {
public:
    int day = 0;
    Zem::CalendarDay date;
    int dayOfYear() override { return day; }
    Zem::CalendarDay calendarDay() override { return date; }
};

// Installs the capture log, a recording host, a file system over `assetsDir` with a
// temporary writable directory, the Pango text rasteriser (fontconfig starts on first
// use) and a fixed calendar (15 June, outside every season the game marks). Restores an
// empty service table at the end.
class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Points resources at another folder (a test fixture of its own).
    void useAssets(const std::string& dir);

    CaptureLog log;
    RecordingHost host;
    std::unique_ptr<TempDir> tmp;
    std::unique_ptr<Zem::DirectoryFileSystem> files;
    Zem::BasicSystem system;
    std::unique_ptr<Zem::PangoTextRasterizer> text;
    FixedClock calendar;
};

// ServicesFixture plus a current offscreen GLES 1.1 context of kWidth x kHeight.
class GLFixture : public ServicesFixture {
protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 320;
    void SetUp() override;
    void TearDown() override;
    // RGBA of the surface pixel at (x, y), y counted from the top row.
    std::vector<unsigned char> pixel(int x, int y) const;
    // Saves the surface under the test temp folder (for a look when a test fails).
    std::string saveShot(const std::string& name) const;

    Zem::HeadlessGL gl;
};

// Makes the next two lrand48() draws answer `first` and then `second` (each below 2^31):
// the generator's state and increment are set so that it steps from one to the other. The
// next srand48 restores the usual generator.
void fixNextDraws(long first, long second);

// How many different colours (RGB) a PNG file holds, counted up to `limit`; 0 when it does
// not decode. A frame of one colour proves nothing in a pixel comparison.
int pngColourCount(const std::string& pngBytes, int limit = 16);

// The repository's packaged content folder.
std::string assetsDir();
std::string sourceDir();
// The build folder's "screenshots": the suite's pictures of the screens, kept for a look
// (docs/ holds a copy of them).
std::string screenshotsDir();

}  // namespace ZemTest
