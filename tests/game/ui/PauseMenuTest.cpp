/*
 * Plays the pause menu, its item store and the end frame's menu button inside a World, and checks
 * the effect on the player record, the saved files and the requested state changes. A test sets
 * the record, starts a level with playing(), presses buttons directly and then reads the record,
 * the sounds and the requests. State changes are recorded instead of carried out, so the world
 * stays alive after a button that leaves it. The world works on the live record, whereas saved()
 * reads a separate copy back from the save file.
 */
#include <string>
#include <utility>
#include <vector>

#include "backends/headless/RecordingAudioPlayer.h"
#include "engine/ui/UIButton.h"
#include "game/states/StateManager.h"
#include "game/ui/EndFrame.h"
#include "game/ui/FastStoreUI.h"
#include "game/ui/ModuleUI.h"
#include "game/ui/ObjectiveListUI.h"
#include "game/ui/UIPauseMenu.h"
#include "net/MultiPlayerMatchKit.h"
#include "tests/game/ui/DialogTestSupport.h"
#include "tests/game/world/WorldTestSupport.h"

using namespace Zem;

namespace {

// The items of two players on one device.
struct Stock : IPlayerItemStock {
    // Indexed by player, then by kind of item, and zero at the start.
    int counts[2][4] = {};
    int itemCount(int player, int kind) const override { return counts[player][kind]; }
    void addItem(int player, int kind, int n) override { counts[player][kind] += n; }
};

class PauseMenuTest : public ZemTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        services().audio = &player;
        // The audio player has to be in place before sounds are loaded. Naming the files after
        // their ids, as in s200.wav, lets sounds() recover the id from the recorded path.
        for (unsigned id : {0u, 1u, 200u}) AudioEngine::getSingleton().loadSound("s" + std::to_string(id) + ".wav", id);
        // The factory writes each requested state and its data into requests, which the tests
        // compare as pairs.
        StateManager::create(new ZemTest::RecordingFactory(&requests));
        PlayerRecord& r = record();
        r.m_isNew = 0;
        tenSets();
    }
    void TearDown() override {
        // The world goes first, while the dialogs, the state manager and the base fixture it was
        // built upon still exist.
        world.reset();
        ModuleUI::resetForTests();
        StateManager::destroy();
        WorldFixture::TearDown();
    }
    World& playing(int levelType) {
        World& w = makeWorld(levelType);
        w.initWithNoSave();
        w.setMode(LEVEL_PLAY);
        return w;
    }
    // Goes through world on each call, so after another playing() it gives the menu of the new
    // level; a reference kept from before would be stale.
    UIPauseMenu& menu() { return *world->m_pauseMenu; }
    // The record as the save file holds it (the live record and world stay as they are).
    static PlayerRecord saved() {
        // Built without loading and then loaded explicitly, so the values come from the file and
        // not from the live record.
        PlayerRecord r(PlayerRecord::NoLoad{});
        r.load();
        return r;
    }
    FastStoreUI& store() { return *world->m_pauseMenu->getFastStore(); }
    static void press(UIButton* b) {
        ASSERT_NE(b, nullptr);
        // Calls the button directly, so neither its position nor its visibility matters: a press
        // proves the action, not that a touch would reach it. A null button ends just this helper,
        // and the test goes on.
        b->onTouchUp(0, 0);
    }
    std::vector<unsigned> sounds() const {
        std::vector<unsigned> out;
        for (std::string const& op : player.ops) {
            const auto wav = op.find(".wav");
            if (op.rfind("playEffect", 0) != 0 || wav == std::string::npos) continue;
            const auto slash = op.rfind('/', wav);
            // For a path ending in /s200.wav, slash + 2 skips the slash and the s, and the length
            // wav - slash - 2 leaves 200.
            out.push_back(unsigned(std::stoul(op.substr(slash + 2, wav - slash - 2))));
        }
        return out;
    }

    RecordingAudioPlayer player;
    std::vector<std::pair<int, int>> requests;
};

TEST_F(PauseMenuTest, PausingShowsTheMenuOverTheStartPictureAndContinueResumes) {
    World& w = playing(0);
    ASSERT_NE(w.m_pauseMenu, nullptr);
    EXPECT_FALSE(menu().isShown());
    EXPECT_FALSE(menu().getContinueButton()->isVisible());
    w.onPauseBtnClick(nullptr);
    EXPECT_TRUE(menu().isShown());
    EXPECT_FALSE(w.m_active);
    EXPECT_TRUE(w.m_startPicture->isVisible());
    // The start picture doubles as the cover of the paused level: it lies at 3.1 while paused and
    // at 2.9 once play resumes.
    EXPECT_FLOAT_EQ(w.m_startPicture->getDepth(), 3.1f);
    EXPECT_FALSE(w.m_pauseButton->isVisible());
    EXPECT_TRUE(store().getBuyButton(0)->isVisible());
    press(menu().getContinueButton());
    EXPECT_FALSE(menu().isShown());
    EXPECT_TRUE(w.m_active);
    EXPECT_FALSE(w.m_startPicture->isVisible());
    EXPECT_FLOAT_EQ(w.m_startPicture->getDepth(), 2.9f);
    EXPECT_TRUE(w.m_pauseButton->isVisible());
}

