// The story world: the pre-start screen, the attacks of bosses and of endless play, the
// stars, the mission checks in their order, the end of a level (talk, missions, end frame)
// and a world that goes away in the middle of a find.
#include <algorithm>
#include <memory>

#include "game/data/LevelTalkInfo.h"
#include "game/effects/BossSkillEffect.h"
#include "game/states/StateManager.h"
#include "game/ui/EndFrame.h"
#include "game/ui/MissionUI.h"
#include "game/ui/ModuleUI.h"
#include "game/ui/PlayerNameFrame.h"
#include "game/ui/TalkFrame.h"
#include "game/ui/TutorialUI.h"
#include "game/world/SingleStoryPlayWorld.h"
#include "tests/game/effects/WorldEffectTestSupport.h"
#include "tests/game/ui/DialogTestSupport.h"

using namespace Zem;

namespace {

// Worlds 1 ... 14, boss 8 + world, two stages each: a treasure level, then a boss level.
std::string levelFile() {
    std::string out;
    for (int w = 1; w <= 14; ++w) out += createStringFromFormat("%d %d Snow 0 0 0 10 0 1 20 0 2 -1 0 ", w, 8 + w);
    return out + "0";
}

class StoryWorldTest : public ZemTest::WorldEffectsFixture {
protected:
    void SetUp() override {
        WorldEffectsFixture::SetUp();
        StateManager::create(new ZemTest::RecordingFactory(&requests));
        LevelInfoManager::create()->parse(levelFile());
        CharacterInfo::add(CharacterInfo{11, "Frosty", "", "", ""});
        PlayerRecord& r = record();
        r.m_isNew = 0;
        r.m_tutorialDone = 1;
        r.m_curWorld = 3;
        r.m_curStage = 1;
        r.m_iconId = 5;
        r.m_name = "Robin";
    }
    void TearDown() override {
        // The world first: an end frame still counting grants the rest (and may queue the
        // level-up dialog) as it goes.
        effects().clearEffects();
        world.reset();
        ModuleUI::resetForTests();
        LevelTalkInfoManager::destroy();
        StateManager::destroy();
        WorldEffectsFixture::TearDown();
    }
    // A story world on a fresh scene, placed and at its pre-start screen.
    SingleStoryPlayWorld& story(int type, float width = 960) {
        effects().clearEffects();
        world.reset();
        window.reset();
        scene = std::make_unique<SceneManager>("MainScene", Vector2(0, 0), phoneSize, worldPos);
        window = std::make_unique<UIWindow>(&scene->getCamera());
        auto* w = new SingleStoryPlayWorld(scene.get(), window.get(), width, 240, 20, 0.2f, type, record().m_curWorld);
        world.reset(w);
        w->initWithNoSave();
        return *w;
    }
    // Past the pre-start screen and the count-down.
    SingleStoryPlayWorld& playing(int type, float width = 960) {
        SingleStoryPlayWorld& w = story(type, width);
        w.onTouchDown(Vector2(10, 10));
        for (int i = 0; i < 140 && w.m_mode == LEVEL_BEGIN; ++i) frame(w);
        EXPECT_EQ(w.m_mode, LEVEL_PLAY);
        return w;
    }
    // One frame as the play screen runs it: the world, then the effects.
    void frame(World& w) {
        w.update(ZemTest::kStep);
        effects().update(ZemTest::kStep);
    }
    PicInfo* pic(std::string const& tag) {
        for (PicInfo* p : PicInfoManager::getSingleton().allPics)
            if (std::find(p->tags.begin(), p->tags.end(), tag) != p->tags.end()) return p;
        return nullptr;
    }
    // The field emptied and three pictures of set 2 laid out, the last objective open.
    PicObject* lastFind(World& w) {
        w._clearObjs();
        for (int cell : {0, 2, 4}) EXPECT_TRUE(w.tryPutBox(cell, 2, 2, pic("s2")));
        for (int i = 0; i < 3; ++i) w.setObjective(i, "", -1);
        w.m_stage = w.m_maxStage - 1;
        w.setObjective(0, "s2", 1);
        return w.m_cells[0];
    }
    void tapObj(World& w, PicObject* o) {
        w.onTouchDown(o->getCenter());
        w.onTouchUp(o->getCenter(), false);
    }
    bool holds(int type) { return MissionManager::getSingleton().getMissionByType(type) != nullptr; }

