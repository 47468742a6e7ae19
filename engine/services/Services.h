#pragma once
// The services a host platform provides to the library. A backend (headless, desktop,
// android) fills them in before the first native entry is called; the game reaches
// them only through these interfaces and never includes a backend.
#include <string>
#include <vector>

namespace Zem {

enum class LogPriority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

// The platform log (the Android log on a device).
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void write(LogPriority priority, const char* tag, const char* text) = 0;
    // A diagnostic line of the game's own (platformPrint), newline included; standard output
    // unless the host keeps them elsewhere.
    virtual void print(const char* text);
};

// Packaged resources (read-only) and the application's writable directory.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    // Reads a packaged resource by its relative path; false when it does not exist.
    virtual bool readResource(const std::string& path, std::vector<unsigned char>& out) = 0;
    // The same, read straight into a fresh new[] buffer of the resource's size plus a
    // terminating zero byte (the caller delete[]s it); null and size 0 when it does not exist.
    virtual unsigned char* readResourceTerminated(const std::string& path, unsigned long& size) = 0;
    // The platform's full path of a packaged resource (it need not exist).
    virtual std::string fullPathFromRelativePath(const std::string& path) = 0;
    // The writable directory for private files, without a trailing slash.
    virtual std::string writableDirectory() = 0;
};

// Device facts and the simple message box.
class ISystem {
public:
    virtual ~ISystem() = default;
    // 0 English, 1 simplified Chinese, 2 traditional Chinese.
    virtual int currentLanguage() = 0;
    virtual void showMessageBox(const char* title, const char* message) = 0;
};

// The backend's side of the GL view: the host owns the surface and the render thread.
class IGLViewHost {
public:
    virtual ~IGLViewHost() = default;
    // The director's frame pace; the host calls nativeRender at this interval.
    virtual void setAnimationInterval(double seconds) = 0;
    // Presents the current frame at once (swapBuffers, forceRender).
    virtual void present() = 0;
};

// A day of the calendar: month 1-12, day of the month 1-31.
struct CalendarDay {
    int month = 1;
    int day = 1;
};

// The local calendar: the one reader of the wall clock after start-up (the record's
// login-day check, the start menu's season).
class IClock {
public:
    virtual ~IClock() = default;
    // Day of the year (0-365) of the local time.
    virtual int dayOfYear() = 0;
    // Month and day of the month of the local time.
    virtual CalendarDay calendarDay() = 0;
};

// Whole-file reads and crash-safe replacement of files in the writable directory
// (engine/services/SaveFile.h writes to the disk).
class IFileWriter {
public:
    virtual ~IFileWriter() = default;
    // False when the file cannot be opened or read.
    virtual bool readAll(const std::string& path, std::vector<unsigned char>& out) = 0;
    // On failure `path` keeps its previous content.
    virtual bool writeReplacing(const std::string& path, const unsigned char* data, size_t size) = 0;
};

class IImageDecoder;    // engine/services/ImageDecoder.h
class ITextRasterizer;  // engine/services/TextRasterizer.h
class IAudioPlayer;     // engine/services/AudioPlayer.h
class IHostBridge;      // engine/services/HostBridge.h

struct Services {
    ILogSink* log = nullptr;
    IGLViewHost* view = nullptr;
    IFileSystem* files = nullptr;
    ISystem* system = nullptr;
    IImageDecoder* images = nullptr;
    ITextRasterizer* text = nullptr;
    IAudioPlayer* audio = nullptr;
    IHostBridge* host = nullptr;
    IClock* clock = nullptr;
    IFileWriter* writer = nullptr;
};

// The process-wide service table. Missing entries fall back to quiet defaults:
// log to stderr, no files, English, no host, the local time, files written to the disk.
Services& services();

// services().clock, or the local time.
IClock& clockService();
// services().writer, or the disk writer of engine/services/SaveFile.h.
IFileWriter& fileWriter();

// Writes a line to the platform log (printf-style).
void platformLog(LogPriority priority, const char* tag, const char* fmt, ...)
    __attribute__((format(printf, 3, 4)));

// The game's diagnostic lines that go to standard output (printf-style, the text as given):
// through the log sink's print, so a host may keep them out of a player's terminal.
void platformPrint(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace Zem