TEST_F(PauseMenuTest, ButtonsStandSixtyApartFromTheTopAndVersusHasNoRestart) {
    // A half of the screen on one device uses the larger layout (its small-screen flag is
    // inverted).
    struct Case {
        int levelType;
        bool restart;
        const char* menuText;
        float top;
        const char* panel;
    } cases[] = {{0, true, "Save & Quit", 250, "UI/pause_iphone.png"},
                 {3, true, "Save & Quit", 250, "UI/pause_iphone.png"},
                 {5, false, "Quit VS", 250, "UI/pause_iphone.png"},
                 {6, false, "Quit VS", 270, "UI/pause_ipad.png"}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.levelType);
        playing(c.levelType);
        EXPECT_EQ(menu().getRestartButton() != nullptr, c.restart);
        EXPECT_EQ(menu().getMenuButton()->getText(), c.menuText);
        std::vector<float> ys;
        for (UIButton* b : {menu().getContinueButton(), menu().getRestartButton(), menu().getSkillRoomButton(),
                            menu().getMenuButton()})
            if (b) ys.push_back(b->getPlacement().center().y);
        std::vector<float> want;
        for (size_t i = 0; i < ys.size(); ++i) want.push_back(c.top - 60.0f * i);
        EXPECT_EQ(ys, want);
        EXPECT_EQ(menu().getPanel()->getTextureName(), c.panel);
    }
}

TEST_F(PauseMenuTest, RestartNeedsAnItemAndPlaysTheLevelAfreshWithoutItsSnapshot) {
    // With no item left the button wears the locked picture, and a press gives the refusal sound
    // without a state request or a loading dialog.
    record().m_restartItemNum = 0;
    playing(0);
    EXPECT_EQ(menu().getRestartButton()->getTextureName(), "UI/baseBtnLock.png");
    press(menu().getRestartButton());
    EXPECT_EQ(sounds(), (std::vector<unsigned>{1}));
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(ModuleUI::s_loadingUI, nullptr);

    struct Case {
        int levelType;
        const char* snapshot;
        int data;
    } cases[] = {{0, "curlv", 0}, {3, "edlv", 10}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.levelType);
        record().m_restartItemNum = 2;
        playing(c.levelType);
        EXPECT_EQ(menu().getRestartButton()->getTextureName(), "UI/baseBtn.png");
        // Stands in for an earlier snapshot, so that the restart can be seen to delete it; the
        // contents do not matter here.
        writeDoc(c.snapshot, {1, 2, 3});
        requests.clear();
        press(menu().getRestartButton());
        EXPECT_EQ(record().m_restartItemNum, 1);
        EXPECT_FALSE(docExists(c.snapshot));
        EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{2, c.data}}));
        EXPECT_NE(ModuleUI::s_loadingUI, nullptr);
        // The world keeps the record it was built with: end it (and its banners) before the record.
        EffectManager::getSingleton().clearEffects();
        world.reset();
        EXPECT_EQ(saved().m_restartItemNum, 1);
        // Removes the loading dialog, which would otherwise satisfy the s_loadingUI check of the
        // next turn.
        ModuleUI::resetForTests();
    }
}