    std::vector<std::pair<int, int>> requests;
};

TEST_F(StoryWorldTest, StarsFollowTheSecondsPerFindAndTheWrongTaps) {
    struct Case {
        int found, wrong;
        float seconds;
        int stars;
    } const cases[] = {
        {10, 0, 40, 3},   // x = 4
        {5, 3, 100, 1},   // x = 35
        {0, 0, 10, 1},    // nothing found
        {2, 1, 20, 3},    // x = 15
        {2, 1, 21, 2},
        {1, 4, 10, 2},    // x = 30
        {1, 4, 10.5f, 1},
    };
    SingleStoryPlayWorld& w = story(0);
    for (Case const& c : cases) {
        w.m_foundNum = c.found, w.m_wrongTaps = c.wrong, w.m_playTime = c.seconds;
        EXPECT_EQ(w.computeStarNum(), c.stars) << c.found << " " << c.wrong << " " << c.seconds;
    }
}

TEST_F(StoryWorldTest, AttacksComeAtTheirIntervalsByLevelKind) {
    record().m_bossSkillIntervalFactor = 0.5f;
    struct Case {
        int type, world;
        float playTime, lo, hi;
    } const cases[] = {
        {2, 3, 0, 17, 37},    // uniform [17, 37)
        {2, 12, 0, 12, 32},   // worlds past 8 count as 8
        {3, 1, 0, 120, 120},  // 240 s x the factor
        {3, 1, 1800, 105, 105},
        {3, 1, 20000, 10, 10},  // never below 20 s x the factor
        {0, 3, 0, 20, 20},
        {1, 3, 0, 20, 20},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " world " << c.world << " at " << c.playTime);
        record().m_curWorld = c.world;
        SingleStoryPlayWorld& w = story(c.type);
        // The first attack: half an interval for a boss, a full one in endless play.
        const float first = w.getNextSkillTimeSet();
        if (c.type == 2) {
            EXPECT_GE(first, c.lo / 2);
            EXPECT_LT(first, c.hi / 2);
        } else if (c.type == 3) {
            EXPECT_FLOAT_EQ(first, 120);
        }
        w.m_playTime = c.playTime;
        for (int i = 0; i < 40; ++i) {
            const float t = w.getNextSkillTime();
            EXPECT_GE(t, c.lo);
            if (c.lo == c.hi) {
                EXPECT_FLOAT_EQ(t, c.lo);
            } else {
                EXPECT_LT(t, c.hi);
            }
        }
        EXPECT_EQ(w.hasAttacks(), c.type == 2 || c.type == 3);
        EXPECT_EQ(w.getAttackerFace() != nullptr, w.hasAttacks());
    }
}

TEST_F(StoryWorldTest, ThePreStartScreenWaitsAndAnyTouchStartsLikeEnter) {
    for (bool byButton : {false, true}) {
        SCOPED_TRACE(byButton ? "Enter" : "a touch");
        SingleStoryPlayWorld& w = story(0);
        EXPECT_EQ(w.m_mode, LEVEL_BEGIN);
        EXPECT_TRUE(w.getPlayerNameFrame()->getFace()->isVisible());
        EXPECT_EQ(w.getPlayerNameFrame()->getFace()->getTextureName(), "boss/5.png");
        EXPECT_EQ(w.getPlayerNameFrame()->getNameLabel()->getText(), "Robin");
        EXPECT_TRUE(ZemTest::closeTo(w.getPlayerNameFrame()->getFace()->getPlacement().center(), Vector2(42, 240)));
        EXPECT_EQ(w.getBossNameFrame(), nullptr);
        EXPECT_TRUE(w.getEnterButton()->isVisible());
        EXPECT_TRUE(w.getReturnButton()->isVisible());
        EXPECT_TRUE(ZemTest::closeTo(w.getEnterButton()->getPlacement().center(), Vector2(480 - 30 - 30, 50)));
        // Ten seconds on the pre-start screen: the count-down has not begun.
        for (int i = 0; i < 300; ++i) frame(w);
        EXPECT_EQ(w.m_mode, LEVEL_BEGIN);
        EXPECT_EQ(w.m_countStep, 0);
        if (byButton)
            w.onStartEnterBtnClick(w.getEnterButton());
        else
            EXPECT_TRUE(w.onTouchDown(Vector2(300, 100)));
        EXPECT_TRUE(w.isStarted());
        EXPECT_FALSE(w.getEnterButton()->isVisible());
        EXPECT_FALSE(w.getReturnButton()->isVisible());
        // A second touch is the playfield's (outside play it keeps it and judges nothing).
        EXPECT_TRUE(w.onTouchDown(Vector2(300, 100)));
        w.onTouchUp(Vector2(300, 100), false);
        EXPECT_EQ(w.m_wrongTaps + w.m_foundNum, 0);
        int frames = 0;
        while (w.m_mode == LEVEL_BEGIN && frames < 200) frame(w), ++frames;
        EXPECT_NEAR(frames, 135, 3);  // three steps of 1.5 s
        EXPECT_EQ(w.m_mode, LEVEL_PLAY);
        EXPECT_FALSE(w.getPlayerNameFrame()->getFace()->isVisible());
    }
}

