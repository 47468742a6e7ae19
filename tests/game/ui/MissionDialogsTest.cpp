/*
 * Runs the mission dialogs and the list of held missions frame by frame and reads back their
 * pictures, texts, placements and sounds. A dialog goes into the static ModuleUI queue, frames()
 * moves it in, and the checks then follow its stamp, its closing and its end action. ModuleUI,
 * EffectManager and MissionManager are shared state, so the dialogs and effects of one test have
 * to be cleared before the next. The list tests build on the dialog fixture and add a window that
 * must outlive the list placed in it.
 */
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "game/effects/StampEffect.h"
#include "game/ui/MissionUI.h"
#include "game/ui/ObjectiveListUI.h"
#include "tests/game/ui/DialogTestSupport.h"

using namespace Zem;

namespace {

// The owner of an end action.
struct EndRecorder {
    void onEnd(IUIComponent const* sender) { ends.push_back(sender); }
    std::vector<IUIComponent const*> ends;
};

class MissionDialogsTest : public ZemTest::DialogFixture {
protected:
    // The dialogs are not handed this scene, yet the star burst of a stamp is counted in it, so it
    // has to exist before a dialog is animated.
    void SetUp() override {
        DialogFixture::SetUp();
        scene = new SceneManager("s", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    }
    // Dialogs and effects go first, while the scene that holds a running stamp's particles still
    // exists; the base fixture is taken down last, the reverse of SetUp.
    void TearDown() override {
        ModuleUI::resetForTests();
        EffectManager::getSingleton().clearEffects();
        delete scene;
        DialogFixture::TearDown();
    }
    // A mission with the rewards given.
    static Mission mission(int type, int param, int coins, int exp, int specialType, int specialNum) {
        Mission m(type, param);
        m.m_coin = coins, m.m_exp = exp, m.m_specialType = specialType, m.m_specialNum = specialNum;
        return m;
    }
    SceneManager* scene = nullptr;
    // On the 480-wide screen the slide needs 22.5 steps, so a dialog is still moving after 22
    // frames and in place after 23.
    static const int kSlideFrames = 23;
};

TEST_F(MissionDialogsTest, TheStampStaysHiddenUntilTheSlideInEndsThenLandsWithSound201) {
    const Mission m = mission(MISSION_THREE_STARS, 0, 30, 40, -1, 0);
    MissionUI* d = new MissionUI(&m, false);
    ModuleUI::addModuleUI(d, true);
    UIFrame* stamp = d->getStamp();
    ASSERT_NE(stamp, nullptr);
    // Taken before the effect rescales the stamp. The slide also moves the stamp, so just the size
    // of this rectangle is compared later; the position is checked against the dialog's centre.
    const Rectangle rest = stamp->getPlacement();
    for (int i = 0; i < kSlideFrames - 1; ++i) {
        frames(1);
        ASSERT_FALSE(stamp->isVisible()) << "frame " << i + 1;
    }
    EXPECT_EQ(d->getStampEffect(), nullptr);
    frames(1);  // in place: the stamp shrinks from twice its size, alpha 1 / scale, over a burst of stars
    StampEffect* effect = d->getStampEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(stamp->isVisible());
    // One update at 1/30 s takes 5 / 30 off the scale, 2 to about 1.83, so the bound of 1.5 holds
    // whether or not that update has happened.
    EXPECT_GT(effect->getScale(), 1.5f);  // updated at most once in the frame it started
    EXPECT_NEAR(stamp->getPlacement().width(), effect->getScale() * rest.width(), 1e-3);
    EXPECT_NEAR(stamp->getAlpha(), 1.0f / effect->getScale(), 1e-4);
    EXPECT_TRUE(ZemTest::closeTo(stamp->getPlacement().center(), d->getCenter() + Vector2(20, 10)));
    EXPECT_EQ(scene->getParticleSystems().size(), 1u);
    int steps = 0;
    // The limit of 30 ends the loop if the effect never finishes. Checking for silence before each
    // step ties the sound to the step that ends the effect.
    while (d->getStampEffect() && steps < 30) {
        EXPECT_TRUE(sounds().empty());
        frames(1);
        ++steps;
    }
    EXPECT_LE(steps, 6);  // 5 a second from 2 down to 1: 0.2 s
    EXPECT_EQ(sounds(), (std::vector<unsigned>{201}));
    EXPECT_TRUE(ZemTest::closeTo(stamp->getPlacement().size(), rest.size()));
    EXPECT_TRUE(ZemTest::closeTo(stamp->getPlacement().center(), d->getCenter() + Vector2(20, 10)));
    EXPECT_FLOAT_EQ(stamp->getAlpha(), 1.0f);
}

TEST_F(MissionDialogsTest, ADialogClosedWhileItsStampRunsPlaysNothingMore) {
    const Mission m = mission(MISSION_THREE_STARS, 0, 30, 40, -1, 0);
    MissionUI* d = new MissionUI(&m, false);
    ModuleUI::addModuleUI(d, true);
    // The stamp starts at frame 23 and runs for about six frames, so 25 frames land in the middle
    // of it.
    frames(kSlideFrames + 2);
    ASSERT_NE(d->getStampEffect(), nullptr);
    // Closing without a slide deletes the dialog at once, so d must not be used after this. The
    // ten frames that follow are more than the stamp had left, enough for a leftover effect to
    // sound.
    d->hide(false);
    frames(10);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(EffectManager::getSingleton().size(), 0u);
}

TEST_F(MissionDialogsTest, ANewMissionShowsTheCharacterAndChimesWhenInPlace) {
    // The icon id is set before the dialog is built, because it selects the face: 5 gives
    // boss/5.png.
    record().m_iconId = 5;
    const Mission m = mission(MISSION_BOXES, 3, 30, 40, -1, 0);
    MissionUI* d = new MissionUI(&m, true);
    ModuleUI::addModuleUI(d, true);
    EXPECT_EQ(d->getStamp(), nullptr);
    ASSERT_NE(d->getFace(), nullptr);
    EXPECT_EQ(d->getFace()->getTextureName(), "boss/5.png");
    EXPECT_EQ(d->getDescription()->getText(), "Risk-taker: Open 3 boxes in a game");
    frames(kSlideFrames);
    EXPECT_EQ(sounds(), (std::vector<unsigned>{201}));
}

TEST_F(MissionDialogsTest, RewardShownIsTheItemWhenOneIsPaidElseTheCoins) {
    struct Case {
        int specialType, specialNum;
        const char* picture;
        const char* label;
        float side;
    } cases[] = {
        {-1, 0, "store/coinImg.png", "+30", 24},
        {2, 0, "store/coinImg.png", "+30", 24},  // an item of count 0 is not paid
        {2, 1, "store/item3.png", "+1", 32},
        {4, 3, "store/item5.png", "+3", 32},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.picture + std::string(" ") + c.label);
        // Coins are 30 in each case, so an item reward is seen to replace them. Item types count
        // from 0 while the pictures count from 1: type 2 shows item3.png.
        const Mission m = mission(MISSION_NO_ERROR, 0, 30, 70, c.specialType, c.specialNum);
        // Lives on the stack and is not queued, since ModuleUI deletes the dialogs it is given
        // when they close.
        MissionUI d(&m, false);
        EXPECT_EQ(d.getRewardPicture()->getTextureName(), c.picture);
        EXPECT_FLOAT_EQ(d.getRewardPicture()->getPlacement().width(), c.side);
        EXPECT_EQ(d.getRewardLabel()->getText(), c.label);
        EXPECT_EQ(d.getExpLabel()->getText(), "Exp:+70");
    }
}

TEST_F(MissionDialogsTest, OKClosesTheDialogAndItsEndActionRunsOnceWithNoComponent) {
    const Mission m = mission(MISSION_BOXES, 3, 30, 40, -1, 0);
    EndRecorder owner;
    MissionUI* d = new MissionUI(&m, true, &EndRecorder::onEnd, &owner);
    ModuleUI::addModuleUI(d, true);
    frames(kSlideFrames);
    tapDialog(centreOf(d->getOKButton()));
    // The second tap reaches a dialog that is already closing. The single 0 in the sounds and the
    // single entry in owner.ends show that it had no effect.
    tapDialog(centreOf(d->getOKButton()));
    EXPECT_TRUE(owner.ends.empty());
    frames(kSlideFrames + 1);
    EXPECT_EQ(ModuleUI::s_moduleUI, nullptr);
    EXPECT_EQ(owner.ends, (std::vector<IUIComponent const*>{nullptr}));
    EXPECT_EQ(sounds(), (std::vector<unsigned>{201, 0}));
}

TEST_F(MissionDialogsTest, AMissionFinishedThroughTheCheckIsAnnouncedWithTheStamp) {
    record();
    // Asks the manager directly for a mission that is not held: the answer is false and no dialog
    // appears. The free checkMission used below also announces a finished mission.
    EXPECT_FALSE(MissionManager::getSingleton().checkMission(MISSION_THREE_STARS, 0));
    EXPECT_EQ(ModuleUI::s_moduleUI, nullptr);
    ASSERT_TRUE(MissionManager::getSingleton().addMission(Mission(MISSION_THREE_STARS, 0)));
    ASSERT_TRUE(MissionManager::getSingleton().addMission(Mission(MISSION_NO_ERROR, 0)));
    EXPECT_TRUE(checkMission(MISSION_THREE_STARS, 0));
    EXPECT_TRUE(checkMission(MISSION_NO_ERROR, 0));
    MissionUI* shown = dynamic_cast<MissionUI*>(ModuleUI::s_moduleUI);
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->isNew());
    EXPECT_EQ(shown->getDescription()->getText(), "Win a game with 3 stars score");
    // One dialog is up and the other waits, but both missions have already left the manager:
    // finishing does not wait for the announcement.
    EXPECT_EQ(ModuleUI::s_waitingQueue.size(), 1u);
    EXPECT_EQ(MissionManager::getSingleton().missionCount(), 0);
}

