/*
 * Answers the library's host calls with desktop values and puts off whatever needs the player.
 * registerHandlers binds method names and signatures to handlers, most of which only log the call
 * and return a fixed answer. Handlers that need a dialog queue an alert or set a flag; afterFrame,
 * called between frames, then shows the boxes and reports each alert's answer through the native
 * entries. Leaving is also just a flag, which the owner of the host reads through exitRequested.
 */
#include "backends/desktop/DesktopHost.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/Entries.h"

namespace Zem {

namespace {

const char* const TAG = "host";

// Formats a call for the log, keeping only the part of the class name after the last slash: class
// "a/b/Foo", method "bar" and arguments 3 and true give Foo.bar(3, true). Byte arrays appear only
// as their length.
std::string describe(const char* cls, const char* method, const HostArgs& args) {
    std::string s = cls;
    size_t slash = s.rfind('/');
    if (slash != std::string::npos) s = s.substr(slash + 1);
    s += ".";
    s += method;
    s += "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) s += ", ";
        const HostValue& a = args[i];
        switch (a.type) {
            case HostValue::Type::Bool: s += a.b ? "true" : "false"; break;
            case HostValue::Type::Int: s += std::to_string(a.i); break;
            case HostValue::Type::Float: s += std::to_string(a.f); break;
            case HostValue::Type::String: s += "\"" + a.s + "\""; break;
            case HostValue::Type::Bytes: s += std::to_string(a.bytes.size()) + " bytes"; break;
            case HostValue::Type::Void: break;
        }
    }
    return s + ")";
}

// Gives the same result for the same text on every run, which std::hash does not promise. The
// product wraps at 64 bits by design, and reading the text as unsigned char keeps bytes above 127
// from being sign-extended.
uint64_t fnv1a(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// A missing file and an empty first line both give an empty string, so callers need only one test
// before trying the next source.
std::string readFirstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (in) std::getline(in, line);
    return line;
}

}  // namespace

std::string stableDeviceId(const std::string& dataDir) {
    const std::string path = dataDir + "/device-id";
    std::string id = readFirstLine(path);
    // The prefix has 8 characters and the hex part 16, hence 24. A file with another prefix or
    // length is ignored and written anew below.
    if (id.rfind("desktop-", 0) == 0 && id.size() == 24) return id;

    std::string seed = readFirstLine("/etc/machine-id");
    if (seed.empty()) seed = readFirstLine("/var/lib/dbus/machine-id");
    if (seed.empty()) {
        std::random_device rd;
        // Without a machine id the seed differs on each call, so only the saved file keeps such an
        // id stable.
        for (int i = 0; i < 4; ++i) seed += std::to_string(rd());
    }
    // Hashed with the data directory, so the machine id itself never leaves the machine.
    char buf[32];
    // The zero padding keeps the hex part at 16 digits even for a small hash; a shorter id would
    // fail the length check on the next run. The directory is part of the hash, so two data
    // directories on one machine get different ids.
    std::snprintf(buf, sizeof buf, "desktop-%016llx", static_cast<unsigned long long>(fnv1a(seed + "|" + dataDir)));
    id = buf;
    std::error_code ec;
    // The error_code overload does not throw. If the directory cannot be made, opening the file
    // fails too, and the warning below reports it while the id is still returned.
    std::filesystem::create_directories(dataDir, ec);
    std::ofstream out(path, std::ios::trunc);
    out << id << "\n";
    if (!out) platformLog(LogPriority::Warn, TAG, "cannot keep the device id in '%s'", path.c_str());
    return id;
}

// The first variable that is set and not empty decides alone: with LC_ALL=en_US and LANG=zh_CN the
// answer is 0, because LANG is not looked at.
int languageFromEnvironment() {
    const char* value = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) {
            value = v;
            break;
        }
    }
    if (!value) return 0;
    std::string locale = value;
    if (locale.compare(0, 2, "zh") != 0) return 0;
    // Chinese without one of these marks counts as simplified, so zh_SG and plain zh give 1.
    for (const char* traditional : {"_TW", "_HK", "_MO", "Hant"})
        if (locale.find(traditional) != std::string::npos) return 2;
    return 1;
}

