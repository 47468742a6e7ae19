#pragma once
// The game started on the offscreen surface with the pack, as the menu screens see it: a
// host that keeps its settings and online parameters, sounds recorded by id, and a driver
// that touches what the screen description shows.
#include <GLES/gl.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/Entries.h"
#include "app/Seed.h"
#include "backends/headless/RecordingAudioPlayer.h"
#include "engine/AudioEngine.h"
#include "engine/services/HostBridge.h"
#include "engine/services/Platform.h"
#include "game/player/PlayerRecord.h"
#include "game/states/DescribeWorld.h"
#include "game/states/StateManager.h"
#include "platform/entries/HostEntries.h"
#include "tests/support/MenuWalk.h"
#include "tests/support/PlayDriver.h"
#include "tests/support/TestSupport.h"

namespace ZemTest {

class MenuFixture : public GLFixture {
protected:
    using json = nlohmann::json;

    void SetUp() override {
        GLFixture::SetUp();
        using Zem::HostArgs;
        using Zem::HostValue;
        host.add(Zem::HOST_RENDERER, "getIsSupportNPOT", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
        host.add(Zem::HOST_GAME_HELPER, "getConfigString", "(Ljava/lang/String;)Ljava/lang/String;",
                 [this](const HostArgs& a) { return HostValue::ofString(settings[a[0].s]); });
        host.add(Zem::HOST_GAME_HELPER, "saveConfigString", "(Ljava/lang/String;Ljava/lang/String;)V",
                 [this](const HostArgs& a) {
                     settings[a[0].s] = a[1].s;
                     return HostValue();
                 });
        host.add(Zem::HOST_GAME_HELPER, "getConfigInt", "(Ljava/lang/String;)I", [this](const HostArgs& a) {
            return HostValue::ofInt(settings[a[0].s].empty() ? 0 : std::stoi(settings[a[0].s]));
        });
        host.add(Zem::HOST_GAME_HELPER, "saveConfigInt", "(Ljava/lang/String;I)V", [this](const HostArgs& a) {
            settings[a[0].s] = std::to_string(a[1].i);
            return HostValue();
        });
        host.add(Zem::HOST_ANALYTIC_KIT, "getConfigString", "(Ljava/lang/String;)Ljava/lang/String;",
                 [this](const HostArgs& a) { return HostValue::ofString(online[a[0].s]); });
        host.add(Zem::HOST_GAME_LOGIC, "isWideScreen", "()Z", [this](const HostArgs&) { return HostValue::ofBool(wide); });
        Zem::services().audio = &audio;
        // The swipe hint of the world selection was seen before.
        settings["ShowMsgLeft"] = "1";
        std::filesystem::create_directories(tmp->path() + "/data");
    }
    void TearDown() override {
        Zem::clearStartupSeed();
        GLFixture::TearDown();
    }

    // Starts the game: the start menu is the first screen.
    void start(long seed = 5) {
        Zem::setStartupSeed(seed);
        nativeInit(kWidth, kHeight);
        driver.frames(1);
    }
    // Starts the game on a surface `width` wide (480 or the wide 568) in a language (0 English,
    // 1 Simplified, 2 Traditional Chinese).
    void startSized(int language, int width, long seed) {
        wide = width > 480;
        system.setLanguage(language);
        gl.destroyContext();
        ASSERT_TRUE(gl.create(width, kHeight)) << gl.error();
        glViewport(0, 0, width, kHeight);
        Zem::setStartupSeed(seed);
        nativeInit(width, kHeight);
        driver.frames(1);
    }
    // The host's first-start screen answered: a named player with character 1.
    void choosePlayer() { Zem::StartViewActivity::nativeStartChoosePlayer(1, "Ann"); }
    // Started as a player who has been through the first start and its welcome, back on
    // the start menu.
    void startAsPlayer() {
        start();
        choosePlayer();
        ASSERT_TRUE(reach(3));
        answerDialog("OK");
        driver.frames(30);
        tapWidget("name", "returnBtn");
        ASSERT_TRUE(reach(1));
        driver.frames(1);
    }
    Zem::PlayerRecord& record() { return *Zem::PlayerRecord::getInstance(); }
    json describe() const { return driver.describe(); }
    int state() const { return describe()["state"]; }

    // The visible widget of the screen's window (part "window") or of the active dialog
    // ("dialog") with that value under `key` ("name", "caption", "picture"); null when none.
    static json find(json const& d, std::string const& key, std::string const& value, char const* part = "window") {
        return MenuWalk::find(d, key, value, part);
    }
    // Taps the widget; fails the test when it is not shown.
    void tapWidget(std::string const& key, std::string const& value, char const* part = "window") {
        walk.tap(key, value, part);
    }
    // Frames until the screen is the one asked for.
    bool reach(int id, int limit = 120) {
        return driver.until([id](json const& d) { return d["state"] == id; }, limit);
    }
    // Frames until a dialog with a button of that caption is in place, and taps the button.
    void answerDialog(std::string const& caption) { walk.answer(caption); }

    // Sound effect ids played since the last clearSounds, in order.
    std::vector<unsigned> sounds() const {
        std::map<std::string, unsigned> ids;
        for (auto const& [id, path] : Zem::AudioEngine::getSingleton().soundTable())
            ids[Zem::services().files->fullPathFromRelativePath(path)] = id, ids[path] = id;
        std::vector<unsigned> out;
        for (size_t i = m_soundMark; i < audio.ops.size(); ++i) {
            std::string const& op = audio.ops[i];
            if (op.rfind("playEffect ", 0) != 0) continue;
            const std::string path = op.substr(11, op.find(" loop=") - 11);
            if (ids.count(path)) out.push_back(ids[path]);
        }
        return out;
    }
    bool played(unsigned id) const {
        for (unsigned s : sounds())
            if (s == id) return true;
        return false;
    }
    void clearSounds() { m_soundMark = audio.ops.size(); }

    // Stops of the sound effect last started from a file whose path holds `part`.
    int stopsOf(std::string const& part) const {
        std::string handle;
        for (std::string const& op : audio.ops)
            if (op.rfind("playEffect ", 0) == 0 && op.find(part) != std::string::npos)
                handle = op.substr(op.rfind(' ') + 1);
        int n = 0;
        for (std::string const& op : audio.ops) n += !handle.empty() && op == "stopEffect " + handle;
        return n;
    }

    // Host calls of a method since the start.
    int calls(std::string const& method) const { return host.count(method); }

    std::map<std::string, std::string> settings;
    std::map<std::string, std::string> online;
    bool wide = false;
    Zem::RecordingAudioPlayer audio;
    PlayDriver driver;
    MenuWalk walk{driver};

private:
    size_t m_soundMark = 0;
};

}  // namespace ZemTest
