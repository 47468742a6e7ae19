// Two players on one device: the match data, the item stocks, the race and its ending
// rules, the result frames with the match score over rematches, the screen's touch split and
// its two turned halves, and a throw from one half landing on the other.
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/RecordingAudioPlayer.h"
#include "engine/ui/UILabel.h"
#include "game/data/CharacterInfo.h"
#include "game/effects/BossSkillEffect.h"
#include "game/states/StateDoublePlay.h"
#include "game/states/StateManager.h"
#include "game/ui/FastStoreUI.h"
#include "game/ui/ModuleUI.h"
#include "game/ui/PlayerNameFrame.h"
#include "game/ui/UIPauseMenu.h"
#include "game/ui/VSOneDeviceEndFrame.h"
#include "game/world/DoublePlayInfo.h"
#include "game/world/DoublePlayWorld.h"
#include "game/world/UISkillButton.h"
#include "tests/engine/EngineTestSupport.h"
#include "tests/game/world/WorldTestSupport.h"
#include "tests/support/NoteStates.h"

using namespace Zem;

namespace {

const float kStep = 1.0f / 30;

// The shared-device screen for state 8, a noting screen for every other id.
class DoubleFactory : public IStateFactory {
public:
    IState* createStateById(int id, void*) override {
        if (id == 8) return new StateDoublePlay;
        return new ZemTest::NoteState;
    }
};

class DoublePlayTest : public ZemTest::EngineGLFixture, public ZemTest::WorldEnv {
protected:
    void SetUp() override {
        EngineGLFixture::SetUp();
        WorldEnv::setUp();
        CacheSystem::init(16777216);
        services().audio = &player;
        for (unsigned id : {0u, 1u, 150u, 151u, 152u, 153u, 405u})
            AudioEngine::getSingleton().loadSound(createStringFromFormat("s%u.wav", id), id);
        for (int id = 1; id <= 22; ++id) {
            CharacterInfo c;
            c.m_id = id;
            c.m_name = createStringFromFormat("C%d", id);
            CharacterInfo::add(c);
        }
        tenSets();
        ModuleUI::createWindow(phoneSize);
        StateManager::create(new DoubleFactory);
        ZemTest::enteredStates().clear();
        DoublePlayInfo::resetForTests();
        PlayerRecord& r = record();
        r.m_isNew = 0;
        r.m_eyeItemNum = 5;
        r.m_timeItemNum = 3;
        r.m_cleanItemNum = 2;
        r.m_bombItemNum = 4;
    }
    void TearDown() override {
        StateManager::destroy();
        ModuleUI::resetForTests();
        DoublePlayInfo::resetForTests();
        CharacterInfo::m_dataMap.clear();
        WorldEnv::tearDown();
        EngineGLFixture::TearDown();
    }

