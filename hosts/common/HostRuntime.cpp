/*
 * Connects the game library to an ordinary process: it builds the services the game finds through
 * Zem::services(), answers the game's host calls by name and keeps the settings in a text file.
 * install() has to succeed before the game starts; it points the global table at objects this
 * runtime owns, and the destructor empties the table again. Calls such as an exit, an alert or the
 * first-start screen just leave a note here. The frame loop picks these up through afterFrame()
 * and answerAlert(), while beforeFrame() passes on what the match client has queued.
 */
#include "hosts/common/HostRuntime.h"

#include "hosts/common/RunLog.h"

#include <GLES/gl.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Entries.h"
#include "app/MatchEntries.h"
#include "app/Seed.h"
#include "backends/common/DirectoryFileSystem.h"
#include "backends/common/ImageDecoders.h"
#include "backends/common/PangoTextRasterizer.h"
#include "engine/services/SaveFile.h"
#include "engine/services/Services.h"
#include "game/states/DescribeWorld.h"
#include "game/states/StateManager.h"
#include "platform/entries/HostEntries.h"
#include "hosts/common/MatchClient.h"

namespace ZemHost {

namespace {

// In the settings file a tab parts key from value and a newline ends the entry, so neither may
// appear raw inside them. The backslash is escaped as well, or a stored backslash followed by t
// would come back as a tab.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\') out += "\\\\";
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else out += c;
    }
    return out;
}

// Undoes escape(). A character after a backslash other than t or n stands for itself, which covers
// the doubled backslash; a lone backslash at the end is kept.
std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            // Moving i past the second character matters: for two backslashes and a t, the pair
            // gives one backslash and the t stays a letter.
            char n = s[++i];
            out += n == 't' ? '\t' : n == 'n' ? '\n' : n;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Looks for the name as a whole word in the space-separated list, so a longer name that merely
// begins with it does not count. It needs a current GL context; without a list the answer is
// false.
bool hasExtension(const char* name) {
    const char* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!list) return false;
    size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + 1, name))
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    return false;
}

}  // namespace

// A missing file is a normal first start and gives an empty store. The reason is filled in just
// for a file that exists but cannot be opened.
bool SettingsStore::load(std::string& error) {
    m_values.clear();
    std::error_code ec;
    if (!std::filesystem::exists(m_path, ec)) return true;
    std::ifstream in(m_path, std::ios::binary);
    if (!in) {
        error = "cannot read '" + m_path + "'";
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        // escape() leaves no raw tab inside a key or value, so the first tab is the separator.
        // Lines without one are skipped, and of two lines with the same key the later wins.
        size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        m_values[unescape(line.substr(0, tab))] = unescape(line.substr(tab + 1));
    }
    return true;
}

// A missing key and a key stored with an empty value look the same to the caller.
std::string SettingsStore::get(const std::string& key) const {
    auto it = m_values.find(key);
    return it == m_values.end() ? std::string() : it->second;
}

