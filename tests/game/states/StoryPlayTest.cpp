// Story levels of every kind played end to end on the offscreen surface with the pack: the
// play screen opened by the state request, the level started on its pre-start screen,
// played by touches found through the world description, and its end frame left through
// its buttons; the record then holds what the frame counted. The same levels reached through
// the menus: StoryFromTheMenusTest.
#include <algorithm>
#include <string>
#include <vector>

#include "app/Entries.h"
#include "app/Seed.h"
#include "game/data/MissionManager.h"
#include "game/effects/DirtEffects.h"
#include "game/effects/EffectManager.h"
#include "engine/services/HostBridge.h"
#include "game/player/PlayerRecord.h"
#include "game/states/DescribeWorld.h"
#include "game/states/StateManager.h"
#include "game/ui/EndFrame.h"
#include "game/ui/ModuleUI.h"
#include "game/world/World.h"
#include "tests/support/GameFixture.h"
#include "tests/support/TestSupport.h"

using namespace Zem;
using json = nlohmann::json;
using ZemTest::PlayDriver;

namespace {

class StoryPlayTest : public ZemTest::GameFixture {
protected:
    PlayerRecord& record() { return *PlayerRecord::getInstance(); }
    // A returning player at this stage of world 1 who has seen the tutorial (what the level
    // map leaves in the record before it opens the level).
    void at(int stage) {
        record().m_isNew = 0;
        record().m_tutorialDone = 1;
        record().m_curWorld = 1;
        record().m_curStage = stage;
    }
    // Opens the play screen and starts the level as a player does.
    json open(int data) {
        StateManager::getSingleton().newSetState(2, stateDataFromInt(data), false, true);
        driver.frames(1);
        json d = driver.describe();
        EXPECT_EQ(d["world"]["mode"], "begin");
        EXPECT_NE(PlayDriver::widget(d, "EnterBtn"), nullptr);
        EXPECT_TRUE(driver.startLevel());
        driver.closeTutorial();
        return driver.describe();
    }
    // The end frame is up and has counted everything in: it pops in, lights its stars and
    // counts the experience in 30 steps.
    json endFrameCounted() {
        EXPECT_TRUE(driver.until([](json const& d) { return PlayDriver::widget(d, "_ContinueBtn") != nullptr; }, 120));
        driver.frames(240);
        return driver.describe();
    }
    static std::string caption(json const& d, const char* name) {
        json const* w = PlayDriver::widget(d, name);
        return w ? (*w)["caption"].get<std::string>() : std::string("<none>");
    }

};

TEST_F(StoryPlayTest, ANormalLevelWonByTapsCountsItsRewardAndOpensTheNextStage) {
    at(1);
    const int exp = record().m_exp, level = record().m_level, coins = record().m_coin;
    open(0);
    const int finds = driver.playToTheEnd(60)["world"]["found"];
    json d = driver.describe();
    EXPECT_EQ(d["world"]["mode"], "win");
    EXPECT_EQ(d["world"]["found"], finds);
    EXPECT_EQ(d["world"]["wrongTaps"], 0);
    d = endFrameCounted();
    saveShot("story-won");
    // Experience (100 for the win, counted in steps) and the stars' coins are in the record.
    EXPECT_TRUE(record().m_level > level || record().m_exp >= exp + 100);
    EXPECT_GT(record().m_coin, coins);
    EXPECT_EQ(caption(d, "_CoinLabel"), std::to_string(record().m_coin));
    driver.tapAt(*PlayDriver::widget(d, "_ContinueBtn"));
    EXPECT_EQ(record().m_curStage, 2);
    EXPECT_EQ(record().m_curWorld, 1);
}

TEST_F(StoryPlayTest, ALevelLostByWaitingShowsTheLostFrameAndItsMenuAsks) {
    at(1);
    json d = open(0);
    // One wrong tap costs the player's penalty off the clock (its two frames run the clock at
    // half the frame step).
    const std::vector<json> wrong = PlayDriver::answeringNothing(d);
    ASSERT_FALSE(wrong.empty());
    const float time = d["world"]["timeLeft"];
    driver.tapAt(wrong[0]);
    d = driver.describe();
    EXPECT_EQ(d["world"]["wrongTaps"], 1);
    EXPECT_NEAR(d["world"]["timeLeft"].get<float>(), time - record().m_wrongTapPenalty, 0.05);
    // A drag past the field's left edge follows at half speed and springs back once let go;
    // a drag into the field scrolls it; neither is a tap.
    EXPECT_EQ(d["world"]["camera"]["x"], 0);
    driver.drag(100, 160, 300, 160, 10);
    const float past = driver.describe()["world"]["camera"]["x"];
    EXPECT_LT(past, -90);
    EXPECT_GT(past, -110);
    driver.frames(60);
    EXPECT_EQ(driver.describe()["world"]["camera"]["x"], 0);
    driver.drag(400, 160, 100, 160, 10);
    d = driver.describe();
    EXPECT_GT(d["world"]["camera"]["x"].get<float>(), 100);
    EXPECT_EQ(d["world"]["wrongTaps"], 1);
    EXPECT_EQ(d["world"]["found"], 0);
    // Then waiting: the clock runs out, the last chance passes, the level is lost.
    ASSERT_TRUE(driver.idleUntil([](json const& j) { return j["world"]["mode"] == "pre-lose"; }, 30 * 130));
    ASSERT_TRUE(driver.idleUntil([](json const& j) { return j["world"]["mode"] == "lose"; }, 30 * 6));
    d = endFrameCounted();
    saveShot("story-lost");
    EXPECT_EQ(caption(d, "_ContinueBtn"), "Restart X3");
    // Back to the menu: the host asks, "Yes" restarts the adventure.
    driver.tapAt(*PlayDriver::widget(d, "_MenuBtn"));
    ASSERT_EQ(host.count("showCustomMessageBox"), 1);
    record().m_curStage = 4;
    nativeOnCustomDialogBtnOK();
    EXPECT_EQ(record().m_curStage, 1);
}

TEST_F(StoryPlayTest, TheFieldSpringsBackFromItsRightEdgeAndDirtOnItStiffensTheDrag) {
    at(1);
    open(0);
    World* world = World::s_curWorld;
    ASSERT_NE(world, nullptr);
    const float last = world->m_worldWidth - 480;  // the view's x at the field's right edge
    ASSERT_GT(last, 0);
    auto cameraX = [&] { return driver.describe()["world"]["camera"]["x"].get<float>(); };
    // Drags to the left until the view runs past the right edge, where it follows at half speed.
    for (int n = 0; n < 20 && cameraX() <= last; ++n) driver.drag(400, 160, 100, 160, 10);
    const float before = cameraX();
    driver.drag(400, 160, 100, 160, 10);
    EXPECT_GT(cameraX(), last);
    EXPECT_LT(cameraX() - before, 160);
    // Let go, it springs back onto the field and stays there.
    driver.frames(60);
    EXPECT_EQ(cameraX(), last);
    // One heap of dirt on the field: the same finger moves the view a third as far
    // (each move of 15 units scrolls 5).
    EffectManager::getSingleton().addEffect(new ShitEffect(world, Vector2(last + 240, 160), 30));
    ASSERT_EQ(world->m_dirtHeaps, 1);
    driver.drag(100, 160, 250, 160, 10);
    EXPECT_EQ(cameraX(), last - 50);
    EXPECT_EQ(driver.describe()["world"]["wrongTaps"], 0);
}

TEST_F(StoryPlayTest, AScreenLeftWhileTheLastFindFadesOutWinsAndGrantsNothing) {
    at(1);
    const int exp = record().m_exp, level = record().m_level;
    json d = open(0);
    auto remaining = [](json const& j) {
        int n = 0;
        for (json const& o : j["world"]["objectives"]) n += o["count"].get<int>();
        return n;
    };
    auto last = [&](json const& j) {
        return j["world"]["stage"] == j["world"]["maxStage"].get<int>() - 1 && remaining(j) == 1;
    };
    auto scrolled = [&](json j) {
        for (int round = 0; round < 3 && PlayDriver::answering(j).empty(); ++round) j = driver.scrollToAnswer(j);
        return j;
    };
    // Every find but the last.
    for (int n = 0; n < 60 && d["world"]["mode"] == "play" && !last(d); ++n) {
        d = scrolled(d);
        ASSERT_FALSE(PlayDriver::answering(d).empty());
        driver.tapAt(PlayDriver::answering(d)[0]);
        driver.frames(32);
        d = driver.describe();
    }
    ASSERT_TRUE(last(d)) << d["world"]["objectives"];
    d = scrolled(d);
    ASSERT_FALSE(PlayDriver::answering(d).empty());
    driver.tapAt(PlayDriver::answering(d)[0]);
    const int coins = record().m_coin;
    // The screen is left before the find's fade ends: the fade's end, run as the screen's
    // effects are cleared, neither wins the level nor counts it.
    StateManager::getSingleton().newSetState(1, nullptr, false, true);
    driver.frames(40);
    EXPECT_EQ(driver.describe()["state"], 1);
    EXPECT_EQ(EndFrame::s_instance, nullptr);
    EXPECT_FALSE(ModuleUI::hasEndFunctor());
    EXPECT_EQ(ModuleUI::s_moduleUI, nullptr);
    EXPECT_EQ(record().m_coin, coins);
    EXPECT_EQ(record().m_exp, exp);
    EXPECT_EQ(record().m_level, level);
    EXPECT_EQ(record().m_curStage, 1);
}

TEST_F(StoryPlayTest, ATreasureLevelIsWonByTheClockWithTheCoinsFound) {
    at(3);
    json d = open(0);
    EXPECT_EQ(d["world"]["levelType"], 1);
    EXPECT_TRUE(d["world"]["objectives"].empty());
    // Coins and boxes, never a bomb, until the clock runs out.
    const int coins = record().m_coin;
    int taps = 0;
    while (d["world"]["mode"] == "play" && taps < 12) {
        json const* pick = nullptr;
        for (json const& o : d["world"]["objects"])
            if (o["onScreen"] && !o["locked"] && (o["type"] == "coin" || o["type"] == "box")) pick = &o;
        if (!pick) break;
        driver.tapAt(*pick);
        ++taps;
        driver.frames(40);
        d = driver.describe();
    }
    EXPECT_GT(taps, 0);
    ASSERT_TRUE(driver.idleUntil([](json const& j) { return j["world"]["mode"] == "win"; }, 30 * 40));
    d = endFrameCounted();
    const int got = d["world"]["coinsGot"];
    EXPECT_GT(got, 0);
    EXPECT_GE(record().m_coin, coins + got);
    EXPECT_TRUE(std::any_of(d["window"].begin(), d["window"].end(),
                            [&](json const& w) { return w["caption"] == "Find " + std::to_string(got) + " coins"; }));
    driver.tapAt(*PlayDriver::widget(d, "_ContinueBtn"));
    EXPECT_EQ(record().m_curStage, 4);
}

TEST_F(StoryPlayTest, ABossLevelAttacksAndIsWonOnTheWorldsLastStage) {
    at(6);
    json d = open(0);
    EXPECT_EQ(d["world"]["levelType"], 2);
    // The boss throws at the player while the level is played.
    ASSERT_TRUE(driver.idleUntil([](json const& j) { return j["world"]["dirts"].get<int>() > 0; }, 30 * 25));
    driver.playToTheEnd(60);
    ASSERT_EQ(driver.describe()["world"]["mode"], "win") << driver.describe()["world"]["objectives"].dump();
    d = endFrameCounted();
    saveShot("boss-won");
    // The world's last stage: the world messages, then the world selection of the next world.
    driver.tapAt(*PlayDriver::widget(d, "_ContinueBtn"));
    for (int i = 0; i < 4 && !driver.settleDialog()["dialog"].is_null(); ++i) {
        json m = driver.describe();
        json const* ok = nullptr;
        for (json const& w : m["dialog"]["widgets"])
            if (w["caption"] == "OK") ok = &w;
        ASSERT_NE(ok, nullptr);
        driver.tapAt(*ok);
    }
    driver.until([](json const& j) { return j["dialog"].is_null(); }, 40);
    EXPECT_EQ(record().m_curWorld, 2);
    EXPECT_EQ(record().m_curStage, 1);
}

TEST_F(StoryPlayTest, AnEndlessRunEndsWithTheClockAndKeepsItsBest) {
    at(1);
    json d = open(10);
    EXPECT_EQ(d["world"]["levelType"], 3);
    const int finds = driver.playToTheEnd(8)["world"]["found"];
    EXPECT_EQ(driver.describe()["world"]["found"], finds);
    // Finds add time up to the endless cap (100 s, at half the frame step).
    ASSERT_TRUE(driver.idleUntil([](json const& j) { return j["world"]["mode"] == "win"; }, 30 * 220));
    d = endFrameCounted();
    saveShot("endless-over");
    EXPECT_EQ(record().m_endlessMaxScore, finds);
    // Again: a fresh endless run.
    driver.tapAt(*PlayDriver::widget(d, "_ContinueBtn"));
    driver.frames(2);
    d = driver.describe();
    EXPECT_EQ(d["world"]["levelType"], 3);
    EXPECT_EQ(d["world"]["mode"], "begin");
    EXPECT_EQ(d["world"]["found"], 0);
}

// The dialogs a win brings, in the order a player meets them: the finished mission with its
// stamp, the end frame, the level-up card its count reaches, each closed by its OK; the
// mission's and the level-up's coins reach the record through the frame's count.
TEST_F(StoryPlayTest, AWinAnnouncesItsMissionThenTheEndFrameCountsIntoALevelUp) {
    at(1);
    record().m_level = 1;
    record().m_exp = PlayerRecord::getNeedExp(1) - 10;
    Mission noError(MISSION_NO_ERROR, 0);
    noError.m_coin = 40, noError.m_exp = 0, noError.m_specialType = -1, noError.m_specialNum = 0;
    ASSERT_TRUE(MissionManager::getSingleton().addMission(noError));
    const int coins = record().m_coin;
    open(0);
    driver.playToTheEnd(60);
    ASSERT_EQ(driver.describe()["world"]["mode"], "win");
    ASSERT_EQ(driver.describe()["world"]["wrongTaps"], 0);

    json d = driver.settleDialog();
    ASSERT_NE(PlayDriver::dialogWidget(d, "finished.png"), nullptr) << d["dialog"].dump();
    EXPECT_EQ(PlayDriver::widget(d, "_ContinueBtn"), nullptr);  // the frame waits for the dialog
    EXPECT_EQ(MissionManager::getSingleton().getMissionByType(MISSION_NO_ERROR), nullptr);
    EXPECT_GE(record().m_coin, coins + 40);  // and the finds' coins
    // The dialog's OK button, by its caption.
    auto okOf = [](json const& j) -> json const* {
        for (json const& w : j["dialog"]["widgets"])
            if (w["caption"] == "OK") return &w;
        return nullptr;
    };
    json const* ok = okOf(d);
    ASSERT_NE(ok, nullptr);
    driver.tapAt(*ok);

    // The frame pops in and counts; the level rises on the way and the card comes up.
    ASSERT_TRUE(driver.until([](json const& j) { return PlayDriver::dialogWidget(j, "updateFrame.png") != nullptr; },
                             300));
    d = driver.settleDialog();
    EXPECT_EQ(record().m_level, 2);
    ASSERT_NE(PlayDriver::widget(d, "_ContinueBtn"), nullptr);
    const int before = record().m_coin;
    ok = okOf(d);
    ASSERT_NE(ok, nullptr);
    driver.tapAt(*ok);
    ASSERT_TRUE(driver.until([](json const& j) { return j["dialog"].is_null(); }, 60));
    driver.frames(120);
    // The card's 50 x 2 coins came in through the count, beside the stars'.
    EXPECT_GE(record().m_coin, before + 100);
    d = driver.describe();
    EXPECT_EQ(caption(d, "_CoinLabel"), std::to_string(record().m_coin));
    driver.tapAt(*PlayDriver::widget(d, "_ContinueBtn"));
    EXPECT_EQ(record().m_curStage, 2);
}

}  // namespace