    // Opens the screen; with `playing` waits out the count-down of both halves.
    StateDoublePlay& open(bool playing = true) {
        StateManager::getSingleton().newSetState(8, nullptr, false, true);
        frames(1);
        auto* s = dynamic_cast<StateDoublePlay*>(StateManager::getSingleton().currentState());
        EXPECT_NE(s, nullptr);
        if (playing) waitForPlay();
        return *s;
    }
    void waitForPlay() {
        for (int i = 0; i < 200 && (half(0).m_mode != LEVEL_PLAY || half(1).m_mode != LEVEL_PLAY); ++i) frames(1);
        ASSERT_EQ(half(0).m_mode, LEVEL_PLAY);
        ASSERT_EQ(half(1).m_mode, LEVEL_PLAY);
    }
    StateDoublePlay* screen() const {
        return dynamic_cast<StateDoublePlay*>(StateManager::getSingleton().currentState());
    }
    static DoublePlayWorld& half(int i) { return *DoublePlayWorld::s_world[i]; }
    static DoublePlayInfo& match() { return *DoublePlayInfo::getInstance(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) StateManager::getSingleton().update(kStep);
    }
    // The screen point showing a point of a half's own view (the inverse of the touch split).
    static Vector2 screenPoint(int h, Vector2 const& local) {
        const float W = phoneSize.x, H = phoneSize.y;
        if (h == 0) return Vector2(local.y / 1.5f, H - local.x / 1.5f);
        return Vector2(W - local.y / 1.5f, local.x / 1.5f);
    }
    void tapHalf(int h, Vector2 const& local) {
        const Vector2 p = screenPoint(h, local);
        StateManager::getSingleton().onTouchDown(int(std::lround(p.x)), int(std::lround(p.y)));
        StateManager::getSingleton().onTouchUp(int(std::lround(p.x)), int(std::lround(p.y)));
    }
    void tapButton(int h, UIButton const* b) {
        ASSERT_NE(b, nullptr);
        tapHalf(h, b->getPlacement().center());
    }
    // Player h completes the last objective of the game through the rules.
    static void finish(int h) {
        DoublePlayWorld& w = half(h);
        int slot = 0;
        while (slot < World::OBJECTIVE_SLOTS && w.m_objectives[slot].count < 1) ++slot;
        ASSERT_LT(slot, World::OBJECTIVE_SLOTS);
        w.m_objectives[slot].count = 1;
        PicObject* target = nullptr;
        for (PicObject* o : w.m_objs)
            if (w._isRightObject(o) && !target) target = o;
        ASSERT_NE(target, nullptr);
        w.m_stage = w.m_maxStage - 1;
        ASSERT_TRUE(w._cmpObjWithGoal(target));
        w.removeObj(target);
    }
    int plays(unsigned id) const {
        const std::string file = createStringFromFormat("/s%u.wav ", id);
        int n = 0;
        for (std::string const& op : player.ops) n += op.rfind("playEffect ", 0) == 0 && op.find(file) != std::string::npos;
        return n;
    }

    RecordingAudioPlayer player;
};

TEST_F(DoublePlayTest, TheTwoCharactersAlwaysDifferAndTakeTheirCatalogueNames) {
    for (long seed = 1; seed <= 300; ++seed) {
        srand48(seed);
        DoublePlayInfo::resetForTests();
        DoublePlayInfo& m = match();
        ASSERT_GE(m.m_iconIds[0], 1);
        ASSERT_LE(m.m_iconIds[0], 22);
        ASSERT_GE(m.m_iconIds[1], 1);
        ASSERT_LE(m.m_iconIds[1], 22);
        ASSERT_NE(m.m_iconIds[0], m.m_iconIds[1]) << seed;
        ASSERT_EQ(m.m_names[1], createStringFromFormat("C%d", m.m_iconIds[1]));
    }
}

TEST_F(DoublePlayTest, EachPlayerGetsHalfTheOwnersItemsAndEveryUseTakesOneOfTheOwnersToo) {
    record().m_eyeItemNum = 5;
    StateDoublePlay& s = open();
    (void)s;
    // 5 eye, 3 time, 2 clean, 4 bomb: 2, 1, 1 and 2 each.
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(match().stock(DoublePlayInfo::EYE, p), 2);
        EXPECT_EQ(match().stock(DoublePlayInfo::TIME, p), 1);
        EXPECT_EQ(match().stock(DoublePlayInfo::CLEAN, p), 1);
        EXPECT_EQ(match().stock(DoublePlayInfo::BOMB, p), 2);
        EXPECT_EQ(half(p).m_skillButtons[0]->getCount(), 2);
        EXPECT_EQ(half(p).m_skillButtons[1]->getCount(), 1);
        EXPECT_EQ(half(p).throwButton()->getCount(), 2);
        EXPECT_EQ(half(p).m_pauseMenu->getFastStore()->getCountLabel(0)->getText(), "2");
    }

