#pragma once
// The host methods as a desktop player expects them: a stable device id kept in the data
// directory, the game's message boxes shown as real dialogs (between frames) and answered
// through the alert entries, desktop values for the build flags (no carrier, no market), ads
// and social calls that show nothing and answer false, analytics events
// and everything else the library sends written to the log (--verbose shows them).
// Settings storage, isWideScreen, getIsSupportNPOT, getScale and (with --match-server) the match
// transport come from the shared host runtime (hosts/common).
#include <string>
#include <vector>

#include "engine/services/HostBridge.h"
#include "engine/services/Services.h"

namespace Zem {

// The player's side of a dialog; SdlDialogs shows SDL message boxes.
class IDesktopDialogs {
public:
    virtual ~IDesktopDialogs() = default;
    // The index of the button chosen (0 the first), or -1 when the box was closed otherwise.
    virtual int ask(const std::string& title, const std::string& message, const std::vector<std::string>& buttons) = 0;
    virtual void tell(const std::string& title, const std::string& message) = 0;
};

// "desktop-" and 16 hex digits, kept in "<dataDir>/device-id": made once from the machine id
// (or from random bytes without one) and read back on every later run.
std::string stableDeviceId(const std::string& dataDir);

// 1 simplified, 2 traditional Chinese, 0 otherwise, from LC_ALL, LC_MESSAGES or LANG
// ("zh_CN.UTF-8" 1, "zh_TW" / "zh_HK" / "zh_MO" 2).
int languageFromEnvironment();

class DesktopHost : public ISystem {
public:
    // Without dialogs (offscreen or scripted runs) no box is shown: the custom alert stays
    // with the host runtime for the script to answer, and the exit alert ends the run.
    DesktopHost(std::string dataDir, bool verbose, IDesktopDialogs* dialogs);

    void registerHandlers(HostRegistry& registry);
    // Between frames: shows what the game asked for during the frame and answers it.
    void afterFrame();
    // The player chose to leave (the exit alert) or the game ended itself (exitGame).
    bool exitRequested() const { return m_exitRequested; }
    const std::string& deviceId() const { return m_deviceId; }

    int currentLanguage() override { return m_language; }
    void showMessageBox(const char* title, const char* message) override;

private:
    struct Alert {
        std::string title, message, button1, button2;
    };

    std::string m_dataDir;
    bool m_verbose;
    IDesktopDialogs* m_dialogs;
    std::string m_deviceId;
    int m_language;
    bool m_exitRequested = false;
    bool m_askExit = false;
    std::vector<Alert> m_alerts;
    std::vector<Alert> m_notes;
};

}  // namespace Zem