// The id is made from m_dataDir, not from the parameter, which has been moved from by then. This
// relies on m_dataDir being declared before m_deviceId.
DesktopHost::DesktopHost(std::string dataDir, bool verbose, IDesktopDialogs* dialogs)
    : m_dataDir(std::move(dataDir)),
      m_verbose(verbose),
      m_dialogs(dialogs),
      m_deviceId(stableDeviceId(m_dataDir)),
      m_language(languageFromEnvironment()) {}

// Some handlers and the logging helper capture this, so the host must outlive every call made
// through the registry.
void DesktopHost::registerHandlers(HostRegistry& r) {
    // What the library asks for is logged with its arguments; --verbose shows these lines.
    auto note = [this](const char* cls, const char* method, const HostArgs& a) {
        // The text is built only in verbose mode, so ordinary runs skip the formatting.
        if (m_verbose) platformLog(LogPriority::Verbose, TAG, "%s", describe(cls, method, a).c_str());
    };
    // Registers a method that logs and gives a fixed answer. The registry reference is used only
    // during this function, while the stored handler copies the rest. It copies the two names as
    // pointers, so they must point to strings that live as long as the handler.
    auto logged = [&r, note](const char* cls, const char* method, const char* sig, HostValue answer) {
        r.add(cls, method, sig, [=](const HostArgs& a) {
            note(cls, method, a);
            return answer;
        });
    };

    r.add(HOST_GAME_HELPER, "getDeviceId", "()Ljava/lang/String;",
          [this](const HostArgs&) { return HostValue::ofString(m_deviceId); });

    // Services a desktop does not have: nothing visible happens, the game goes on.
    for (const char* m : {"showGameCenterDashBoard", "showLeaderBoard", "showRewardWall", "customRate"})
        logged(HOST_GAME_HELPER, m, "()V", HostValue());
    // Signatures use the JNI notation: this one takes a string and an int and returns nothing. The
    // answer given has to fit the return type, such as a bool for Z.
    logged(HOST_GAME_HELPER, "summitScore", "(Ljava/lang/String;I)V", HostValue());
    logged(HOST_GAME_HELPER, "unlockAchievement", "(Ljava/lang/String;)V", HostValue());
    logged(HOST_GAME_HELPER, "sendMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", HostValue());
    logged(HOST_GAME_HELPER, "serviceGotoURL", "(Ljava/lang/String;)V", HostValue());
    // No ad was shown.
    logged(HOST_GAME_HELPER, "showAds", "(I)Z", HostValue::ofBool(false));
    logged(HOST_GAME_HELPER, "showVTimeAds", "(I)Z", HostValue::ofBool(false));
    logged(HOST_SNS_SERVICE, "share", "(Ljava/lang/String;Ljava/lang/String;I)V", HostValue());

    // Build flags of a desktop build: no carrier, no market, no social apps, no ad walls, no
    // match-making transport; versus play on one screen is open.
    for (const char* m : {"shouldHaveWeibo", "shouldHaveWeiboInGame", "is91Market", "isTemp91", "isQQ", "isCMCC",
                          "isCMCCEnableMusic", "enableVTimeAds", "isCoverWithWall", "isRewardAvaliable", "isSPAds"})
        logged(HOST_GAME_LOGIC, m, "()Z", HostValue::ofBool(false));
    logged(HOST_GAME_LOGIC, "enableMultiplayer", "()Z", HostValue::ofBool(true));
    logged(HOST_GAME_LOGIC, "isDoneSomething", "(I)Z", HostValue::ofBool(false));
    // The host's own screens (store, characters, first view) and its services.
    for (const char* m : {"startStoreView", "startStoreViewWithItemId", "startPlayerView", "onRecordChange"})
        logged(HOST_GAME_LOGIC, m, "(I)V", HostValue());
    for (const char* m : {"startFirstView", "getRemoteCoin", "qqInvite", "omWeixin", "getWXReward", "onCMCCMoreGame",
                          "enter91BBS", "feedback91", "show91ToolBar", "hide91ToolBar", "show91Pause"})
        logged(HOST_GAME_LOGIC, m, "()V", HostValue());
    logged(HOST_GAME_LOGIC, "submit", "(IFZIFZ)V", HostValue());
    r.add(HOST_GAME_LOGIC, "exitGame", "()V", [this, note](const HostArgs& a) {
        note(HOST_GAME_LOGIC, "exitGame", a);
        // Only marks the wish to leave, so the call returns to the game normally.
        m_exitRequested = true;
        return HostValue();
    });

    // Analytics: events to the log. Online parameters: the story talks are on (a desktop player
    // gets the whole game), the recruitment poster is off; every other tunable keeps its default.
    for (const char* m : {"logEvent", "logParam"}) logged(HOST_ANALYTIC_KIT, m, "(Ljava/lang/String;)V", HostValue());
    logged(HOST_ANALYTIC_KIT, "logEventWithLabelAndAcc", "(Ljava/lang/String;Ljava/lang/String;I)V", HostValue());
    logged(HOST_ANALYTIC_KIT, "addParam", "(Ljava/lang/String;Ljava/lang/String;)V", HostValue());
    r.add(HOST_ANALYTIC_KIT, "getConfigString", "(Ljava/lang/String;)Ljava/lang/String;", [note](const HostArgs& a) {
        note(HOST_ANALYTIC_KIT, "getConfigString", a);
        const std::string key = a.empty() ? std::string() : a[0].s;
        return HostValue::ofString(key == "ShowStory" ? "1" : key == "ZhaoPing" ? "0" : "");
    });

    // The handlers below exist only when there are dialogs to show. Anything needed in both cases
    // must be registered above this return.
    if (!m_dialogs) return;
    r.add(HOST_ACTIVITY, "showCustomMessageBox",
          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
          [this, note](const HostArgs& a) {
              note(HOST_ACTIVITY, "showCustomMessageBox", a);
              // A missing argument reads as an empty string, and afterFrame leaves out buttons
              // with an empty label.
              auto text = [&a](size_t i) { return i < a.size() ? a[i].s : std::string(); };
              m_alerts.push_back(Alert{text(0), text(1), text(2), text(3)});
              return HostValue();
          });
    r.add(HOST_GAME_LOGIC, "showExitAlert", "()V", [this, note](const HostArgs& a) {
        note(HOST_GAME_LOGIC, "showExitAlert", a);
        // A flag rather than a queue: several requests within one frame lead to a single question.
        m_askExit = true;
        return HostValue();
    });
}