TEST_F(PauseMenuTest, LeavingOnlineAsksFirstAndLeavingOnOneDeviceDoesNot) {
    playing(6);
    press(menu().getMenuButton());
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(host.count("showCustomMessageBox"), 0);

    requests.clear();
    playing(5);
    press(menu().getMenuButton());
    EXPECT_TRUE(requests.empty());
    ASSERT_EQ(host.count("showCustomMessageBox"), 1);
    EXPECT_EQ(host.last("showCustomMessageBox")->args[1].s, "It will end current VS Game! Are you sure?");
    // Answer 0 declines and closes the question, so the button has to be pressed again before
    // answer 1 can confirm.
    answerAlertViewBox(0);
    EXPECT_TRUE(requests.empty());
    press(menu().getMenuButton());
    answerAlertViewBox(1);
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST_F(PauseMenuTest, LeavingByTheMenuButtonsSavesTheLevelToResumeIt) {
    struct Case {
        int levelType;
        const char* snapshot;
    } cases[] = {{0, "curlv"}, {3, "edlv"}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.levelType);
        World& w = playing(c.levelType);
        w.m_foundNum = 37;
        requests.clear();
        press(menu().getMenuButton());
        EXPECT_TRUE(docExists(c.snapshot));
        EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{1, 0}}));
    }
    // Leaving also carries the found count over into the endless best score.
    EXPECT_EQ(record().m_endlessMaxScore, 37);

    // The end frame's menu button after a won level too.
    deleteUserDocFile("curlv");
    // The loop's snapshot has just been deleted, so the one found below must come from the end
    // frame's button.
    World& w = playing(0);
    w.setMode(LEVEL_WIN);
    EndFrame frame(false, scene.get(), window.get(), EndFrame::STORY_WON, 0, 0, 10, 30, 1);
    requests.clear();
    frame.onMenuBtnClick(frame.getMenuButton());
    EXPECT_TRUE(docExists("curlv"));
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST_F(PauseMenuTest, TwoHundredCoinsBuyAnEyeAndLeaveNothing) {
    // Exactly the price of an eye: having just enough has to be accepted.
    record().m_coin = 200;
    const int eyes = record().m_eyeItemNum;
    playing(0);
    press(store().getBuyButton(0));
    EXPECT_EQ(record().m_coin, 0);
    EXPECT_EQ(record().m_eyeItemNum, eyes + 1);
    EXPECT_EQ(sounds(), (std::vector<unsigned>{200}));
    // The playfield hears of the change and refreshes the store.
    EXPECT_EQ(store().getCoinLabel()->getText(), "0");
    EXPECT_EQ(store().getCountLabel(0)->getText(), std::to_string(eyes + 1));
    // The purchase is already in the save file, without the level being left.
    EXPECT_EQ(saved().m_coin, 0);
}

TEST_F(PauseMenuTest, With119CoinsEveryBuyIsRefusedAndOffersTheStore) {
    PlayerRecord& r = record();
    // One coin short of the cheapest price met here, the bomb at 120, so the four buttons are
    // refused alike.
    r.m_coin = 119;
    const int before[4] = {r.m_eyeItemNum, r.m_timeItemNum, r.m_cleanItemNum, r.m_bombItemNum};
    playing(0);
    for (int i = 0; i < FastStoreUI::kItems; ++i) press(store().getBuyButton(i));
    EXPECT_EQ(r.m_coin, 119);
    const int after[4] = {r.m_eyeItemNum, r.m_timeItemNum, r.m_cleanItemNum, r.m_bombItemNum};
    EXPECT_TRUE(std::equal(before, before + 4, after));
    EXPECT_EQ(sounds(), (std::vector<unsigned>{1, 1, 1, 1}));
    EXPECT_EQ(host.count("showCustomMessageBox"), 4);
    EXPECT_EQ(host.last("showCustomMessageBox")->args[1].s, "No Enough Coin,Do you want to get more coin?");
    EXPECT_EQ(host.count("startStoreView"), 0);
    // Four questions were asked and one answer is given: the store opens once, and not before the
    // answer.
    answerAlertViewBox(1);
    ASSERT_EQ(host.count("startStoreView"), 1);
    EXPECT_EQ(host.last("startStoreView")->args[0].i, 2);

    r.m_coin = 120;  // exactly a bomb
    press(store().getBuyButton(3));
    EXPECT_EQ(r.m_coin, 0);
    EXPECT_EQ(r.m_bombItemNum, before[3] + 1);
}

TEST_F(PauseMenuTest, ABuyInTwoPlayerPlayRaisesTheRecordAndThePlayersOwnCount) {
    playing(6);
    Stock stock;
    stock.counts[1][2] = 4;
    UIWindow window(Vector2(480, 320));
    // A store of its own for the player with index 1, outside the pause menu. The stock and the
    // window are declared before it and so outlive it.
    FastStoreUI half(Vector2(170, 20), &window, true, 1);
    half.setPlayerStock(&stock);
    half.updateItemNum(2);
    // With a stock set, the label shows that player's count and not the number in the record.
    EXPECT_EQ(half.getCountLabel(2)->getText(), "4");
    record().m_coin = 150;
    const int clean = record().m_cleanItemNum;
    press(half.getBuyButton(2));
    EXPECT_EQ(record().m_cleanItemNum, clean + 1);
    // The purchase is counted twice, in the record and in the stock of the buying player; the
    // other player's stock stays at 0.
    EXPECT_EQ(stock.counts[1][2], 5);
    EXPECT_EQ(stock.counts[0][2], 0);
    half.updateItemNum(2);
    EXPECT_EQ(half.getCountLabel(2)->getText(), "5");
}

}  // namespace
