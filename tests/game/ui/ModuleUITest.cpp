/*
 * Exercises the dialog queue: the order dialogs are shown in, the slides, the end action, loading
 * and alert dialogs, and how touches are shared with the screen beneath. Probe dialogs and Owner
 * callbacks write to one log, and comparing that log checks both the order and the number of
 * calls. ModuleUI holds the active dialog, the waiting queue and the end action as statics, and
 * deletes a dialog once it has closed, so a test must not touch its pointer afterwards. Time moves
 * through frames(), which drives the slides; the routing tests also call the screen's own touch
 * and update methods. The last test renders a dialog over a screen and samples pixels.
 */
#include <string>
#include <vector>

#include "engine/SceneManager.h"
#include "game/data/LevelTalkInfo.h"
#include "game/states/StateBasicUI.h"
#include "game/ui/AlertUI.h"
#include "game/ui/LoadingUI.h"
#include "game/ui/MessageUI.h"
#include "tests/game/ui/DialogTestSupport.h"

using namespace Zem;
using ZemTest::near;

namespace {

// One ordered list shared by the probes and owners of a test, so a single comparison covers
// sequence and repeats.
typedef std::vector<std::string> Log;

// A message dialog that records what the framework does to it.
class Probe : public MessageUI {
public:
    // The name serves as message text and as tag in the log. The log is borrowed and must outlive
    // the dialog, because the destructor writes to it.
    Probe(Log* log, std::string const& name) : MessageUI(name), m_log(log), m_name(name) {}
    ~Probe() override { m_log->push_back("deleted " + m_name); }
    void onDisplayOK() override { m_log->push_back("displayed " + m_name); }
    // The logs compared after frames() contain no update entries: frames() moves the slides
    // without calling this, while the screen's update does call it.
    void update(float) override { m_log->push_back("update " + m_name); }
    // Records the touch and does not pass it on to MessageUI. The OK button still works for a
    // Probe, so its taps do not depend on this method.
    void onTouchDown(int x, int y) override {
        m_log->push_back("touch " + m_name + " " + std::to_string(x) + "," + std::to_string(y));
    }

private:
    Log* m_log;
    std::string m_name;
};

// An owner of end actions and alert buttons.
class Owner {
public:
    explicit Owner(Log* log) : m_log(log) {}
    // The text tells a null sender from a real one: end actions are called with null, alert
    // buttons with a component.
    void first(IUIComponent const* sender) { m_log->push_back(sender ? "first with sender" : "first"); }
    void second(IUIComponent const* sender) { m_log->push_back(sender ? "second with sender" : "second"); }
    // Clears the end action as it runs (the finished-world handler does) and installs
    // another one.
    void clearsAndChains(IUIComponent const*) {
        // Clearing from inside the call means that the action running is no longer the installed
        // one when it returns. ModuleUI must then neither delete it a second time nor discard the
        // one installed here.
        m_log->push_back("chains");
        ModuleUI::clearEndFunctor();
        ModuleUI::setEndFunctor(&Owner::second, this);
    }

private:
    Log* m_log;
};

// A screen with one button at (50, 50)-(100, 100) over a full-screen white picture.
class Screen : public StateEnableModuleUI {
public:
    Screen() { adIdleInterval = -1; }
    void initScene(void*) override {
        m_sceneManager = new SceneManager("s", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
    }
    void initUI(void*) override {
        // The window is built on the scene's camera, so initScene has to run before initUI.
        m_uiWindow = new UIWindow(&m_sceneManager->getCamera());
        // The sides are given as left, right, top, bottom with y pointing up, so this covers 480 x
        // 320. Its depth of 0 puts it beneath the button at depth 1.
        m_uiWindow->addFrame("white", "white.png", RectTexCoordInfo::One, Rectangle(0, 480, 320, 0), 0);
        m_uiWindow->addButton("b", "blue.png", RectTexCoordInfo::One, Rectangle(50, 100, 100, 50), &Screen::onButton,
                              this, 1);
    }
    void onButton(IUIComponent const*) { ++presses; }
    int presses = 0;
};

class ModuleUITest : public ZemTest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // Each texture gets its own plain colour, so a sampled pixel tells which layer is on top:
        // red panel, green OK button, white screen, blue screen button, black backdrop.
        picture("Background/dark.png", 0, 0, 0);
        picture("localeRes/en/msgFrame.png", 255, 0, 0);
        picture("UI/frameBtnBase.png", 0, 255, 0);
        picture("white.png", 255, 255, 255);
        picture("blue.png", 0, 0, 255);
    }
    // Whether every widget of the dialog, backdrop included, has this visibility.
    static bool allVisible(ModuleUI const* d, bool visible) {
        if (d->getBackground()->isVisible() != visible) return false;
        for (std::string const& name : d->getWidgetNames()) {
            // Frames, buttons and labels are looked up separately, so the name is tried in turn. A
            // widget found in none of them makes the result false for either visibility, which
            // also catches one missing from the window.
            IUIComponent const* w = ModuleUI::s_window->getFrame(name);
            if (!w) w = ModuleUI::s_window->getButton(name);
            if (!w) w = ModuleUI::s_window->getLabel(name);
            if (!w || w->isVisible() != visible) return false;
        }
        return true;
    }
    static const int kSlideFrames = 23;  // (240 + 120) / 480 s = 22.5 frames at 1/30 s
    Log log;
};