// Logged even without --verbose, so the text is not lost when there are no dialogs. Null pointers
// become empty strings before they reach std::string.
void DesktopHost::showMessageBox(const char* title, const char* message) {
    platformLog(LogPriority::Info, TAG, "message box \"%s\": %s", title ? title : "", message ? message : "");
    if (m_dialogs) m_notes.push_back(Alert{title ? title : "", message ? message : "", "", ""});
}

void DesktopHost::afterFrame() {
    if (!m_dialogs) return;
    std::vector<Alert> notes;
    // Swapping empties the member first, so a box requested while these are shown joins a fresh
    // list for the next call instead of changing the one being walked.
    notes.swap(m_notes);
    for (const Alert& n : notes) m_dialogs->tell(n.title.empty() ? "Spyglade" : n.title, n.message);

    // Each box is answered before the next frame, on the thread that runs the frames. A box
    // closed without a choice counts as the second button.
    std::vector<Alert> alerts;
    alerts.swap(m_alerts);
    for (const Alert& a : alerts) {
        std::vector<std::string> buttons;
        if (!a.button1.empty()) buttons.push_back(a.button1);
        if (!a.button2.empty()) buttons.push_back(a.button2);
        // A box needs at least one button for the player to answer it.
        if (buttons.empty()) buttons.push_back("OK");
        int choice = m_dialogs->ask(a.title.empty() ? "Spyglade" : a.title, a.message, buttons);
        platformLog(LogPriority::Info, TAG, "alert \"%s\" answered %s", a.message.c_str(),
                    choice == 0 ? "OK" : "Cancel");
        if (choice == 0)
            nativeOnCustomDialogBtnOK();
        else
            nativeOnCustomDialogBtnCancel();
    }

    // Checked after the alerts, so an exit request raised by one of their answers is put to the
    // player in this same call.
    if (m_askExit) {
        m_askExit = false;
        int choice = m_dialogs->ask("Spyglade", "Leave the game?", {"Leave", "Keep playing"});
        // Closing the box gives -1, which keeps the game running just as the second button does.
        if (choice == 0) m_exitRequested = true;
    }
}

}  // namespace Zem