TEST_F(StoryWorldTest, TheMenuButtonOfThePreStartScreenSavesAndLeaves) {
    std::filesystem::remove(docFile("player.rd"));
    SingleStoryPlayWorld& w = story(0);
    sounds();
    w.onStartMenuBtnClick(w.getReturnButton());
    EXPECT_TRUE(docExists("player.rd"));
    EXPECT_EQ(sounds(), std::vector<int>{0});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, 1);
}

TEST_F(StoryWorldTest, ABossShowsItsNameAndThrowsOneAttackAtATime) {
    record().m_curWorld = 3;
    SingleStoryPlayWorld& boss = story(2);
    ASSERT_NE(boss.getBossNameFrame(), nullptr);
    EXPECT_TRUE(boss.getBossNameFrame()->getFace()->isVisible());
    EXPECT_EQ(boss.getBossNameFrame()->getFace()->getTextureName(), "boss/11.png");
    EXPECT_EQ(boss.getBossNameFrame()->getNameLabel()->getText(), "Frosty");
    EXPECT_TRUE(ZemTest::closeTo(boss.getBossNameFrame()->getFace()->getPlacement().center(), Vector2(480 - 42, 240)));
    EXPECT_FALSE(boss.getAttackerFace()->isVisible());
    EXPECT_TRUE(boss.getAttackerFace()->isMirror());

    SingleStoryPlayWorld& w = playing(2);
    const float due = w.getNextSkillTimeSet();
    int frames = 0;
    while (!BossSkillEffect::instance[0] && frames < 30 * 40) frame(w), ++frames;
    ASSERT_NE(BossSkillEffect::instance[0], nullptr);
    // Attack time counts the update step; the clock runs at half of it.
    EXPECT_NEAR(frames * ZemTest::kStep, due, ZemTest::kStep * 1.01f);
    EXPECT_TRUE(w.getAttackerFace()->isVisible());
    EXPECT_FLOAT_EQ(w.getSkillTime(), 0);
    EXPECT_FALSE(w.castSkill(DIRT_BOMB));  // a face is on the screen
    // A refused attack is tried again on every update: one due while the face is up waits.
    w.m_skillTime = 1000;
    frame(w);
    EXPECT_GT(w.getSkillTime(), 1000);
    while (BossSkillEffect::instance[0] && frames < 30 * 80) frame(w), ++frames;
    EXPECT_EQ(BossSkillEffect::instance[0], nullptr);
    frame(w);
    EXPECT_NE(BossSkillEffect::instance[0], nullptr);  // the waiting attack, at once
    EXPECT_FLOAT_EQ(w.getSkillTime(), 0);
}