TEST_F(ModuleUITest, DialogsWaitHiddenAndAreShownInTheOrderAddedWithTheirOwnAnimationFlag) {
    Probe* a = new Probe(&log, "a");
    Probe* b = new Probe(&log, "b");
    Probe* c = new Probe(&log, "c");
    ModuleUI::addModuleUI(a, false);
    ModuleUI::addModuleUI(b, true);
    ModuleUI::addModuleUI(c, false);
    // With nothing up, the first dialog becomes active inside addModuleUI; the later two are built
    // but kept hidden in the queue.
    EXPECT_EQ(ModuleUI::s_moduleUI, a);
    EXPECT_TRUE(a->isShown());
    EXPECT_TRUE(allVisible(a, true));
    EXPECT_TRUE(allVisible(b, false));
    EXPECT_TRUE(allVisible(c, false));
    ASSERT_EQ(ModuleUI::s_waitingQueue.size(), 2u);

    // Deletes a and promotes b within this one call, without a frame passing.
    a->hide(false);
    ASSERT_EQ(ModuleUI::s_moduleUI, b);
    EXPECT_TRUE(allVisible(b, true));
    EXPECT_TRUE(allVisible(c, false));
    EXPECT_FALSE(b->isShown());  // sliding in from the left
    EXPECT_LT(b->getCenter().x, 0.0f);
    // A frame moves the dialog 16 units, so after 22 frames the centre is at -120 + 352 = 232,
    // just short of 240.
    frames(kSlideFrames - 1);
    EXPECT_EQ(log, (Log{"deleted a"}));
    frames(1);
    EXPECT_EQ(log, (Log{"deleted a", "displayed b"}));
    // The 23rd step would reach 248; the slide stops exactly at the centre instead.
    EXPECT_TRUE(ZemTest::closeTo(b->getCenter(), Vector2(240, 160)));

    b->hide(true);
    EXPECT_EQ(ModuleUI::s_moduleUI, b);  // until it has slid off the right edge
    frames(kSlideFrames);
    EXPECT_EQ(log, (Log{"deleted a", "displayed b", "deleted b"}));
    EXPECT_EQ(ModuleUI::s_moduleUI, c);
    EXPECT_TRUE(c->isShown());  // added without animation: in place at once
    EXPECT_TRUE(allVisible(c, true));
    c->hide(false);
    EXPECT_EQ(ModuleUI::s_moduleUI, nullptr);
    EXPECT_TRUE(ModuleUI::s_waitingQueue.empty());
}

TEST_F(ModuleUITest, SlideInDarkensTheBackdropAndEndsCentredOnAWideScreen) {
    // Set before the dialog is added, so that the slide aims for 568 / 2 = 284. The start stays at
    // -120, which makes the way 404 long instead of 360.
    phoneSize = Vector2(568, 320);
    Probe* d = new Probe(&log, "d");
    ModuleUI::addModuleUI(d, true);
    EXPECT_TRUE(ZemTest::closeTo(d->getCenter(), Vector2(-120, 160)));
    frames(10);  // centre at -120 + 160: progress 160 / 404
    // The alpha follows the share of the way covered: 0.9 x 160 / 404 is about 0.356.
    EXPECT_NEAR(d->getBackground()->getAlpha(), 0.9f * 160.0f / 404.0f, 1e-3);
    frames(15);  // (284 + 120) / 16 = 25.25 steps: not there yet
    EXPECT_TRUE(log.empty());
    frames(1);
    EXPECT_EQ(log, (Log{"displayed d"}));
    EXPECT_TRUE(ZemTest::closeTo(d->getCenter(), Vector2(284, 160)));
}

