/*
 * Drives the end-of-level frame and its follow-up dialogs one fixed step at a time and checks what
 * they pay, show and request. A test sets up the player record, builds a frame through make(),
 * steps it with play() and then taps, leaves or closes dialogs. Outcomes are read from the shared
 * record, the list of requested states, the calls made to the fake host and the sounds played.
 * Rewards are counted in over many frames, and deleting the frame pays what is left, so the moment
 * at which a value is read matters throughout.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/Entity.h"
#include "engine/EntityInfo.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "game/effects/EffectHelpers.h"
#include "game/effects/EndFrameEffects.h"
#include "game/states/StateManager.h"
#include "game/ui/EndFrame.h"
#include "game/ui/MessageUI.h"
#include "game/ui/MissionUI.h"
#include "game/ui/UpdateUI.h"
#include "platform/Tunables.h"
#include "platform/entries/HostEntries.h"
#include "tests/game/ui/DialogTestSupport.h"

using namespace Zem;

namespace {

// Worlds 1 and 14 with two stages each.
const char* const kLevels = "1 7 Snow 0 0 0 10 0 0 20 0 0 -1 0 14 3 Hot 0 0 0 10 0 0 20 0 0 -1 0";

// Owns the scene, the window and at most one end frame at a time. The level-up dialog tests build
// on it as well, because that dialog pays through a live end frame.
class EndFrameTest : public ZemTest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // The factory writes into requests and creates no state, so asking for a screen change
        // leaves a pair (id, data word) here and the test carries on with its frame alive.
        StateManager::create(new ZemTest::RecordingFactory(&requests));
        LevelInfoManager::create()->parse(kLevels);
        EntityInfoManager::create();
        EntityInfo star;
        // The star has two pictures: the tests read frame 0 as unlit and frame 1 as lit.
        star.addAnimationInfo("Static", createAnimationInfo("UI/star.png", 2));
        EntityInfoManager::getSingleton().addEntityInfo("Star", star);
        scene = new SceneManager("play", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
        window = new UIWindow(&scene->getCamera());
        PlayerRecord& r = record();
        r.m_isNew = 0;  // a new record is never saved
        r.m_coin = 100;
        r.m_level = 1;
        r.m_exp = 0;
        // A static counter that would otherwise carry over from the test before.
        GetStarEffect::s_shownCount = 0;
    }
    void TearDown() override {
        // The frame goes first: its destructor may still pay into the record and take its stars
        // out of the scene, so both must exist. Deleting null is harmless when the test has
        // already left.
        delete frame;
        frame = nullptr;
        ModuleUI::resetForTests();
        EffectManager::getSingleton().clearEffects();
        delete window;
        delete scene;
        EntityInfoManager::destroy();
        StateManager::destroy();
        DialogFixture::TearDown();
    }
    EndFrame* make(int kind, int exp, int coins, int found, int stars, bool restored = false) {
        // The previous frame is not deleted here, so a test building a second one calls leave()
        // first.
        frame = new EndFrame(restored, scene, window, kind, exp, coins, found, 30, stars);
        return frame;
    }
    // Frames of the play screen: the world's end frame, then the effects.
    void play(int n) {
        for (int i = 0; i < n; ++i) {
            // After leave() there is no frame, and play() then steps the effects alone, which
            // shows whether something was left behind.
            if (frame) frame->update(animationInterval);
            frames(1);
        }
    }
    // Runs until the pop-in (and the stars) are over and the count has started.
    int untilCounting() {
        // The limit keeps a frame that fails to start counting from hanging the test; the return
        // value is the number of frames played.
        int n = 0;
        while (!frame->isCounting() && n < 400) play(1), ++n;
        return n;
    }
    void leave() {
        delete frame;
        // Cleared so that TearDown does not delete it a second time.
        frame = nullptr;
    }
    // Closes every dialog that is up or waiting, through their own buttons once in place.
    void closeDialogs() {
        // One dialog per round. The waiting queue may put up another after each close, and the
        // guard stops the loop after 20 rounds if they do not run out.
        for (int guard = 0; ModuleUI::s_moduleUI && guard < 20; ++guard) {
            // A dialog slides in, so its button is not at its final place at first; the tap point
            // is read after these frames.
            frames(30);
            ModuleUI* d = ModuleUI::s_moduleUI;
            UIButton* ok = nullptr;
            if (auto* m = dynamic_cast<MessageUI*>(d)) ok = m->getOKButton();
            if (auto* u = dynamic_cast<UpdateUI*>(d)) ok = u->getOKButton();
            if (auto* m = dynamic_cast<MissionUI*>(d)) ok = m->getOKButton();
            // A dialog of another kind has no known button and fails here instead of looping.
            ASSERT_NE(ok, nullptr);
            tapDialog(centreOf(ok));
            // Lets the dialog slide out and the next one in the queue take its place.
            frames(30);
        }
    }
    int count(const std::string& method) const { return host.count(method); }

    std::vector<std::pair<int, int>> requests;
    SceneManager* scene = nullptr;
    UIWindow* window = nullptr;
    EndFrame* frame = nullptr;
};

TEST_F(EndFrameTest, RewardsBelowSixtyCountByOnePerFrameAndLargerOnesInAboutThirtySteps) {
    struct Case {
        int exp, coins, expStep, coinStep;
    } cases[] = {{50, 40, 1, 1}, {59, 0, 1, 1}, {90, 60, 3, 2}, {61, 1000, 2, 33}};
    for (Case const& c : cases) {
        SCOPED_TRACE(std::to_string(c.exp) + "/" + std::to_string(c.coins));
        // The cases share one record, so the totals start afresh for each.
        record().m_coin = 100;
        record().m_exp = 0;
        make(EndFrame::TREASURE, c.exp, c.coins, 7, 0);
        EXPECT_EQ(frame->getExpStep(), c.expStep);
        EXPECT_EQ(frame->getCoinStep(), c.coinStep);
        untilCounting();
        // Read once the count is on, so that the next frame's gain is exactly one step.
        const int exp0 = record().m_exp, coins0 = record().m_coin;
        play(1);
        EXPECT_EQ(record().m_exp - exp0, c.exp > 0 ? c.expStep : 0);
        EXPECT_EQ(record().m_coin - coins0, c.coins > 0 ? c.coinStep : 0);
        int steps = 1;
        while (frame->isCounting() && steps < 2000) play(1), ++steps;
        // Whole steps: the total is the reward rounded up to a step.
        const int expSteps = (c.exp + c.expStep - 1) / c.expStep, coinSteps = (c.coins + c.coinStep - 1) / c.coinStep;
        // For 61 experience and 1000 coins the steps are 61 / 30 = 2 and 1000 / 30 = 33. Both need
        // 31 steps, so the loop sees 32 frames and ends with 62 experience and 100 + 1023 coins.
        EXPECT_EQ(steps, std::max(expSteps, coinSteps) + 1);  // plus the frame that ends the count
        EXPECT_EQ(record().m_exp, expSteps * c.expStep);
        EXPECT_EQ(record().m_coin, 100 + coinSteps * c.coinStep);
        EXPECT_EQ(frame->getCoinLabel()->getText(), std::to_string(record().m_coin));
        leave();
        EXPECT_EQ(record().m_coin, 100 + coinSteps * c.coinStep);  // nothing more on leaving
    }
}

TEST_F(EndFrameTest, LeavingBeforeTheCountEndsGrantsTheRestStarsIncluded) {
    record().m_starCoinBonus = 5;
    make(EndFrame::STORY_WON, 100, 0, 20, 3);
    // Long enough to get past the pop-in but not through the three stars, so the reward is still
    // unpaid in part.
    play(40);  // popped in, the first stars lit
    ASSERT_NE(frame->getStar(0), nullptr);
    EXPECT_LT(record().m_exp, 100);
    leave();
    EXPECT_EQ(record().m_exp, 100);
    // Three stars at the bonus of 5 set above, paid on leaving though they were not all lit yet.
    EXPECT_EQ(record().m_coin, 100 + 3 * 5);
    EXPECT_EQ(EffectManager::getSingleton().size(), 0u);  // its effects went with it
    EXPECT_EQ(scene->getTopEntities().size(), 0u);        // and its stars

    // Left during the pop-in: no stars are made on the dying frame, the reward is all there.
    record().m_coin = 0, record().m_exp = 0;
    make(EndFrame::STORY_WON, 40, 0, 20, 2);
    // Three frames are well inside the pop-in, which needs 17 to reach its first overshoot.
    play(3);
    leave();
    // With the frame gone these run the effects alone; a leftover one would try to add stars to
    // the scene.
    play(5);
    EXPECT_EQ(record().m_exp, 40);
    EXPECT_EQ(record().m_coin, 2 * 5);
    EXPECT_EQ(scene->getTopEntities().size(), 0u);
}

TEST_F(EndFrameTest, ARestoredFrameShowsTheResultAndGrantsNothing) {
    ASSERT_TRUE(MissionManager::getSingleton().addMission(Mission(MISSION_THREE_STARS, 0)));
    make(EndFrame::STORY_WON, 100, 50, 20, 3, true);
    untilCounting();
    // Coins handed to a restored frame must not reach the record either, as the unchanged 100
    // below shows.
    frame->setAddCoin(350);
    // Four seconds, more than three stars a second apart need.
    play(120);
    EXPECT_EQ(frame->getStar(2)->getState().frame, 1u);  // the stars are shown
    leave();
    EXPECT_EQ(record().m_exp, 0);
    EXPECT_EQ(record().m_coin, 100);
    // The same result on a fresh frame would complete this mission; here it stays open and no
    // mission dialog comes up.
    EXPECT_NE(MissionManager::getSingleton().getMissionByType(MISSION_THREE_STARS), nullptr);
    EXPECT_EQ(ModuleUI::s_moduleUI, nullptr);
}

TEST_F(EndFrameTest, ThreeStarsLightASecondApartWithTheirSoundsAndReportTheMission) {
    ASSERT_TRUE(MissionManager::getSingleton().addMission(Mission(MISSION_THREE_STARS, 0)));
    // Read now, because the mission is removed from the manager once it is completed.
    const int missionCoins = MissionManager::getSingleton().getMissionByType(MISSION_THREE_STARS)->m_coin;
    make(EndFrame::STORY_WON, 10, 0, 20, 3);
    int popIn = 0;
    while (frame->getStar(0) == nullptr && popIn < 200) play(1), ++popIn;
    ASSERT_NE(frame->getStar(0), nullptr);
    EXPECT_EQ(sounds(), (std::vector<unsigned>{112}));
    EXPECT_EQ(frame->getStar(0)->getState().frame, 1u);
    // The stars are created together and lit one by one.
    EXPECT_EQ(frame->getStar(1)->getState().frame, 0u);
    EXPECT_TRUE(ZemTest::closeTo(Zem::centreOf(*frame->getStar(1)), Vector2(240, 200), 1.0f));
    // Frames until the next star sound, and until the mission dialog (the stars' end).
    auto until = [&](auto done) {
        int n = 0;
        while (!done() && n < 100) play(1), ++n;
        return n;
    };
    // The effect may take its first step in the frame that starts it: one second is 29 or
    // 30 frames from here.
    const int second = until([&] { return sounds().size() == 2; });
    EXPECT_GE(second, 29);
    EXPECT_LE(second, 31);
    // From the second star on the effect's phase is fixed, so the gap is exactly 30 frames.
    EXPECT_EQ(until([&] { return sounds().size() == 3; }), 30);
    EXPECT_EQ(sounds(), (std::vector<unsigned>{112, 112, 113}));
    EXPECT_EQ(frame->getStar(2)->getState().frame, 1u);
    EXPECT_EQ(until([&] { return dynamic_cast<MissionUI*>(ModuleUI::s_moduleUI) != nullptr; }), 30);
    EXPECT_EQ(MissionManager::getSingleton().getMissionByType(MISSION_THREE_STARS), nullptr);
    play(10);
    EXPECT_EQ(record().m_coin, 100 + 3 * int(record().m_starCoinBonus) + missionCoins);
}

TEST_F(EndFrameTest, ThePopInShowsTheOtherWidgetsAtItsFirstOvershootAndSettlesAtFullSize) {
    make(EndFrame::STORY_LOST, 10, 0, 20, 0);
    UIFrame* panel = frame->getPanel();
    // The resting panel is 204.3 x 293.85 centred on (240, 170), which puts its left edge at
    // 137.85 and its right at 342.15.
    const Rectangle rest(240 - 204.3f / 2, 240 + 204.3f / 2, 170 + 293.85f / 2, 170 - 293.85f / 2);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_NEAR(panel->getPlacement().width(), 0.1f * rest.width(), 1e-3);
    EXPECT_FALSE(frame->getLevelLabel()->isVisible());
    // At 30 frames a second a step adds 1.95 / 30 = 0.065. After 16 steps the scale is 1.14, still
    // short of 1.15; the 17th takes it to 1.205 and ends the first growth.
    int n = 0;
    while (!frame->getLevelLabel()->isVisible() && n < 100) play(1), ++n;
    // 0.1 up to 1.15 at 1.95 a second: 17 steps, then set back to exactly 1.
    EXPECT_EQ(n, 17);
    EXPECT_NEAR(panel->getPlacement().width(), rest.width(), 1e-3);
    EXPECT_TRUE(frame->getTipLabel()->isVisible());
    EXPECT_FALSE(frame->isCounting());
    untilCounting();
    EXPECT_TRUE(ZemTest::closeTo(panel->getPlacement().center(), rest.center()));
    // The centre must be exact, while the width may still be off by a fifth, about 41 units.
    EXPECT_NEAR(panel->getPlacement().width(), rest.width(), 0.2f * rest.width());
}

TEST_F(EndFrameTest, RestartWithNoItemOpensTheStoreAndWithOneRestartsTheLevel) {
    record().m_restartItemNum = 0;
    make(EndFrame::STORY_LOST, 10, 0, 5, 0);
    EXPECT_EQ(frame->getContinueButton()->getText(), "Restart X0");
    frame->onContinueBtnClick(frame->getContinueButton());
    // Without an item the tap leads to the host's store instead of a new state, and no loading
    // picture appears.
    EXPECT_EQ(count("startStoreViewWithItemId"), 1);
    EXPECT_EQ(host.last("startStoreViewWithItemId")->args[0].i, 3);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(ModuleUI::s_loadingUI, nullptr);

    record().m_restartItemNum = 2;
    // The caption holds the item count as text, so the frame has to be told when the record
    // changes.
    frame->onRestartNumChange();
    EXPECT_EQ(frame->getContinueButton()->getText(), "Restart X2");
    frame->onContinueBtnClick(frame->getContinueButton());
    frame->onContinueBtnClick(frame->getContinueButton());  // once on its way, further taps do nothing
    // One item is spent for two taps, which together with the single request below shows that the
    // second was ignored.
    EXPECT_EQ(record().m_restartItemNum, 1);
    EXPECT_NE(ModuleUI::s_loadingUI, nullptr);
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(count("startStoreViewWithItemId"), 1);
}

TEST_F(EndFrameTest, PassingTheLastWorldPaysItsAwardAndWrapsFrom14To1) {
    PlayerRecord& r = record();
    // Stage 2 is the last stage of world 14, and world 14 is the last world in kLevels.
    r.m_curWorld = 14, r.m_curStage = 2;
    // One entry per world, indexed by world number minus one, so world 14 is entry 13.
    r.m_worldProgress.assign(14, 1);
    make(EndFrame::STORY_WON, 0, 0, 20, 1);
    untilCounting();
    play(5);
    frame->onContinueBtnClick(frame->getContinueButton());
    ASSERT_NE(dynamic_cast<MessageUI*>(ModuleUI::s_moduleUI), nullptr);
    EXPECT_TRUE(requests.empty());  // not before the messages are closed
    // Taken while the messages are up, so the difference is the world award alone: 500 * 14 =
    // 7000.
    const int coins = r.m_coin;
    closeDialogs();
    EXPECT_EQ(r.m_coin, coins + 500 * 14);
    EXPECT_EQ(r.m_curWorld, 1);
    EXPECT_EQ(r.m_curStage, 1);
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{3, 12}}));
    EXPECT_EQ(r.m_worldProgress[13], 2);  // the world counted once
}

TEST_F(EndFrameTest, ALevelUpDuringTheLastStageKeepsTheWorldAwardAndCountsTheWorldOnce) {
    PlayerRecord& r = record();
    r.m_curWorld = 1, r.m_curStage = 2;
    r.m_worldProgress = {1};
    // 150 experience plus the 100 of this stage is enough for level 2.
    r.m_level = 1, r.m_exp = 150;
    make(EndFrame::STORY_WON, 100, 0, 20, 1);
    // Still in the pop-in, so the tap below comes before the reward has been counted.
    play(3);
    frame->onContinueBtnClick(frame->getContinueButton());  // the count finishes first: a level-up
    ASSERT_NE(dynamic_cast<UpdateUI*>(ModuleUI::s_moduleUI), nullptr);
    EXPECT_EQ(r.m_level, 2);
    EXPECT_EQ(ModuleUI::s_waitingQueue.size(), 2u);  // the two world messages after it
    // A second tap with the dialogs up must neither pass the world again nor queue more messages.
    frame->onContinueBtnClick(frame->getContinueButton());
    closeDialogs();
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{3, 11}}));
    // World 1 goes from 1 to 2 once, and world 2 is opened with 1.
    EXPECT_EQ(r.m_worldProgress, (std::vector<int>{2, 1}));
    EXPECT_EQ(r.m_curWorld, 2);
}

TEST_F(EndFrameTest, AFrameFreedUnderItsWorldMessagesLeavesNoEndActionBehind) {
    PlayerRecord& r = record();
    r.m_curWorld = 1, r.m_curStage = 2;
    make(EndFrame::STORY_WON, 0, 0, 20, 1);
    frame->onContinueBtnClick(frame->getContinueButton());
    // The screen change waits in an end action that runs when the messages are closed, and it
    // belongs to the frame.
    ASSERT_TRUE(ModuleUI::hasEndFunctor());
    leave();  // the screen changed under the messages
    // The frame must withdraw its action when deleted, or closing the last message would call into
    // freed memory.
    EXPECT_FALSE(ModuleUI::hasEndFunctor());
    closeDialogs();
    EXPECT_TRUE(requests.empty());
}

TEST_F(EndFrameTest, TheNextStageOpensTheLevelMapAndEndlessPlaysAgain) {
    record().m_curWorld = 1, record().m_curStage = 1;
    make(EndFrame::TREASURE, 0, 0, 40, 0);
    frame->onContinueBtnClick(frame->getContinueButton());
    EXPECT_EQ(record().m_curStage, 2);
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{4, 1}}));
    leave();

    // The list keeps growing, so the request of the treasure stage is dropped first.
    requests.clear();
    make(EndFrame::ENDLESS, 0, 0, 12, 0);
    frame->onContinueBtnClick(frame->getContinueButton());
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{2, 10}}));
    // Twelve finds bring 36 coins though make() was given none; the tap pays them at once instead
    // of waiting for the count.
    EXPECT_EQ(record().m_coin, 100 + 36);  // the endless reward, counted in before leaving
}

TEST_F(EndFrameTest, ASharedScorePaysTenCoinsOnce) {
    // Registered before the frame is built, so that the share button exists when the test asks for
    // it.
    host.add(HOST_GAME_LOGIC, "shouldHaveWeiboInGame", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    make(EndFrame::ENDLESS, 0, 0, 12, 0);
    ASSERT_NE(frame->getShareButton(), nullptr);
    frame->onWeiboBtnClick(frame->getShareButton());
    ASSERT_EQ(count("share"), 1);
    EXPECT_EQ(host.last("share")->args[0].s,
              "I've found 12 hidden objects in Endless Mode! Beat me! https://spyglade.example/get");
    EXPECT_EQ(host.last("share")->args[2].i, 2);
    const int coins = record().m_coin, shares = record().m_shareNum;
    // Reported twice to show that the ten coins and the share count are granted once per frame.
    frame->shareScoreOK();
    frame->shareScoreOK();
    EXPECT_EQ(record().m_coin, coins + 10);
    EXPECT_EQ(record().m_shareNum, shares + 1);
    // Forgets the earlier sounds, so the list below holds just the one for the refused tap.
    player.ops.clear();
    frame->onWeiboBtnClick(frame->getShareButton());  // shared already: refused
    EXPECT_EQ(count("share"), 1);
    EXPECT_EQ(sounds(), (std::vector<unsigned>{1}));
}

TEST_F(EndFrameTest, TheHostsShareResultReachesTheLiveFrameOnly) {
    make(EndFrame::ENDLESS, 0, 0, 12, 0);
    const int coins = record().m_coin;
    SNSService::onShareScoreOK();
    EXPECT_EQ(record().m_coin, coins + 10);
    leave();  // which counts the rest of the level's coins in
    // Leaving pays the endless reward, so the total is read again afterwards and must then stay
    // put.
    const int left = record().m_coin;
    SNSService::onShareScoreOK();  // no end frame: nothing to pay
    EXPECT_EQ(record().m_coin, left);
}

TEST_F(EndFrameTest, TheCountEndsWithABadgeOnTheSkillButtonOrOnTheStoreAfterALoss) {
    record().m_coin = 0;  // no skill affordable
    make(EndFrame::STORY_LOST, 3, 0, 5, 0);
    untilCounting();
    play(5);
    // With no coins for a skill, a lost stage points to the store instead; tapping that button
    // takes the badge away.
    EXPECT_EQ(frame->getNotifiedButton(), frame->getStoreButton());
    frame->onStoreBtnClick(frame->getStoreButton());
    EXPECT_EQ(frame->getNotifiedButton(), nullptr);
    EXPECT_EQ(count("startStoreView"), 1);
    leave();

    // The badge on the skill button needs a skill to buy and the coins for it, so both are set up
    // before the second frame.
    SkillInfoManager::create()->parse("0 Eye +%d 7 99 8 9 9\n-1\n");
    record().m_coin = 100000;
    make(EndFrame::TREASURE, 3, 0, 5, 0);
    untilCounting();
    play(5);
    EXPECT_EQ(frame->getNotifiedButton(), frame->getSkillButton());
}

class UpdateUITest : public EndFrameTest {};

TEST_F(UpdateUITest, Level7PaysACleanItemAnd350CoinsThroughTheCountOrStraightIntoTheRecord) {
    PlayerRecord& r = record();
    r.m_level = 7;
    const int clean = r.m_cleanItemNum;
    // The reward is settled on construction from the record's level: 7 * 50 = 350 coins. The sound
    // is played here too, before the dialog is shown.
    UpdateUI* d = new UpdateUI();
    EXPECT_EQ(d->getItemKind(), 2);
    EXPECT_EQ(d->getCoins(), 350);
    EXPECT_EQ(d->getLevelText(), PlayerRecord::getLevelString(7));
    EXPECT_EQ(sounds(), (std::vector<unsigned>{401}));
    ModuleUI::addModuleUI(d, true);
    // The glory effect stays hidden while the dialog moves in and has appeared by frame 23.
    EXPECT_FALSE(d->getGlory()->isVisible());
    frames(23);
    EXPECT_TRUE(d->getGlory()->isVisible());
    closeDialogs();
    EXPECT_EQ(r.m_cleanItemNum, clean + 1);
    EXPECT_EQ(r.m_coin, 100 + 350);
    // A second record that skips loading at first and then reads the saved data, which shows that
    // the reward reached storage and not just memory.
    PlayerRecord saved(PlayerRecord::NoLoad{});
    saved.load();
    EXPECT_EQ(saved.m_coin, 450);  // saved

    // With an end frame up the coins are counted in by it.
    make(EndFrame::TREASURE, 0, 0, 5, 0);
    untilCounting();
    play(3);
    const int before = r.m_coin;
    // Built and destroyed without being shown or tapped, so the payout does not depend on the OK
    // button. The live end frame holds the coins as pending and the record stays unchanged.
    delete new UpdateUI();
    EXPECT_EQ(frame->getPendingCoins(), 350);
    EXPECT_EQ(r.m_coin, before);
    int n = 0;
    while (frame->isCounting() && n < 100) play(1), ++n;
    // A step is 350 / 30 = 11. After 31 steps 341 are in, so a 32nd is needed and 352 are paid;
    // one more frame ends the count, hence 33.
    EXPECT_EQ(r.m_coin, before + 32 * 11);  // steps of 350 / 30, the last one whole
    EXPECT_EQ(n, 33);
}

// Coins are 50 per level, held between 0 and the largest int: level -3 gives 0, and the highest
// level gives 2147483647 instead of overflowing. The item kind stays valid for a negative level
// too.
TEST_F(UpdateUITest, ItemKindAndCoinsStayInRangeForAnyLevel) {
    struct Case {
        int level, kind, coins;
    } cases[] = {{1, 1, 50}, {5, 0, 250}, {-3, 2, 0}, {2147483647, 2, 2147483647}};
    for (Case const& c : cases) {
        record().m_level = c.level;
        UpdateUI d;
        EXPECT_EQ(d.getItemKind(), c.kind) << c.level;
        EXPECT_EQ(d.getCoins(), c.coins) << c.level;
    }
}

}  // namespace