TEST_F(StoryWorldTest, MissionsAreCheckedInTheirOrder) {
    struct Case {
        const char* what;
        int type;
        std::vector<Mission> held;
        int wrong, found, coins, boxes;
        float seconds;
        std::vector<int> finished;  // held types that are gone afterwards
        bool achievement;
    };
    const Case cases[] = {
        {"sharp eye, then no error waits", 0, {Mission(2, 40), Mission(6, 0)}, 0, 5, 0, 0, 40, {2}, true},
        {"sharp eye missed by a second", 0, {Mission(2, 40), Mission(6, 0)}, 0, 5, 0, 0, 41, {6}, true},
        {"a wrong tap: no error-free win", 0, {Mission(6, 0), Mission(3, 5)}, 1, 5, 7, 0, 30, {3}, false},
        {"coins, then boxes wait", 0, {Mission(3, 5), Mission(10, 2)}, 1, 5, 7, 3, 30, {3}, false},
        {"boxes", 0, {Mission(3, 50), Mission(10, 2)}, 1, 5, 7, 3, 30, {10}, false},
        {"treasure: no time and no error missions", 1, {Mission(2, 40), Mission(6, 0), Mission(3, 5)}, 0, 0, 9, 0, 10,
         {3}, false},
        {"endless: the endless missions first", 3, {Mission(11, 0), Mission(12, 10), Mission(3, 1)}, 1, 30, 5, 0, 100,
         {11}, false},
        {"endless finds", 3, {Mission(12, 10), Mission(3, 1)}, 1, 30, 5, 0, 100, {12}, false},
        {"boss: any boss waits behind sharp eye, this boss always", 2, {Mission(2, 40), Mission(13, 0), Mission(14, 11)},
         1, 5, 0, 0, 30, {2, 14}, false},
        {"another boss's mission stays", 2, {Mission(14, 12), Mission(13, 0)}, 1, 5, 0, 0, 90, {13}, false},
        {"nothing held: the achievement alone", 0, {}, 0, 5, 0, 0, 90, {}, true},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        MissionManager::destroy();
        MissionManager::init();
        ModuleUI::resetForTests();
        for (Mission const& m : c.held) ASSERT_TRUE(MissionManager::getSingleton().addMission(m));
        SingleStoryPlayWorld& w = story(c.type);
        w.m_wrongTaps = c.wrong, w.m_foundNum = c.found, w.m_coinsGot = c.coins, w.m_boxesOpened = c.boxes;
        w.m_playTime = c.seconds;
        log.clear();
        const bool found = w.checkMissionFinish();
        EXPECT_EQ(found, !c.finished.empty());
        for (Mission const& m : c.held) {
            const bool gone = std::find(c.finished.begin(), c.finished.end(), m.m_type) != c.finished.end();
            EXPECT_EQ(holds(m.m_type), !gone) << "type " << m.m_type;
        }
        EXPECT_EQ(log.contains("unlock Achievement:1491\n"), c.achievement);
        // A finished mission holds the end frame until its dialogs have closed.
        EXPECT_EQ(ModuleUI::hasEndFunctor(), found);
        EXPECT_EQ(dynamic_cast<MissionUI*>(ModuleUI::s_moduleUI) != nullptr, found);
    }
}

TEST_F(StoryWorldTest, AWonLevelShowsTheEndFrameOfItsKind) {
    struct Case {
        int type;
        int kind;
        int found, coins;
        int exp;
    } const cases[] = {
        {0, EndFrame::STORY_WON, 6, 3, 100},
        {2, EndFrame::STORY_WON, 6, 3, 100},
        {1, EndFrame::TREASURE, 0, 42, 100},
        {3, EndFrame::ENDLESS, 7, 3, 80},  // (7 + 1) x 10
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.type);
        record().m_endlessMaxScore = 5;
        SingleStoryPlayWorld& w = playing(c.type);
        w.m_foundNum = c.found, w.m_coinsGot = c.coins, w.m_wrongTaps = 1;
        sounds();
        w.win();
        ASSERT_NE(w.getEndFrame(), nullptr);
        EXPECT_EQ(EndFrame::s_instance, w.getEndFrame());
        EXPECT_EQ(w.getEndFrame()->getKind(), c.kind);
        EXPECT_EQ(w.m_expReward, c.exp);
        EXPECT_EQ(w.getEndFrame()->getPendingExp(), c.exp);
        const std::vector<int> played = sounds();
        EXPECT_NE(std::find(played.begin(), played.end(), 104), played.end());
        EXPECT_TRUE(w.m_startPicture->isVisible());
        EXPECT_FLOAT_EQ(w.m_startPicture->getAlpha(), 1);
        EXPECT_FALSE(w.m_timeLabel->isVisible());
        EXPECT_EQ(record().m_endlessMaxScore, c.type == 3 ? 7 : 5);
        // The frame's count runs with the world's end phase.
        for (int i = 0; i < 200; ++i) frame(w);
        EXPECT_LE(w.getEndFrame()->getPendingExp(), 0);
    }
}