TEST_F(ModuleUITest, EndActionRunsOnceWithNoSenderAfterTheLastDialogOfARun) {
    Owner owner(&log);
    ModuleUI::setEndFunctor(&Owner::second, &owner);
    ModuleUI::setEndFunctor(&Owner::first, &owner);  // replaces: "second" never runs
    MessageUI* a = new MessageUI("a");
    MessageUI* b = new MessageUI("b");
    ModuleUI::addModuleUI(a, false);
    ModuleUI::addModuleUI(b, false);
    // A dialog is still waiting, so the run is not over and the end action stays installed.
    a->hide(false);
    EXPECT_TRUE(log.empty());
    b->hide(false);
    EXPECT_EQ(log, (Log{"first"}));
    EXPECT_FALSE(ModuleUI::hasEndFunctor());
    // A later run finds no end action: it was used up by the first run and has to be set again
    // when wanted.
    ModuleUI::addModuleUI(new MessageUI("c"), false);
    ModuleUI::s_moduleUI->hide(false);
    EXPECT_EQ(log, (Log{"first"}));
}

TEST_F(ModuleUITest, EndActionThatClearsItselfAndInstallsAnotherIsDeletedOnceAndTheNewOneKept) {
    Owner owner(&log);
    ModuleUI::setEndFunctor(&Owner::clearsAndChains, &owner);
    ModuleUI::addModuleUI(new MessageUI("a"), false);
    ModuleUI::s_moduleUI->hide(false);
    EXPECT_EQ(log, (Log{"chains"}));
    // The action installed during the call survives the clean-up after it and runs at the end of
    // the next run.
    ASSERT_TRUE(ModuleUI::hasEndFunctor());
    ModuleUI::addModuleUI(new MessageUI("b"), false);
    ModuleUI::s_moduleUI->hide(false);
    EXPECT_EQ(log, (Log{"chains", "second"}));
}

TEST_F(ModuleUITest, AnOwnerCancelsOnlyItsOwnEndAction) {
    // Both owners have the same class and the same log, so the end action has to be matched by the
    // object it is bound to.
    Owner mine(&log), other(&log);
    ModuleUI::setEndFunctor(&Owner::first, &mine);
    ModuleUI::cancelEndFunctor(&other);
    EXPECT_TRUE(ModuleUI::hasEndFunctor());
    ModuleUI::cancelEndFunctor(&mine);
    EXPECT_FALSE(ModuleUI::hasEndFunctor());
    ModuleUI::addModuleUI(new MessageUI("a"), false);
    ModuleUI::s_moduleUI->hide(false);
    EXPECT_TRUE(log.empty());
}

TEST_F(ModuleUITest, OKActsOnlyOnceTheDialogIsInPlaceAndClosesItOnce) {
    Probe* d = new Probe(&log, "d");
    ModuleUI::addModuleUI(d, true);
    frames(5);
    tapDialog(centreOf(d->getOKButton()));  // during the slide-in: ignored
    EXPECT_TRUE(sounds().empty());
    frames(kSlideFrames);
    ASSERT_EQ(log, (Log{"displayed d"}));
    tapDialog(centreOf(d->getOKButton()));
    EXPECT_EQ(sounds(), (std::vector<unsigned>{0}));
    EXPECT_TRUE(d->isClosing());
    frames(3);
    tapDialog(centreOf(d->getOKButton()));  // a second tap while it slides out
    // Neither form of hide() may restart the slide or cut it short. Without that rule hide(false)
    // would delete the dialog here and the check of s_moduleUI below would fail.
    d->hide(true);
    d->hide(false);
    EXPECT_EQ(sounds(), (std::vector<unsigned>{0}));
    EXPECT_EQ(ModuleUI::s_moduleUI, d);  // still sliding out, once
    frames(kSlideFrames + 1);
    EXPECT_EQ(log, (Log{"displayed d", "deleted d"}));
    EXPECT_EQ(ModuleUI::s_moduleUI, nullptr);
}

TEST_F(ModuleUITest, ADialogClosedDuringItsSlideInIsNeverToldItIsDisplayed) {
    Probe* d = new Probe(&log, "d");
    ModuleUI::addModuleUI(d, true);
    frames(5);
    d->hide(false);
    // Long enough for the abandoned slide-in to have finished, so a leftover effect would have
    // reported the deleted dialog as displayed.
    frames(kSlideFrames);
    EXPECT_EQ(log, (Log{"deleted d"}));

    Probe* e = new Probe(&log, "e");
    ModuleUI::addModuleUI(e, true);
    frames(5);
    e->hide(true);  // slides out from where it is
    // Five frames bring the centre from -120 to -40, so the way out to the right is longer than
    // from the middle; hence 40 frames and not 23.
    frames(40);
    EXPECT_EQ(log, (Log{"deleted d", "deleted e"}));
    EXPECT_EQ(ModuleUI::s_moduleUI, nullptr);
}