// The map is changed before the file is written, so after a failed write the new value still holds
// for this run. Each call rewrites the whole file.
bool SettingsStore::set(const std::string& key, const std::string& value) {
    m_values[key] = value;
    std::string text;
    for (const auto& kv : m_values) text += escape(kv.first) + '\t' + escape(kv.second) + '\n';
    // Replaced whole and synced like the saves, so a crash or power loss never leaves half a file.
    return Zem::SaveFile::writeReplacing(m_path, reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

// The in-process registry, logging each call (found or not) when --verbose is on.
class HostRuntime::Bridge : public Zem::HostRegistry {
public:
    explicit Bridge(bool verbose) : m_verbose(verbose) {}
    bool callStatic(const char* cls, const char* method, const char* signature, const Zem::HostArgs& args,
                    Zem::HostValue& result) override {
        // The lookup and the handler run first, because the log line also tells whether a handler
        // was found. Messages logged by the handler therefore come before it.
        bool found = HostRegistry::callStatic(cls, method, signature, args, result);
        if (m_verbose)
            Zem::platformLog(Zem::LogPriority::Verbose, "host", "%s.%s%s%s", cls, method, signature,
                             found ? "" : " (not provided: default)");
        return found;
    }

private:
    bool m_verbose;
};

// The view and the audio player are borrowed and must outlive the runtime. Work that can fail with
// a reason waits for install().
HostRuntime::HostRuntime(const HostOptions& options, Zem::IGLViewHost* view, Zem::IAudioPlayer* audio)
    : m_options(options),
      m_view(view),
      m_audio(audio),
      m_settings(options.dataDirectory() + "/settings.txt"),
      m_bridge(std::make_unique<Bridge>(options.verbose)) {}

// A runtime that was not installed must leave the global table alone. This body runs before the
// members are destroyed, so the table and the alert description are gone while the objects they
// refer to still exist.
HostRuntime::~HostRuntime() {
    if (!m_installed) return;
    Zem::removeDescriptionPart("hostAlert");
    Zem::services() = Zem::Services{};
}

Zem::HostRegistry& HostRuntime::registry() { return *m_bridge; }

std::string HostRuntime::runLogPath() const {
    return m_runLogName.empty() ? std::string() : m_options.dataDirectory() + "/" + m_runLogName;
}

// The steps that can fail come first, and the global table is touched after the last of them, so a
// false return leaves the table as it was.
bool HostRuntime::install(std::string& error) {
    const std::string dataDir = m_options.dataDirectory();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    // The result of creating the folder is not looked at; this test decides, and a folder that was
    // already there passes.
    if (!std::filesystem::is_directory(dataDir, ec)) {
        error = "cannot create the data directory '" + dataDir + "'";
        return false;
    }
    const std::string assets = m_options.assetsDir();
    if (!std::filesystem::is_directory(assets, ec)) {
        error = "no assets directory '" + assets + "'";
        return false;
    }
    // Has to come before the match client is started, which may take its user and password from
    // the settings.
    if (!m_settings.load(error)) return false;

    bool runLogFailed = false;
    if (!m_runLogName.empty()) {
        auto sink = std::make_unique<RunLogSink>(runLogPath(), m_options.verbose ? Zem::LogPriority::Verbose
                                                                                  : Zem::LogPriority::Warn,
                                                 m_options.verbose);
        // The new sink is not in the service table yet, so the failure is remembered and logged
        // once the table is filled.
        runLogFailed = !sink->isOpen();
        m_log = std::move(sink);
    } else {
        m_log = std::make_unique<Zem::StderrLogSink>(m_options.verbose ? Zem::LogPriority::Verbose
                                                                       : Zem::LogPriority::Info);
    }
    // Runs before registerHandlers(), which adds the online handlers just when a match client
    // exists.
    if (!startMatchClient(error)) return false;
    m_files = std::make_unique<Zem::DirectoryFileSystem>(assets, dataDir);
    m_system = std::make_unique<Zem::BasicSystem>(0);
    m_text = std::make_unique<Zem::PangoTextRasterizer>(
        Zem::PangoTextRasterizer::defaultCustomFontFile(m_files.get()));
    registerHandlers();
    // Adds the open alert to the world description, or a JSON null while there is none. The
    // function holds this, so the destructor has to remove it.
    Zem::addDescriptionPart("hostAlert", [this]() -> nlohmann::json {
        if (!m_alertOpen) return nullptr;
        return {{"title", m_alert.title}, {"message", m_alert.message}, {"ok", m_alert.button1},
                {"cancel", m_alert.button2}};
    });

    Zem::Services& s = Zem::services();
    // Starts from an empty table, so a slot not assigned below cannot keep a pointer from an
    // earlier runtime.
    s = Zem::Services{};
    s.log = m_log.get();
    s.view = m_view;
    s.files = m_files.get();
    s.system = m_system.get();
    s.images = Zem::defaultImageDecoder();
    s.text = m_text.get();
    s.audio = m_audio;
    s.host = m_bridge.get();
    m_installed = true;
    if (runLogFailed) Zem::platformLog(Zem::LogPriority::Warn, "host", "cannot write the run log '%s'", runLogPath().c_str());

    // The flag decides and not the value, so "--seed 0" fixes the seed too.
    if (m_options.seedSet) Zem::setStartupSeed(m_options.seed);
    return true;
}

// Handlers are filed under class, method and JNI signature; "(Ljava/lang/String;I)V" takes a
// string and an int and returns nothing. They hold this or the raw match client pointer, so they
// must not be called once the runtime is gone.
void HostRuntime::registerHandlers() {
    using Zem::HostArgs;
    using Zem::HostValue;
    Bridge& r = *m_bridge;
    // A missing argument reads as an empty string here and as 0 in argInt, so a short argument
    // list is not read past its end.
    auto argString = [](const HostArgs& a, size_t i) { return i < a.size() ? a[i].s : std::string(); };
    auto argInt = [](const HostArgs& a, size_t i) { return i < a.size() ? a[i].i : 0; };

    r.add(Zem::HOST_GAME_HELPER, "getConfigString", "(Ljava/lang/String;)Ljava/lang/String;",
          [this, argString](const HostArgs& a) { return HostValue::ofString(m_settings.get(argString(a, 0))); });
    r.add(Zem::HOST_GAME_HELPER, "saveConfigString", "(Ljava/lang/String;Ljava/lang/String;)V",
          [this, argString](const HostArgs& a) {
              // The call returns nothing to the game, so the log is the one place where a failed
              // write shows.
              if (!m_settings.set(argString(a, 0), argString(a, 1)))
                  Zem::platformLog(Zem::LogPriority::Warn, "host", "cannot write '%s'", m_settings.path().c_str());
              return HostValue();
          });
    r.add(Zem::HOST_GAME_HELPER, "getConfigInt", "(Ljava/lang/String;)I", [this, argString](const HostArgs& a) {
        // The settings file can be edited by hand: a number out of range is held at the int bounds.
        long v = std::strtol(m_settings.get(argString(a, 0)).c_str(), nullptr, 10);
        // A stored 5000000000 comes back as 2147483647. A missing key, or text that does not begin
        // with a number, gives 0.
        return HostValue::ofInt(v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v));
    });
    r.add(Zem::HOST_GAME_HELPER, "saveConfigInt", "(Ljava/lang/String;I)V",
          [this, argString, argInt](const HostArgs& a) {
              // Integers are stored as decimal text in the same map as strings, so both getters
              // can read the same key.
              if (!m_settings.set(argString(a, 0), std::to_string(argInt(a, 1))))
                  Zem::platformLog(Zem::LogPriority::Warn, "host", "cannot write '%s'", m_settings.path().c_str());
              return HostValue();
          });
    r.add(Zem::HOST_GAME_HELPER, "getDeviceId", "()Ljava/lang/String;",
          [](const HostArgs&) { return HostValue::ofString("ZemHostDevice"); });

    const bool wide = m_options.wide;
    r.add(Zem::HOST_GAME_LOGIC, "isWideScreen", "()Z", [wide](const HostArgs&) { return HostValue::ofBool(wide); });
    // No question is shown: the wish to exit is taken as the decision, and the host sees it
    // through exitRequested().
    r.add(Zem::HOST_GAME_LOGIC, "showExitAlert", "()V", [this](const HostArgs&) {
        Zem::platformLog(Zem::LogPriority::Info, "host", "the game asks to exit");
        m_exitRequested = true;
        return HostValue();
    });
    // Answering here would call back into the game in the middle of its own call, so afterFrame()
    // does it.
    r.add(Zem::HOST_GAME_LOGIC, "startFirstView", "()V", [this](const HostArgs&) {
        m_firstViewPending = true;
        return HostValue();
    });
    r.add(Zem::HOST_GAME_LOGIC, "exitGame", "()V", [this](const HostArgs&) {
        m_exitRequested = true;
        return HostValue();
    });

    // Without a match server none of these is registered, and a call to one is treated as not
    // provided.
    if (MatchClient* match = m_match.get()) {
        r.add(Zem::HOST_GAME_LOGIC, "initPelo", "()V", [match](const HostArgs&) {
            match->requestMatch();
            return HostValue();
        });
        r.add(Zem::HOST_GAME_LOGIC, "sendProtocol", "([B)V", [match](const HostArgs& a) {
            if (!a.empty()) match->send(a[0].bytes);
            return HostValue();
        });
        r.add(Zem::HOST_GAME_LOGIC, "cancelPelo", "()V", [match](const HostArgs&) {
            match->cancel();
            return HostValue();
        });
        r.add(Zem::HOST_GAME_LOGIC, "leavePelo", "()V", [match](const HostArgs&) {
            match->leave();
            return HostValue();
        });
        r.add(Zem::HOST_GAME_LOGIC, "enableOnlineVS", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    }

    // The extensions are queried when the game asks, so a context must be current at that moment.
    // The two names are the OpenGL ES and the desktop GL form of the same ability.
    r.add(Zem::HOST_RENDERER, "getIsSupportNPOT", "()Z", [](const HostArgs&) {
        return HostValue::ofBool(hasExtension("GL_OES_texture_npot") ||
                                 hasExtension("GL_ARB_texture_non_power_of_two"));
    });
    r.add(Zem::HOST_BITMAP, "getScale", "()I", [](const HostArgs&) { return HostValue::ofInt(1); });
    // Returns at once without waiting for an answer, which comes later through answerAlert(). A
    // second box replaces one still open, so the latest alone can be answered.
    r.add(Zem::HOST_ACTIVITY, "showCustomMessageBox",
          "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
          [this, argString, argInt](const HostArgs& a) {
              m_alert = HostAlert{argString(a, 0), argString(a, 1), argString(a, 2), argString(a, 3), argInt(a, 4)};
              m_alertOpen = true;
              Zem::platformLog(Zem::LogPriority::Info, "host", "alert \"%s\": \"%s\" [%s] [%s]",
                               m_alert.title.c_str(), m_alert.message.c_str(), m_alert.button1.c_str(),
                               m_alert.button2.c_str());
              return HostValue();
          });
}

void HostRuntime::afterFrame() {
    if (!m_firstViewPending) return;
    // Cleared before the game is called, so a request made during that call is kept for the next
    // frame.
    m_firstViewPending = false;
    Zem::platformLog(Zem::LogPriority::Info, "host", "new player \"%s\" with character 1", m_options.name.c_str());
    Zem::StartViewActivity::nativeStartChoosePlayer(1, m_options.name);
}

// Call it after nativeInit(): without a state manager the request is dropped silently. A start
// state of 0 means that none was asked for.
void HostRuntime::requestStartState() const {
    if (m_options.startState <= 0) return;
    if (Zem::StateManager* states = Zem::StateManager::getSingletonPtr()) {
        states->newSetState(m_options.startState, Zem::stateDataFromInt(m_options.startData), false, true);
        // The screen asked for is there before the first frame and its first touch.
        states->carryOutPending();
    }
}

// With no server configured this succeeds and leaves m_match null, which the handlers and
// beforeFrame() test for.
bool HostRuntime::startMatchClient(std::string& error) {
    if (m_options.matchServer.empty()) return true;
    MatchServerAddress address;
    if (!parseMatchServerUrl(m_options.matchServer, address, error)) return false;
    // The password is never built in: the environment, else the settings file.
    auto setting = [this](const char* env, const char* key) {
        const char* v = std::getenv(env);
        // An empty environment variable counts as unset and falls through to the settings file.
        return v && *v ? std::string(v) : m_settings.get(key);
    };
    std::string user = setting("ZEM_MATCH_USER", "MatchServerUser");
    if (user.empty()) user = "spyglade";
    m_match = std::make_unique<MatchClient>(address, user, setting("ZEM_MATCH_PASSWORD", "MatchServerPassword"));
    return true;
}

// Network events reach the game at this one point ahead of the frame, in the order drain() gives
// them. A failure is just logged; the game gets no call for it.
void HostRuntime::beforeFrame() {
    if (!m_match) return;
    for (const MatchClient::Event& e : m_match->drain()) {
        switch (e.kind) {
            case MatchClient::Event::Kind::Started: nativeOnStartMatch(); break;
            case MatchClient::Event::Kind::Message: {
                const long n = static_cast<long>(e.bytes.size());
                nativeReceiveData(e.bytes.data(), n, n, e.player);
                break;
            }
            case MatchClient::Event::Kind::PeerLeft: nativeOnPlayerDisconnect(e.player); break;
            case MatchClient::Event::Kind::Failed:
                Zem::platformLog(Zem::LogPriority::Warn, "match", "%s", e.text.c_str());
                break;
        }
    }
}

void HostRuntime::answerAlert(bool ok) {
    if (!m_alertOpen) return;
    // Closed before the game is told, because its reaction may open a new alert, and clearing the
    // flag afterwards would lose that one. The check above ignores an answer when no alert is
    // open.
    m_alertOpen = false;
    if (ok)
        nativeOnCustomDialogBtnOK();
    else
        nativeOnCustomDialogBtnCancel();
}

}  // namespace ZemHost