TEST_F(StoryWorldTest, ALostLevelShowsTheLostFrameOnce) {
    SingleStoryPlayWorld& w = playing(0);
    w.m_foundNum = 4;
    sounds();
    w.m_timeLeft = 0.01f;
    frame(w);
    EXPECT_EQ(w.m_mode, LEVEL_PRE_LOSE);
    EXPECT_EQ(w.getEndFrame(), nullptr);
    w.onTouchUp(Vector2(100, 100), false);  // a touch ends the last chance
    EXPECT_EQ(w.m_mode, LEVEL_LOSE);
    ASSERT_NE(w.getEndFrame(), nullptr);
    EXPECT_EQ(w.getEndFrame()->getKind(), EndFrame::STORY_LOST);
    EXPECT_EQ(w.getEndFrame()->getStars(), 0);
    const std::vector<int> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), 105), 1);
    EndFrame* shown = w.getEndFrame();
    w.setMode(LEVEL_LOSE);
    EXPECT_EQ(w.getEndFrame(), shown);
}

TEST_F(StoryWorldTest, AfterAWinTheTalkThenTheMissionsThenTheFrame) {
    std::string showStory = "1";
    host.add(HOST_ANALYTIC_KIT, "getConfigString", "(Ljava/lang/String;)Ljava/lang/String;",
             [&](const HostArgs& a) { return HostValue::ofString(a[0].s == "ShowStory" ? showStory : ""); });
    LevelTalkInfoManager::create();
    // World 3, stage 1: a talk before the stage and one during play.
    LevelTalkInfoManager::getSingleton().parseTalk("3\n1\n2 player boss\n1 before\n-2\n2 during one\n1 during two\n0\n0\n0\n");
    ASSERT_NE(LevelTalkInfoManager::getSingleton().getLevelTalkInfo(3, 1, false), nullptr);
    ASSERT_TRUE(MissionManager::getSingleton().addMission(Mission(6, 0)));

    SingleStoryPlayWorld& w = playing(0);
    w.win();
    ASSERT_NE(w.getTalkFrame(), nullptr);
    EXPECT_EQ(w.getEndFrame(), nullptr);
    EXPECT_TRUE(holds(6));  // the missions wait for the talk
    EXPECT_FALSE(w.m_timeLabel->isVisible());
    EXPECT_TRUE(w.onTouchDown(Vector2(100, 100)));
    ASSERT_NE(w.getTalkFrame(), nullptr);
    EXPECT_TRUE(w.onTouchDown(Vector2(100, 100)));  // past the last line
    EXPECT_EQ(w.getTalkFrame(), nullptr);
    EXPECT_FALSE(holds(6));
    EXPECT_EQ(w.getEndFrame(), nullptr);
    // The mission dialog closes: the end action builds the frame.
    auto* dialog = dynamic_cast<MissionUI*>(ModuleUI::s_moduleUI);
    ASSERT_NE(dialog, nullptr);
    for (int i = 0; i < 40; ++i) frame(w);
    dialog->onOK(nullptr);
    for (int i = 0; i < 40; ++i) frame(w);
    EXPECT_EQ(ModuleUI::s_moduleUI, nullptr);
    ASSERT_NE(w.getEndFrame(), nullptr);
    EXPECT_EQ(w.getEndFrame()->getKind(), EndFrame::STORY_WON);

    // Without the online switch, or with a talk of no lines, the frame comes at once.
    for (std::string talk : {"3\n1\n2 player boss\n1 before\n-2\n2 during\n0\n0\n0\n",
                             "3\n1\n2 player boss\n1 before\n-2\n0\n0\n0\n"}) {
        for (std::string show : {"", "0", "1"}) {
            SCOPED_TRACE(talk + " / ShowStory '" + show + "'");
            LevelTalkInfoManager::getSingleton().parseTalk(talk);
            showStory = show;
            const bool hasTalk = show == "1" && talk.find("during") != std::string::npos;
            SingleStoryPlayWorld& v = playing(0);
            v.win();
            EXPECT_EQ(v.getTalkFrame() != nullptr, hasTalk);
            EXPECT_EQ(v.getEndFrame() == nullptr, hasTalk);
        }
    }
}