TEST_F(ModuleUITest, ClearingEffectsMidSlideStillLeavesTheDialogUsable) {
    Probe* d = new Probe(&log, "d");
    ModuleUI::addModuleUI(d, true);
    frames(5);
    // Clearing completes a slide instead of dropping it: the dialog counts as shown and
    // onDisplayOK runs. The second clearing below completes the slide-out in the same way and so
    // deletes the dialog.
    EffectManager::getSingleton().clearEffects();  // a screen change under the dialog
    EXPECT_EQ(log, (Log{"displayed d"}));
    EXPECT_TRUE(d->isShown());
    tapDialog(centreOf(d->getOKButton()));
    EffectManager::getSingleton().clearEffects();
    EXPECT_EQ(log, (Log{"displayed d", "deleted d"}));
}

TEST_F(ModuleUITest, HidingAWaitingLoadingDialogOnlyTakesItOutOfTheQueue) {
    ModuleUI::hideLoading(true);  // none up: nothing
    MessageUI* message = new MessageUI("m");
    ModuleUI::addModuleUI(message, false);
    // A message is already up, so the loading dialog joins the queue like others, and s_loadingUI
    // points to it while it waits.
    ModuleUI::showLoading();
    ASSERT_NE(ModuleUI::s_loadingUI, nullptr);
    ASSERT_EQ(ModuleUI::s_waitingQueue.size(), 1u);
    // An animated hide is asked for, but a waiting dialog is not on screen, so it leaves the queue
    // at once and the active message is not disturbed.
    ModuleUI::hideLoading(true);
    EXPECT_EQ(ModuleUI::s_loadingUI, nullptr);
    EXPECT_TRUE(ModuleUI::s_waitingQueue.empty());
    EXPECT_EQ(ModuleUI::s_moduleUI, message);
    message->hide(false);
    EXPECT_EQ(ModuleUI::s_moduleUI, nullptr);

    // An active loading dialog promotes the next one like any other.
    ModuleUI::showLoading();
    MessageUI* next = new MessageUI("n");
    ModuleUI::addModuleUI(next, false);
    ModuleUI::hideLoading(false);
    EXPECT_EQ(ModuleUI::s_moduleUI, next);
}

TEST_F(ModuleUITest, LoadingPictureByScreenAndATipOfTheCatalogue) {
    TipsManager::create();
    // A single tip makes the choice certain. The manager has to exist before a LoadingUI is built,
    // since the label's text comes from it.
    TipsManager::getSingleton().parse("Tap fast\n");
    struct Case {
        bool wide;
        const char* picture;
    } cases[] = {{false, "localeRes/en/loading_iphone.jpg"}, {true, "localeRes/en/loading_iphone5.jpg"}};
    for (Case const& c : cases) {
        // Registered anew on each turn, so that the host's answer agrees with the phone size set
        // next to it.
        host.add(HOST_GAME_LOGIC, "isWideScreen", "()Z", [&](const HostArgs&) { return HostValue::ofBool(c.wide); });
        phoneSize = Vector2(c.wide ? 568.0f : 480.0f, 320);
        LoadingUI* loading = new LoadingUI();
        EXPECT_EQ(loading->getPicture()->getTextureName(), c.picture);
        Rectangle r = loading->getPicture()->getPlacement();
        EXPECT_TRUE(ZemTest::closeTo(r.position(), Vector2(0, 0)));
        EXPECT_TRUE(ZemTest::closeTo(r.size(), phoneSize));
        EXPECT_EQ(loading->getTipLabel()->getText(), "Tap fast");
        EXPECT_NEAR(loading->getTipLabel()->getPlacement().center().x, phoneSize.x / 2, 1e-3);
        // Never handed to ModuleUI, so the test has to delete it.
        delete loading;
    }
    TipsManager::destroy();
}

TEST_F(ModuleUITest, AlertButtonsRunTheOwnersActionsOnlyOnceInPlaceAndLeaveTheAlertOpen) {
    Owner owner(&log);
    AlertUI* alert = new AlertUI("Sure?", "Yes", "No", &Owner::first, &Owner::second, &owner);
    ModuleUI::addModuleUI(alert, true);
    // No frame has run yet, so the alert is still at the start of its slide and ignores the tap.
    tapDialog(centreOf(alert->getFirstButton()));
    EXPECT_TRUE(log.empty());
    frames(kSlideFrames);
    tapDialog(centreOf(alert->getFirstButton()));
    tapDialog(centreOf(alert->getSecondButton()));
    // The second button still answers after the first, because an alert does not close itself; an
    // action that wants it gone has to hide it.
    EXPECT_EQ(log, (Log{"first with sender", "second with sender"}));
    EXPECT_EQ(ModuleUI::s_moduleUI, alert);
    EXPECT_EQ(alert->getFirstButton()->getText(), "Yes");
}