    // Player 0 uses both eyes: the owner's record loses two, player 1 keeps its own.
    half(0).onEyeSkillBtnClick(nullptr);
    half(0).onEyeSkillBtnClick(nullptr);
    EXPECT_EQ(match().stock(DoublePlayInfo::EYE, 0), 0);
    EXPECT_EQ(record().m_eyeItemNum, 3);
    EXPECT_EQ(plays(150), 2);
    EXPECT_EQ(half(0).m_skillButtons[0]->getCount(), 0);
    EXPECT_EQ(half(1).m_skillButtons[0]->getCount(), 2);
    // A third press of the empty button runs the fail action: the pause menu, nothing used.
    tapButton(0, half(0).m_skillButtons[0]);
    EXPECT_FALSE(half(0).m_active);
    EXPECT_TRUE(half(0).m_pauseMenu->isShown());
    EXPECT_TRUE(half(1).m_active);
    EXPECT_EQ(record().m_eyeItemNum, 3);
    // A stock that is already 0 stays 0 and leaves the owner's items alone.
    half(0).onEyeSkillBtnClick(nullptr);
    EXPECT_EQ(match().stock(DoublePlayInfo::EYE, 0), 0);
    EXPECT_EQ(record().m_eyeItemNum, 3);

    // The owner has no time item left although player 1's stock shows one: the stock drops
    // to 0 and nothing happens.
    record().m_timeItemNum = 0;
    const float clock = half(1).m_timeLeft;
    half(1).onAddTimeSkillBtnClick(nullptr);
    EXPECT_EQ(match().stock(DoublePlayInfo::TIME, 1), 0);
    EXPECT_EQ(half(1).m_skillButtons[1]->getCount(), 0);
    EXPECT_FLOAT_EQ(half(1).m_timeLeft, clock);
    EXPECT_EQ(plays(151), 0);

    // The brush on a clean half clicks and keeps the stock.
    half(1).onClearDirtSkillBtnClick(nullptr);
    EXPECT_EQ(match().stock(DoublePlayInfo::CLEAN, 1), 1);
    EXPECT_EQ(record().m_cleanItemNum, 2);
    EXPECT_EQ(plays(152), 0);
    EXPECT_EQ(plays(1), 2);  // the empty eye button's click and the brush

    // Buying in player 1's quick store adds to player 1's stock and the owner's record.
    record().m_coin = 1000;
    FastStoreUI* store = half(1).m_pauseMenu->getFastStore();
    store->onBuyBtnClick(store->getBuyButton(1));
    EXPECT_EQ(match().stock(DoublePlayInfo::TIME, 1), 1);
    EXPECT_EQ(match().stock(DoublePlayInfo::TIME, 0), 1);
    EXPECT_EQ(record().m_timeItemNum, 1);
    EXPECT_EQ(half(1).m_skillButtons[1]->getCount(), 1);
    EXPECT_EQ(half(0).m_skillButtons[1]->getCount(), 1);
}

