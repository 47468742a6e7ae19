// The versus menu (state 9) reached from the start menu and played by touches: its buttons
// by what the host offers, the "new" badges until each mode was tried, the local game, the
// online match request and the way back; the scene drawn with its emblem and rivals.
#include <string>

#include "app/MatchEntries.h"
#include "engine/Entity.h"
#include "game/states/StateVS.h"
#include "tests/game/states/MenuTestSupport.h"

using namespace Zem;

namespace {

class VersusMenuTest : public ZemTest::MenuFixture {
protected:
    // A returning player on the versus menu; the host's build flags as given.
    void open(bool qq, bool multiplayer = true) {
        host.add(HOST_GAME_LOGIC, "isQQ", "()Z", [qq](const HostArgs&) { return HostValue::ofBool(qq); });
        host.add(HOST_GAME_LOGIC, "enableMultiplayer", "()Z",
                 [multiplayer](const HostArgs&) { return HostValue::ofBool(multiplayer); });
        startAsPlayer();
        tapWidget("caption", "VS Game");
        ASSERT_TRUE(reach(9));
        driver.frames(2);
    }
    // Badges on the window: the "UI/new.png" frames, by the button they sit on (its name).
    std::vector<std::string> badges() {
        json d = describe();
        std::vector<std::string> on;
        for (json const& w : d["window"]) {
            if (w.value("picture", "") != "UI/new.png") continue;
            for (json const& b : d["window"])
                if (b["kind"] == "button" && std::abs(b["x"].get<float>() + b["w"].get<float>() / 2 - 14 - w["x"].get<float>()) < 2)
                    on.push_back(b["name"]);
        }
        return on;
    }
    StateVS* screen() { return dynamic_cast<StateVS*>(StateManager::getSingleton().currentState()); }
};

TEST_F(VersusMenuTest, WithoutOnlinePlayTheLocalButtonTakesTheMiddleAndTheOnlineBadge) {
    open(false);
    json d = describe();
    json local = find(d, "name", "LocalVSBtn");
    ASSERT_FALSE(local.is_null());
    EXPECT_EQ(local["caption"], "Local VS");
    EXPECT_FLOAT_EQ(local["x"], 240);
    EXPECT_FLOAT_EQ(local["y"], 320 - 60);
    EXPECT_TRUE(find(d, "name", "OnlineVSBtn").is_null());
    EXPECT_FALSE(find(d, "name", "ReturnBtn").is_null());
    // Online versus never tried: its badge marks the local button.
    EXPECT_EQ(badges(), std::vector<std::string>{"LocalVSBtn"});
    // The scene: the emblem pulsing between 0.95 and 1.05 of its size, the rivals turned.
    Entity* emblem = screen()->getEmblem();
    ASSERT_NE(emblem, nullptr);
    float lo = 1e9f, hi = 0;
    for (int i = 0; i < 60; ++i) {
        driver.frames(1);
        lo = std::min(lo, emblem->getSize().x), hi = std::max(hi, emblem->getSize().x);
    }
    EXPECT_LT(lo, 256 * 0.97f);
    EXPECT_GT(hi, 256 * 1.03f);
    EXPECT_LE(hi, 256 * 1.07f);  // a bound is passed by one step at the most
    EXPECT_NE(audio.count("playBackgroundMusic"), 0);
    bool boss = false;
    for (std::string const& op : audio.ops) boss = boss || op.find("theme_boss.mp3") != std::string::npos;
    EXPECT_TRUE(boss);
}

TEST_F(VersusMenuTest, WithOnlinePlayBothButtonsCarryTheirBadgesUntilTried) {
    open(true);
    json d = describe();
    EXPECT_FLOAT_EQ(find(d, "name", "LocalVSBtn")["x"], 140);
    json online = find(d, "name", "OnlineVSBtn");
    ASSERT_FALSE(online.is_null());
    EXPECT_EQ(online["caption"], "Online VS");
    EXPECT_FLOAT_EQ(online["x"], 340);
    auto on = badges();
    std::sort(on.begin(), on.end());
    EXPECT_EQ(on, (std::vector<std::string>{"LocalVSBtn", "OnlineVSBtn"}));
    // The online button asks the match kit for a match.
    const int requests = calls("initPelo");
    driver.tapAt(online);
    EXPECT_EQ(calls("initPelo"), requests + 1);
    EXPECT_EQ(settings["PlayOnlineVS"], "OK");
    EXPECT_TRUE(log.contains("===onGameCenterPlayBtnClick==="));
    EXPECT_EQ(state(), 9);
    // Both tried: no badge on the next visit.
    settings["PlayLocalVS"] = "OK";
    tapWidget("name", "ReturnBtn");
    ASSERT_TRUE(reach(1));
    driver.frames(1);
    tapWidget("caption", "VS Game");
    ASSERT_TRUE(reach(9));
    driver.frames(2);
    EXPECT_TRUE(badges().empty());
}

TEST_F(VersusMenuTest, TheOnlineButtonShowsOnTheQQBuildOrWhereTheHostOffersOnlinePlay) {
    struct Case {
        bool qq, enableOnline, shown;
    };
    const Case cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
    bool started = false;
    for (Case const& c : cases) {
        SCOPED_TRACE(std::string("isQQ ") + (c.qq ? "true" : "false") + ", enableOnlineVS " +
                     (c.enableOnline ? "true" : "false"));
        host.add(HOST_GAME_LOGIC, "enableOnlineVS", "()Z", [c](const HostArgs&) { return HostValue::ofBool(c.enableOnline); });
        if (!started) {
            open(c.qq);
            started = true;
        } else {
            host.add(HOST_GAME_LOGIC, "isQQ", "()Z", [c](const HostArgs&) { return HostValue::ofBool(c.qq); });
            tapWidget("name", "ReturnBtn");
            ASSERT_TRUE(reach(1));
            driver.frames(1);
            tapWidget("caption", "VS Game");
            ASSERT_TRUE(reach(9));
            driver.frames(2);
        }
        json d = describe();
        EXPECT_EQ(!find(d, "name", "OnlineVSBtn").is_null(), c.shown);
        EXPECT_FLOAT_EQ(find(d, "name", "LocalVSBtn")["x"], c.shown ? 140 : 240);
    }
}

TEST_F(VersusMenuTest, BackingOutWhileWaitingCancelsTheMatchRequestAFormedMatchDoesNot) {
    host.add(HOST_GAME_LOGIC, "enableOnlineVS", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    open(false);
    tapWidget("name", "OnlineVSBtn");
    EXPECT_EQ(calls("initPelo"), 1);
    EXPECT_EQ(calls("cancelPelo"), 0);
    tapWidget("name", "ReturnBtn");
    ASSERT_TRUE(reach(1));
    EXPECT_EQ(calls("cancelPelo"), 1);
    // Asked again, and this time found: the match goes on to the online field.
    driver.frames(1);
    tapWidget("caption", "VS Game");
    ASSERT_TRUE(reach(9));
    driver.frames(2);
    tapWidget("name", "OnlineVSBtn");
    EXPECT_EQ(calls("initPelo"), 2);
    nativeOnStartMatch();
    ASSERT_TRUE(reach(2));
    EXPECT_EQ(calls("cancelPelo"), 1);
    EXPECT_EQ(describe()["online"]["match"]["requested"], false);
}

TEST_F(VersusMenuTest, TheLocalGameOpensTheSharedDeviceScreenOrSaysItIsComing) {
    open(false, false);
    clearSounds();
    tapWidget("name", "LocalVSBtn");
    driver.frames(2);
    EXPECT_EQ(state(), 9);
    EXPECT_TRUE(log.contains("MessageBox", ": 单机双屏即将开放，敬请期待"));
    EXPECT_NE(settings["PlayLocalVS"], "OK");
    EXPECT_FALSE(played(0));

    host.add(HOST_GAME_LOGIC, "enableMultiplayer", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    clearSounds();
    tapWidget("name", "LocalVSBtn");
    EXPECT_TRUE(played(0));
    EXPECT_EQ(settings["PlayLocalVS"], "OK");
    ASSERT_TRUE(reach(8));
}

TEST_F(VersusMenuTest, ReturnLeadsBackToTheStartMenu) {
    open(false);
    clearSounds();
    tapWidget("name", "ReturnBtn");
    EXPECT_TRUE(played(0));
    ASSERT_TRUE(reach(1));
}

}  // namespace