TEST_F(StoryWorldTest, AWorldLeftDuringItsLastFindGrantsAndAdvancesNothing) {
    ASSERT_TRUE(MissionManager::getSingleton().addMission(Mission(6, 0)));
    record().m_coin = 50;
    SingleStoryPlayWorld& w = playing(0);
    PicObject* last = lastFind(w);
    tapObj(w, last);
    ASSERT_EQ(w.m_finishedObjectives, 1);  // the fade would end the level
    const int objects = static_cast<int>(w.m_objs.size());
    const int coins = record().m_coin;
    // The screen goes: the world tears down, then the effects are cleared.
    w.beginTeardown();
    effects().clearEffects();
    EXPECT_EQ(w.m_mode, LEVEL_PLAY);
    EXPECT_EQ(static_cast<int>(w.m_objs.size()), objects - 1);  // deleted, not refilled
    EXPECT_EQ(w.m_stage, w.m_maxStage - 1);
    EXPECT_EQ(w.getEndFrame(), nullptr);
    EXPECT_EQ(EndFrame::s_instance, nullptr);
    EXPECT_TRUE(holds(6));
    EXPECT_FALSE(ModuleUI::hasEndFunctor());
    EXPECT_EQ(ModuleUI::s_moduleUI, nullptr);
    EXPECT_EQ(record().m_coin, coins);  // the find's coin flight credits nothing

    // The same find left to end: the level is won and the mission met.
    SingleStoryPlayWorld& v = playing(0);
    tapObj(v, lastFind(v));
    for (int i = 0; i < 40; ++i) frame(v);
    EXPECT_EQ(v.m_mode, LEVEL_WIN);
    EXPECT_FALSE(holds(6));
}

TEST_F(StoryWorldTest, AWorldLeftWithItsEndFrameUpDropsItAndItsEndAction) {
    ASSERT_TRUE(MissionManager::getSingleton().addMission(Mission(6, 0)));
    SingleStoryPlayWorld& w = playing(0);
    w.win();
    EXPECT_TRUE(ModuleUI::hasEndFunctor());  // the mission dialog holds the frame
    w.beginTeardown();
    EXPECT_FALSE(ModuleUI::hasEndFunctor());
    // The dialog closing later builds no frame for the world that went.
    ASSERT_NE(ModuleUI::s_moduleUI, nullptr);
    ModuleUI::s_moduleUI->hide(false);
    EXPECT_EQ(w.getEndFrame(), nullptr);
    EXPECT_EQ(EndFrame::s_instance, nullptr);

    ASSERT_TRUE(MissionManager::getSingleton().addMission(Mission(6, 0)));
    SingleStoryPlayWorld& v = playing(0);
    v.win();
    ASSERT_NE(ModuleUI::s_moduleUI, nullptr);
    ModuleUI::s_moduleUI->hide(false);
    ASSERT_NE(v.getEndFrame(), nullptr);
    v.beginTeardown();
    EXPECT_EQ(v.getEndFrame(), nullptr);
    EXPECT_EQ(EndFrame::s_instance, nullptr);
}

TEST_F(StoryWorldTest, ALevelRestoredAfterItsWinShowsItsFrameAndReportsNoMission) {
    ASSERT_TRUE(MissionManager::getSingleton().addMission(Mission(6, 0)));
    SingleStoryPlayWorld& w = story(0);
    w.m_restored = true;
    w.setMode(LEVEL_WIN);
    EXPECT_TRUE(holds(6));
    ASSERT_NE(w.getEndFrame(), nullptr);
    EXPECT_TRUE(w.getEndFrame()->isRestored());
}

TEST_F(StoryWorldTest, RecordChangesReachTheEndFrame) {
    SingleStoryPlayWorld& w = playing(1);
    w.win();
    ASSERT_NE(w.getEndFrame(), nullptr);
    for (int i = 0; i < 200; ++i) frame(w);  // the count is over
    record().m_coin = 777;
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
    EXPECT_EQ(w.getEndFrame()->getCoinLabel()->getText(), "777");
    EXPECT_EQ(w.m_coinLabel->getText(), "777");
}

TEST_F(StoryWorldTest, TheTutorialOpensOnFirstPlayAndOutlivesItsWorld) {
    record().m_tutorialDone = 0;
    SingleStoryPlayWorld& w = playing(0);
    auto* tutorial = dynamic_cast<TutorialUI*>(ModuleUI::s_moduleUI);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->getWorld(), &w);
    EXPECT_TRUE(w.m_clockHeld);
    const float left = w.m_timeLeft;
    for (int i = 0; i < 60; ++i) frame(w);
    EXPECT_FLOAT_EQ(w.m_timeLeft, left);
    // The screen goes while the tutorial is open: it forgets the world.
    effects().clearEffects();
    world.reset();
    EXPECT_EQ(tutorial->getWorld(), nullptr);
    tutorial->hide(false);
    EXPECT_TRUE(record().m_tutorialDone);
    // Done: the next level opens none.
    playing(0);
    EXPECT_EQ(ModuleUI::s_moduleUI, nullptr);
}

}  // namespace