TEST_F(DoublePlayTest, EndingRules) {
    struct Case {
        const char* name;
        int finisher;      // -1: player 0's clock runs out
        float rivalClock;  // player 1's clock when player 0's runs out
        LevelMode modes[2];
        int scores[2];
    } const cases[] = {
        {"player 0 completes its objectives first", 0, 0, {LEVEL_WIN, LEVEL_LOSE}, {1, 0}},
        {"player 1 completes its objectives first", 1, 0, {LEVEL_LOSE, LEVEL_WIN}, {0, 1}},
        {"player 0's clock runs out, player 1 has 5 s", -1, 5.0f, {LEVEL_LOSE, LEVEL_WIN}, {0, 1}},
        {"player 0's clock runs out, player 1 has 1.5 s", -1, 1.5f, {LEVEL_LOSE, LEVEL_WIN}, {0, 1}},
        {"player 0's clock runs out, player 1 has exactly 1 s", -1, 1.0f, {LEVEL_LOSE, LEVEL_LOSE}, {0, 0}},
        {"player 0's clock runs out, player 1 has 0.5 s", -1, 0.5f, {LEVEL_LOSE, LEVEL_LOSE}, {0, 0}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        DoublePlayInfo::resetForTests();
        open();
        player.ops.clear();
        if (c.finisher >= 0) {
            finish(c.finisher);
        } else {
            half(0).m_timeLeft = 0.01f;
            half(1).m_timeLeft = c.rivalClock;
            frames(1);
        }
        for (int p = 0; p < 2; ++p) {
            EXPECT_EQ(half(p).m_mode, c.modes[p]) << p;
            EXPECT_EQ(match().m_scores[p], c.scores[p]) << p;
            ASSERT_NE(half(p).endFrame(), nullptr);
            EXPECT_EQ(half(p).endFrame()->isWon(), c.modes[p] == LEVEL_WIN);
            EXPECT_EQ(half(p).endFrame()->getPanel()->getTextureName(),
                      c.modes[p] == LEVEL_WIN ? "localeRes/en/VSOneWin.png" : "localeRes/en/VSOneLose.png");
            // The half's own player is shown on the left.
            EXPECT_EQ(half(p).endFrame()->getNameFrame(0)->getFace()->getTextureName(),
                      PlayerRecord::getIconFileName(match().m_iconIds[p]));
            EXPECT_EQ(half(p).endFrame()->getScoreLabel(0)->getText(), std::to_string(c.scores[p]));
            EXPECT_EQ(half(p).endFrame()->getScoreLabel(1)->getText(), std::to_string(c.scores[1 - p]));
            EXPECT_TRUE(half(p).m_darkFrame->isVisible());
        }
        EXPECT_EQ(plays(405), 2);
        // The game stays decided: later frames change nothing.
        frames(30);
        EXPECT_EQ(half(0).m_mode, c.modes[0]);
        EXPECT_EQ(match().m_scores[0] + match().m_scores[1], c.scores[0] + c.scores[1]);
        StateManager::getSingleton().newSetState(1, nullptr, false, true);
        frames(1);
    }
}

TEST_F(DoublePlayTest, TheMatchScoreLastsOverRematchesUntilThePlayersQuit) {
    open();
    const int icons[2] = {match().m_iconIds[0], match().m_iconIds[1]};
    finish(0);
    EXPECT_EQ(match().m_scores[0], 1);
    // Player 1 asks for the rematch from its own half's frame.
    tapButton(1, half(1).endFrame()->getRematchButton());
    frames(1);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(half(0).m_mode, LEVEL_BEGIN);
    EXPECT_EQ(match().m_iconIds[0], icons[0]);
    EXPECT_EQ(match().m_iconIds[1], icons[1]);
    EXPECT_EQ(match().m_scores[0], 1);
    EXPECT_FALSE(match().m_leave);
    waitForPlay();
    finish(1);
    EXPECT_EQ(match().m_scores[0], 1);
    EXPECT_EQ(match().m_scores[1], 1);
    EXPECT_EQ(half(0).endFrame()->getScoreLabel(0)->getText(), "1");
    EXPECT_EQ(half(0).endFrame()->getScoreLabel(1)->getText(), "1");

    // Quit from player 0's frame: the start menu; the next match starts afresh.
    tapButton(0, half(0).endFrame()->getQuitButton());
    frames(1);
    EXPECT_EQ(ZemTest::enteredStates().back(), "1:0");
    EXPECT_TRUE(match().m_leave);
    srand48(99);
    open();
    EXPECT_EQ(match().m_scores[0], 0);
    EXPECT_EQ(match().m_scores[1], 0);
    EXPECT_EQ(match().stock(DoublePlayInfo::EYE, 0), 2);
}

TEST_F(DoublePlayTest, LeavingByThePauseMenuAfterARematchEndsTheMatchToo) {
    open();
    finish(0);
    tapButton(0, half(0).endFrame()->getRematchButton());
    frames(1);
    waitForPlay();
    ASSERT_EQ(match().m_scores[0], 1);
    // Player 1 pauses and leaves by "Quit VS" in the middle of the rematch.
    tapButton(1, half(1).m_pauseButton);
    ASSERT_TRUE(half(1).m_pauseMenu->isShown());
    tapButton(1, half(1).m_pauseMenu->getMenuButton());
    frames(1);
    EXPECT_EQ(ZemTest::enteredStates().back(), "1:0");
    EXPECT_TRUE(match().m_leave);
    open();
    EXPECT_EQ(match().m_scores[0], 0);
}

TEST_F(DoublePlayTest, TouchesSplitAtTheMiddleAndScaleByOneAndAHalfIntoEachHalf) {
    StateDoublePlay& s = open();
    struct Case {
        int x, y, half, lx, ly;
    } const cases[] = {
        {240, 160, 0, 240, 360},  // the middle belongs to the left half
        {241, 160, 1, 240, 358},
        {0, 320, 0, 0, 0},      {480, 0, 1, 0, 0},      {0, 0, 0, 480, 0},
        {100, 21, 0, 448, 150}, {401, 300, 1, 450, 118},
    };
    for (Case const& c : cases) {
        int lx = -1, ly = -1;
        EXPECT_EQ(s.getPosWorldIndex(c.x, c.y, lx, ly), c.half) << c.x << "," << c.y;
        EXPECT_EQ(lx, c.lx) << c.x << "," << c.y;
        EXPECT_EQ(ly, c.ly) << c.x << "," << c.y;
    }
    // On a wide screen the halves meet at 284, the strip's middle.
    phoneSize = Vector2(568, 320);
    int lx = 0, ly = 0;
    EXPECT_EQ(s.getPosWorldIndex(284, 100, lx, ly), 0);
    EXPECT_EQ(s.getPosWorldIndex(285, 100, lx, ly), 1);
    EXPECT_EQ(lx, 150);
    EXPECT_EQ(ly, 424);
    phoneSize = Vector2(480, 320);

    // A tap reaches only its own half: player 1's pause button pauses player 1.
    tapButton(1, half(1).m_pauseButton);
    EXPECT_FALSE(half(1).m_active);
    EXPECT_TRUE(half(0).m_active);
    // Both halves keep playing: the paused clock runs on.
    const float clock = half(1).m_timeLeft;
    frames(30);
    EXPECT_LT(half(1).m_timeLeft, clock - 0.4f);

    // A tap lands on the point of the field drawn under it: an upright picture over scene
    // y 0 ... 60 of half 0 is hit 3 units below its top edge (in the half's view the field
    // starts 50 units up, its scene's anchor, not the play screen's 40).
    DoublePlayWorld& w = half(0);
    w._clearObjs();
    PicInfo* pic = PicInfoManager::getSingleton().allPics[5];
    ASSERT_TRUE(w.putBox(0, 2, 2, Vector2(30, 30), Vector2(60, 60), 0, false, pic->index));
    w.setObjective(0, *pic->tags.begin(), 1);
    tapHalf(0, Vector2(30, 57) - w.m_scene->getCamera().getOrigin());
    EXPECT_EQ(w.m_foundNum, 1);
    EXPECT_EQ(w.m_wrongTaps, 0);
    EXPECT_EQ(half(1).m_foundNum, 0);
    EXPECT_EQ(half(1).m_wrongTaps, 0);
}

TEST_F(DoublePlayTest, EachHalfDragsItsOwnFieldAndSpringsBack) {
    StateDoublePlay& s = open();
    // Player 1 drags its view to the right along its own x axis (the screen's y upwards).
    auto drag = [&](int h, float fromX, float toX, float y) {
        const Vector2 a = screenPoint(h, Vector2(fromX, y)), b = screenPoint(h, Vector2(toX, y));
        StateManager& m = StateManager::getSingleton();
        m.onTouchDown(int(a.x), int(a.y));
        for (int i = 1; i <= 10; ++i) {
            const Vector2 p = a + (b - a) * (i / 10.0f);
            m.onTouchMove(int(p.x), int(p.y));
        }
        EXPECT_TRUE(s.isDragging(h));
        m.onTouchUp(int(b.x), int(b.y));
    };
    drag(1, 400, 100, 150);
    EXPECT_NEAR(s.getScene(1)->getCamera().getPosition().x, 300, 2);
    EXPECT_EQ(s.getScene(0)->getCamera().getPosition().x, 0);
    EXPECT_EQ(half(1).m_wrongTaps, 0);  // a drag is no tap
    // Past the left edge the view moves at half speed and springs back once let go.
    drag(0, 100, 300, 150);
    const float c = s.getScene(0)->getCamera().getPosition().x;
    EXPECT_LT(c, -90);
    EXPECT_GT(c, -110);
    frames(60);
    EXPECT_EQ(s.getScene(0)->getCamera().getPosition().x, 0);
    EXPECT_NEAR(s.getScene(1)->getCamera().getPosition().x, 300, 2);
}

TEST_F(DoublePlayTest, AThrowFromOneHalfLandsAsDirtOnTheOther) {
    open();
    tapButton(0, half(0).throwButton());
    EXPECT_EQ(match().stock(DoublePlayInfo::BOMB, 0), 1);
    EXPECT_EQ(record().m_bombItemNum, 3);
    EXPECT_EQ(half(0).bombsUsed(), 1);
    EXPECT_EQ(plays(153), 2);  // the throw and the head coming in
    ASSERT_NE(BossSkillEffect::instance[1], nullptr);
    EXPECT_EQ(BossSkillEffect::instance[0], nullptr);
    EXPECT_TRUE(half(1).rivalFace()->isVisible());
    EXPECT_TRUE(half(1).rivalFace()->isMirror());
    // A second throw while the head is still on the other half uses the item and throws nothing.
    half(0).onThrowDirtBtnClick(nullptr);
    EXPECT_EQ(match().stock(DoublePlayInfo::BOMB, 0), 0);
    EXPECT_EQ(half(0).bombsUsed(), 2);
    int n = 0;
    while (half(1).m_dirts.empty() && n < 600) frames(1), ++n;
    EXPECT_FALSE(half(1).m_dirts.empty());
    EXPECT_TRUE(half(0).m_dirts.empty());
    n = 0;
    while (BossSkillEffect::instance[1] && n < 300) frames(1), ++n;
    EXPECT_EQ(BossSkillEffect::instance[1], nullptr);
    EXPECT_FALSE(half(1).rivalFace()->isVisible());  // kept for the next throw
    // Player 1's brush wipes it away and uses one of its own.
    half(1).onClearDirtSkillBtnClick(nullptr);
    EXPECT_TRUE(half(1).m_dirts.empty());
    EXPECT_EQ(match().stock(DoublePlayInfo::CLEAN, 1), 0);
    EXPECT_EQ(match().stock(DoublePlayInfo::CLEAN, 0), 1);
}

TEST_F(DoublePlayTest, TheHalvesAreDrawnTurnedTowardsTheirPlayers) {
    // Set 2 red, set 3 green: half 0 draws only red pictures, half 1 only green ones.
    ZemTest::Picture red(16, 16), green(16, 16);
    red.fill(255, 0, 0);
    green.fill(0, 255, 0);
    ZemTest::writePng(asset("set2.png"), red);
    ZemTest::writePng(asset("set3.png"), green);
    PicInfoManager::destroy();
    catalogue({{2, "r", 64, 64, {"red"}, {}, 0}, {3, "g", 64, 64, {"green"}, {}, 0}});
    StateDoublePlay& s = open(false);
    for (int h = 0; h < 2; ++h) {
        DoublePlayWorld& w = half(h);
        w._clearObjs();
        PicInfo* pic = PicInfoManager::getSingleton().allPics[h == 0 ? 5 : 6];
        // One picture two cells square at the field's bottom-left corner, upright.
        ASSERT_TRUE(w.putBox(0, 2, 2, Vector2(30, 30), Vector2(60, 60), 0, false, pic->index));
    }
    clear(0, 0, 0);
    s.render();
    saveShot("double-play-halves");
    // Scene (30, 30) is (30, 80) in each half's view: drawn at (53, 300) on the left, turned a
    // quarter clockwise, and at (427, 20) on the right, turned a quarter the other way.
    EXPECT_TRUE(ZemTest::near(at(53, 300), {255, 0, 0}));
    EXPECT_TRUE(ZemTest::near(at(427, 20), {0, 255, 0}));
    // The picture is 40 units square on screen: 18 units from its centre is inside, 22 outside.
    EXPECT_TRUE(ZemTest::near(at(53 + 18, 300), {255, 0, 0}));
    EXPECT_FALSE(ZemTest::near(at(53 + 22, 300), {255, 0, 0}));
    EXPECT_TRUE(ZemTest::near(at(427, 20 + 18), {0, 255, 0}));
    // Unturned, the red picture would sit at (30, 80).
    EXPECT_FALSE(ZemTest::near(at(30, 80), {255, 0, 0}));
}

}  // namespace
