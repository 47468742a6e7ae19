// The tutorial dialog: its pages and buttons, the touch on either half, the clock it holds
// over a playfield and what closing it does, in order.
#include <string>

#include "backends/headless/RecordingAudioPlayer.h"
#include "engine/ui/UIButton.h"
#include "game/ui/MissionUI.h"
#include "game/ui/TutorialUI.h"
#include "tests/game/world/WorldTestSupport.h"

using namespace Zem;

namespace {

class TutorialUITest : public ZemTest::WorldFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        services().audio = &audio;
        setUp();
        AudioEngine::getSingleton().loadSound("page.wav", 50);
        record().m_isNew = 0;  // a new record saves nothing
    }
    void TearDown() override {
        ModuleUI::resetForTests();
        tearDown();
        PlayerFixture::TearDown();
    }
    // Opens it with the slide and runs the slide out.
    TutorialUI* open(World* world) {
        auto* t = new TutorialUI(world);
        ModuleUI::addModuleUI(t, true);
        effects(40);
        EXPECT_TRUE(t->isShown());
        return t;
    }
    static void effects(int n) {
        for (int i = 0; i < n; ++i) EffectManager::getSingleton().update(animationInterval);
    }
    static void tap(UIButton const* b) {
        const Vector2 c = b->getPlacement().center();
        ModuleUI::touchDown(int(c.x), int(c.y));
        ModuleUI::touchUp(int(c.x), int(c.y));
    }
    // Page sounds played so far.
    int countPage() const {
        int n = 0;
        for (auto const& op : audio.ops) n += op.find("page.wav") != std::string::npos && op.rfind("playEffect", 0) == 0;
        return n;
    }
    RecordingAudioPlayer audio;
};

TEST_F(TutorialUITest, PagesShowTheirPictureAndTheButtonsThatLeadOn) {
    TutorialUI* t = open(nullptr);
    struct Page {
        bool previous, next, ok;
    } const pages[] = {{false, true, false}, {true, true, false}, {true, true, false}, {true, true, false},
                       {true, false, true}};
    for (int p = 1; p <= 5; ++p) {
        SCOPED_TRACE(p);
        if (p > 1) tap(t->getNextButton());
        EXPECT_EQ(t->getPage(), p);
        EXPECT_EQ(t->getPicture()->getTextureName(), createStringFromFormat("localeRes/en/tutorial/%d.png", p));
        EXPECT_EQ(t->getPreviousButton()->isVisible(), pages[p - 1].previous);
        EXPECT_EQ(t->getNextButton()->isVisible(), pages[p - 1].next);
        EXPECT_EQ(t->getOKButton()->isVisible(), pages[p - 1].ok);
    }
    EXPECT_EQ(countPage(), 4);
    // A touch on the right half of the last page: the page sound, nothing else.
    ModuleUI::touchDown(400, 300);
    EXPECT_EQ(countPage(), 5);
    EXPECT_EQ(t->getPage(), 5);
    EXPECT_TRUE(t->getOKButton()->isVisible());
    // The left half goes back, down to page 1 and no further.
    for (int i = 0; i < 6; ++i) ModuleUI::touchDown(100, 300);
    EXPECT_EQ(t->getPage(), 1);
    EXPECT_EQ(t->getPicture()->getTextureName(), "localeRes/en/tutorial/1.png");
    EXPECT_FALSE(t->getPreviousButton()->isVisible());
}

TEST_F(TutorialUITest, MovingTheDialogMovesThePictureAndTheButtonsTogether) {
    auto* t = new TutorialUI(nullptr);
    ModuleUI::addModuleUI(t, false);
    const Rectangle picture = t->getPicture()->getPlacement();
    EXPECT_FLOAT_EQ(picture.left, 60.8f);
    EXPECT_FLOAT_EQ(picture.bottom, 20);  // 160 - 140 on a phone
    const Rectangle next = t->getNextButton()->getPlacement();
    t->setCenter(Vector2(300, 150));
    EXPECT_TRUE(t->getCenter() == Vector2(300, 150));
    EXPECT_FLOAT_EQ(t->getNextButton()->getPlacement().left, next.left + 60);
    EXPECT_FLOAT_EQ(t->getOKButton()->getPlacement().bottom, next.bottom - 10);
    EXPECT_FLOAT_EQ(t->getPreviousButton()->getPlacement().left, 61);
}

TEST_F(TutorialUITest, OverAPlayfieldItHoldsTheClockUntilItHasClosed) {
    tenSets();
    World& w = makeWorld(0);
    TutorialUI* t = open(&w);
    EXPECT_TRUE(w.m_clockHeld);
    for (int i = 0; i < 4; ++i) tap(t->getNextButton());
    tap(t->getOKButton());
    EXPECT_TRUE(w.m_clockHeld);  // sliding out
    effects(40);
    EXPECT_EQ(ModuleUI::s_moduleUI, nullptr);
    EXPECT_FALSE(w.m_clockHeld);
    EXPECT_TRUE(record().m_tutorialDone);
}

TEST_F(TutorialUITest, ClosingMarksItDoneReportsTheMissionUnlocksAndSavesEvenWithoutAPlayfield) {
    ASSERT_TRUE(MissionManager::getSingleton().addMission(Mission(MISSION_TUTORIAL, 0)));
    const int coins = record().m_coin;
    std::filesystem::remove(docFile("player.rd"));
    TutorialUI* t = open(nullptr);
    t->hide(false);
    EXPECT_TRUE(record().m_tutorialDone);
    EXPECT_EQ(MissionManager::getSingleton().getMissionByType(MISSION_TUTORIAL), nullptr);
    EXPECT_GT(record().m_coin + record().m_eyeItemNum + record().m_timeItemNum + record().m_cleanItemNum +
                  record().m_bombItemNum + record().m_restartItemNum,
              coins);
    EXPECT_TRUE(log.contains("unlock Achievement:1486\n"));
    EXPECT_TRUE(docExists("player.rd"));
    // The finished mission's dialog follows.
    auto* mission = dynamic_cast<MissionUI*>(ModuleUI::s_moduleUI);
    ASSERT_NE(mission, nullptr);
    EXPECT_FALSE(mission->isNew());

    // Without the mission held, a second tutorial queues nothing after it.
    mission->hide(false);
    open(nullptr)->hide(false);
    EXPECT_EQ(ModuleUI::s_moduleUI, nullptr);
}

TEST_F(TutorialUITest, APlayfieldFreedUnderTheTutorialIsLeftAlone) {
    tenSets();
    makeWorld(0);
    TutorialUI* t = open(world.get());
    TutorialUI::forgetWorld(world.get());
    world.reset();
    EXPECT_EQ(t->getWorld(), nullptr);
    t->hide(false);  // clears no clock of the freed world
    EXPECT_TRUE(record().m_tutorialDone);
}

}  // namespace