// The lists are locals of the test bodies, so they are destroyed before TearDown deletes the
// window that holds their labels.
class ObjectiveListTest : public MissionDialogsTest {
protected:
    void SetUp() override {
        MissionDialogsTest::SetUp();
        record();
        window = new UIWindow(Vector2(480, 320));
    }
    void TearDown() override {
        delete window;
        MissionDialogsTest::TearDown();
    }
    UIWindow* window = nullptr;
};

TEST_F(ObjectiveListTest, ListsTheHeldMissionsNumberedAndRefreshesThemWhenOneIsFinished) {
    MissionManager& missions = MissionManager::getSingleton();
    missions.addMission(Mission(MISSION_THREE_STARS, 0));
    missions.addMission(Mission(MISSION_NO_ERROR, 0));
    ObjectiveListUI list(Vector2(188, 260), window);
    ASSERT_NE(list.getLabel(0), nullptr);
    ASSERT_NE(list.getLabel(1), nullptr);
    EXPECT_EQ(list.getLabel(2), nullptr);
    // MISSION_NO_ERROR was added second and is listed first, so the rows do not follow the order
    // of adding.
    EXPECT_EQ(list.getLabel(0)->getText(), "1. Win a game without any error");
    EXPECT_EQ(list.getLabel(1)->getText(), "2. Win a game with 3 stars score");
    EXPECT_FLOAT_EQ(list.getLabel(0)->getPlacement().bottom, 260);
    EXPECT_FLOAT_EQ(list.getLabel(1)->getPlacement().bottom, 240);
    EXPECT_FLOAT_EQ(list.getLabel(1)->getPlacement().left, 188);

    missions.finishMission(MISSION_NO_ERROR, 0);
    list.updateMission();
    // A single mission is shown without its number. The second label is emptied and kept, not
    // removed, so it can still be read here.
    EXPECT_EQ(list.getLabel(0)->getText(), "Win a game with 3 stars score");
    EXPECT_EQ(list.getLabel(1)->getText(), "");
    EXPECT_EQ(list.getLabel(2), nullptr);

    list.hide();
    missions.addMission(Mission(MISSION_NO_ERROR, 0));
    missions.addMission(Mission(MISSION_BOXES, 4));
    // The third label is first created here, while the list is hidden, so the new label has to
    // take on the hidden state.
    list.updateMission();
    ASSERT_NE(list.getLabel(2), nullptr);
    EXPECT_EQ(list.getLabel(2)->getText(), "Risk-taker: Open 4 boxes in a game");
    EXPECT_FLOAT_EQ(list.getLabel(2)->getPlacement().bottom, 190);
    EXPECT_FALSE(list.getLabel(2)->isVisible());  // a hidden list stays hidden
    list.show();
    EXPECT_TRUE(list.getLabel(2)->isVisible());
}

TEST_F(ObjectiveListTest, TheListTakesItsLabelsAwayWithIt) {
    MissionManager::getSingleton().addMission(Mission(MISSION_THREE_STARS, 0));
    const size_t before = window->getSorted().size();
    {
        // The inner scope ends the list while the window is still alive, so the labels taken away
        // can be counted. One held mission makes one label.
        ObjectiveListUI list(Vector2(188, 260), window);
        EXPECT_EQ(window->getSorted().size(), before + 1);
    }
    EXPECT_EQ(window->getSorted().size(), before);
}

}  // namespace
