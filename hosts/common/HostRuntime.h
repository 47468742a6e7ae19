#pragma once
// What a C++ host (the command-line host, the desktop host) puts around the library before
// the first native entry: the log, packaged resources from the assets folder, the writable
// data directory, device facts, image decoding (libpng/libjpeg), text rasterising (Pango),
// the audio player, the view, and an in-process host registry
// that answers the host methods a desktop stand-in can answer. Every other host method is
// left unregistered, so the library uses its default.
//
// Registered host methods:
//   GameHelper   getConfigString / saveConfigString / getConfigInt / saveConfigInt
//                (the settings file, see SettingsStore), getDeviceId ("ZemHostDevice")
//   GameLogicJNI isWideScreen (--wide), showExitAlert and exitGame (exitRequested())
//   renderer     getIsSupportNPOT (the current GL context's extensions)
//   bitmap       getScale (1)
//   activity     showCustomMessageBox (kept as pendingAlert(); answer it with answerAlert();
//                the world description's "hostAlert" part shows it: "title", "message", the
//                button texts "ok" and "cancel"; null when none is open)
//   GameLogicJNI startFirstView (the first-start screen: answered by afterFrame() with the
//                --name option and character 1)
//   GameLogicJNI with --match-server: initPelo, sendProtocol, cancelPelo, leavePelo (the match
//                client) and enableOnlineVS (true)
#include <map>
#include <memory>
#include <string>

#include "engine/services/HostBridge.h"
#include "hosts/common/HostOptions.h"

namespace Zem {
class IAudioPlayer;
class IGLViewHost;
class DirectoryFileSystem;
class ILogSink;
class BasicSystem;
class PangoTextRasterizer;
}  // namespace Zem

namespace ZemHost {

class MatchClient;

// The host's key-value settings, one "key<TAB>value" line each (backslash escapes for
// tab, newline and backslash), rewritten after each save.
class SettingsStore {
public:
    explicit SettingsStore(std::string path) : m_path(std::move(path)) {}
    // A missing file is an empty store; false only when the file exists and cannot be read.
    bool load(std::string& error);
    // "" for a key never saved.
    std::string get(const std::string& key) const;
    // Stores and writes the file; false when it cannot be written (the value is kept in memory).
    bool set(const std::string& key, const std::string& value);
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    std::map<std::string, std::string> m_values;
};

// The custom message box the game asked for (showCustomMessageBox).
struct HostAlert {
    std::string title, message, button1, button2;
    int type = 0;
};

class HostRuntime {
public:
    // `view` and `audio` belong to the host and must outlive the runtime; either may be null.
    HostRuntime(const HostOptions& options, Zem::IGLViewHost* view, Zem::IAudioPlayer* audio);
    // Restores an empty service table.
    ~HostRuntime();
    HostRuntime(const HostRuntime&) = delete;
    HostRuntime& operator=(const HostRuntime&) = delete;

    // Before install(): the whole log of the run goes to the file `name` in the data
    // directory (replaced each run) and the terminal shows only warnings and errors, or
    // everything with --verbose. Without it every line from info up goes to stderr (all
    // with --verbose) and printed lines to stdout.
    void keepRunLog(const std::string& name) { m_runLogName = name; }
    // Its path ("" when the run keeps no log file).
    std::string runLogPath() const;

    // Creates the data directory, loads the settings ("settings.txt" in it), installs the
    // services and fixes the random seed when --seed was given. False with a reason.
    bool install(std::string& error);

    // The registry the library calls; a host may add or replace handlers after install().
    Zem::HostRegistry& registry();
    SettingsStore& settings() { return m_settings; }

    // The game asked the host to end (showExitAlert or exitGame): a host without a player to
    // ask ends its run.
    bool exitRequested() const { return m_exitRequested; }
    // The open custom message box, or null.
    const HostAlert* pendingAlert() const { return m_alertOpen ? &m_alert : nullptr; }
    // Closes the open box with the first (ok) or second button: nativeOnCustomDialogBtnOK or
    // ...Cancel. Does nothing when no box is open.
    void answerAlert(bool ok);
    // Between frames: answers the first-start screen the game asked for, as the host's screen
    // would (nativeStartChoosePlayer with character 1 and the --name option).
    void afterFrame();
    // After the first nativeInit: opens the --state screen in place of the start menu.
    void requestStartState() const;
    bool firstViewPending() const { return m_firstViewPending; }

    // Before each frame, on the frame thread: what the match client learnt since the last frame
    // goes to the library's match entries.
    void beforeFrame();
    MatchClient* matchClient() { return m_match.get(); }

private:
    class Bridge;
    void registerHandlers();
    bool startMatchClient(std::string& error);

    HostOptions m_options;
    Zem::IGLViewHost* m_view;
    Zem::IAudioPlayer* m_audio;
    SettingsStore m_settings;
    std::unique_ptr<Bridge> m_bridge;
    std::unique_ptr<Zem::ILogSink> m_log;
    std::string m_runLogName;
    std::unique_ptr<Zem::DirectoryFileSystem> m_files;
    std::unique_ptr<Zem::BasicSystem> m_system;
    std::unique_ptr<Zem::PangoTextRasterizer> m_text;
    std::unique_ptr<MatchClient> m_match;
    bool m_installed = false;
    bool m_exitRequested = false;
    bool m_alertOpen = false;
    bool m_firstViewPending = false;
    HostAlert m_alert;
};

}  // namespace ZemHost