class DialogRoutingTest : public ModuleUITest {
protected:
    void SetUp() override {
        ModuleUITest::SetUp();
        screen = new Screen();
        // Entering the state is what builds the scene and the window; before that the screen has
        // no button to touch.
        screen->onEnterState(nullptr);
    }
    void TearDown() override {
        delete screen;
        ModuleUITest::TearDown();
    }
    Screen* screen = nullptr;
};

TEST_F(DialogRoutingTest, TouchesOnTheBackdropGoToTheDialogAndNeverToTheScreen) {
    Probe* d = new Probe(&log, "d");
    ModuleUI::addModuleUI(d, false);
    screen->onTouchDown(75, 75);  // on the screen's button, under the backdrop
    screen->onTouchUp(75, 75);
    EXPECT_EQ(screen->presses, 0);
    EXPECT_EQ(log, (Log{"touch d 75,75"}));
    screen->update(animationInterval);
    EXPECT_EQ(log, (Log{"touch d 75,75", "update d"}));
    const Vector2 ok = centreOf(d->getOKButton());
    screen->onTouchDown(int(ok.x), int(ok.y));
    screen->onTouchUp(int(ok.x), int(ok.y));
    EXPECT_EQ(sounds(), (std::vector<unsigned>{0}));
    frames(kSlideFrames + 1);
    EXPECT_EQ(ModuleUI::s_moduleUI, nullptr);
    // The same touch now counts, which shows that the dialog was what held it back earlier.
    screen->onTouchDown(75, 75);
    screen->onTouchUp(75, 75);
    EXPECT_EQ(screen->presses, 1);
}

TEST_F(DialogRoutingTest, AScreenButtonHeldWhenADialogOpensIsLetGoWithoutItsAction) {
    UIButton* button = screen->getUIWindow()->getButton("b");
    const Rectangle before = button->getPlacement();
    screen->onTouchDown(75, 75);
    EXPECT_NE(button->getPlacement().left, before.left);  // the pressed look
    MessageUI* d = new MessageUI("d");
    ModuleUI::addModuleUI(d, false);
    // Checked after one update of the screen: the button is back in place and no longer pressed,
    // although no release has arrived.
    screen->update(animationInterval);
    EXPECT_EQ(button->getPlacement().left, before.left);
    EXPECT_EQ(screen->getUIWindow()->getPressed(), nullptr);
    screen->onTouchUp(75, 75);
    d->hide(false);
    screen->onTouchUp(75, 75);  // a stray release after the dialog closed
    EXPECT_EQ(screen->presses, 0);
}

TEST_F(DialogRoutingTest, ADialogOverTheScreenDarkensItBySixTenthsWithThePanelCentred) {
    // Added without animation, so the backdrop is at its resting darkness from the first render.
    ModuleUI::addModuleUI(new MessageUI("m"), false);
    screen->render();
    saveShot("dialog_over_screen");
    // Backdrop: black at alpha 0.6 over white.
    EXPECT_TRUE(near(at(20, 20), {102, 102, 102, 255}, 3));
    // The backdrop lets 0.4 of the picture through, so blue 255 becomes 102, just as white does
    // above.
    EXPECT_TRUE(near(at(75, 75), {0, 0, 102, 255}, 3));  // the screen's button, darkened too
    // The panel, 281.6 x 212.3 centred at (240, 160): edges at x 99.2 / 380.8, y 53.85 / 266.15.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{101, 160}, {379, 160}, {240, 56}, {240, 264}, {120, 250}})
        EXPECT_TRUE(near(at(x, y), {255, 0, 0, 255}, 3)) << x << "," << y;
    // These points lie two to three units outside the panel's edges, as the first four above lie
    // about two inside, so a small shift or a wrong size shows up.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{97, 160}, {383, 160}, {240, 51}, {240, 268}})
        EXPECT_TRUE(near(at(x, y), {102, 102, 102, 255}, 3)) << x << "," << y;
    // The OK button, 70.4 x 34.1 at (240, 100), over the panel.
    EXPECT_TRUE(near(at(210, 100), {0, 255, 0, 255}, 3));
}

}  // namespace
