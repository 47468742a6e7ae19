/*
 * Checks what a screen built on StateEnableModuleUI gets from its base: the order of its hooks,
 * the drawing order of scene, window and particles, touches passed on to the window, and the
 * advertisement shown after idle time. A small Screen logs its hooks into a vector owned by the
 * test and, if asked, builds a scene and a window. The drawing tests read back pixels where
 * coloured shapes overlap. The idle tests need no scene and just push frames of a thirtieth of a
 * second through update.
 */
#include <string>
#include <vector>

#include "engine/QuadRenderer.h"
#include "engine/SceneManager.h"
#include "engine/Texture.h"
#include "engine/Text.h"
#include "engine/ui/UIWindow.h"
#include "game/states/StateBasicUI.h"
#include "tests/engine/TextTestSupport.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace Zem;
using ZemTest::near;

namespace {

// A particle system that draws one green square over the screen's button.
class GreenSquare : public IParticleSystemNode {
public:
    GreenSquare() { setName("green"); }
    void update(float) override {}
    // Stays in the scene until the scene itself goes, so it is still there for the second render.
    bool isReadyToRemove() const override { return false; }
    void render() override {
        // Covers x 120 to 130 and y 110 to 130, exactly the button's area, so the pixel at (125,
        // 115) tells which of the two was drawn last.
        QuadRenderer::getSingleton().renderQuad(TextureManager::getSingleton().getTextureId("green.png"),
                                                RectTexCoordInfo::One, Vector2(120, 110), Vector2(10, 20), 0,
                                                false, 0);
    }
};

// A screen that records its hooks and builds a scene with one text and a window with one
// button over it.
class Screen : public StateEnableModuleUI {
public:
    // The log is borrowed and must outlive the screen, because the destructor still writes to it.
    explicit Screen(std::vector<std::string>* log, float interval = 20.0f) : m_log(log) { adIdleInterval = interval; }
    ~Screen() override { m_log->push_back("destroyed"); }
    void initText() override { m_log->push_back("initText"); }
    void initSound() override { m_log->push_back("initSound"); }
    void releaseSound() override { m_log->push_back("releaseSound"); }
    void initScene(void* data) override {
        m_log->push_back("initScene " + std::to_string(stateDataToInt(data)));
        // Without a scene both hooks log and stop. The idle tests use this form, which needs no
        // textures or text.
        if (!withScene) return;
        // The base class takes over the scene and the window through these members; Screen does
        // not delete them itself.
        m_sceneManager = new SceneManager("s", Vector2(0, 0), Vector2(480, 320), Vector2(0, 0));
        m_sceneManager->addText("t", "block", Vector2(100, 100), 1);
    }
    void initUI(void* data) override {
        m_log->push_back("initUI " + std::to_string(stateDataToInt(data)));
        if (!withScene) return;
        // The window uses the scene's camera, so initScene has to run first and the window has to
        // be destroyed before the scene.
        m_uiWindow = new UIWindow(&m_sceneManager->getCamera());
        m_uiWindow->addButton("b", "blue.png", RectTexCoordInfo::One, Rectangle(120, 130, 130, 110), &Screen::onButton,
                              this, 1);
    }
    void onButton(IUIComponent const*) { ++presses; }

    bool withScene = false;
    int presses = 0;

private:
    std::vector<std::string>* m_log;
};

class StateBasicUITest : public ZemTest::TextGLFixture {
protected:
    void SetUp() override {
        TextGLFixture::SetUp();
        useBlocks();
        // The text becomes a solid block of 40 x 20. Placed at (100, 100) it covers x 100 to 140
        // and y 100 to 120, overlapping the button's upper part.
        blocks.sizes["Block"] = {40, 20};
        TextManager::getSingleton().addTextInfo("block", "Block",
                                                TextInfo(18, Vector2(100, 20), Color(1, 0, 0, 1), false, false));
        ZemTest::Picture pic(4, 4);
        pic.fill(0, 0, 255);
        ZemTest::writePng(asset("blue.png"), pic);
        pic.fill(0, 255, 0);
        ZemTest::writePng(asset("green.png"), pic);
        // The green square looks its texture up by name when it draws, so the fixture holds the
        // texture for the length of the test and releases it in TearDown.
        TextureManager::getSingleton().retainTex("green.png");
    }
    void TearDown() override {
        TextureManager::getSingleton().releaseTex("green.png");
        TextGLFixture::TearDown();
    }
    std::vector<std::string> calls;
};

TEST_F(StateBasicUITest, EntryBuildsSceneAndWindowOnceAndExitReleasesSound) {
    Screen* s = new Screen(&calls);
    s->withScene = true;
    // The entry data travels as a number packed into the pointer, and the same 7 must reach both
    // initScene and initUI.
    s->onEnterState(stateDataFromInt(7));
    EXPECT_EQ(calls, (std::vector<std::string>{"initSound", "initText", "initScene 7", "initUI 7"}));
    SceneManager* scene = s->getSceneManager();
    UIWindow* window = s->getUIWindow();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(window, nullptr);
    calls.clear();
    s->onExitState();
    s->onEnterState(stateDataFromInt(8));  // a kept state entered again
    // Only the sound is set up again on the second entry. The text, scene and window hooks do not
    // run, so the new data 8 reaches neither of them.
    EXPECT_EQ(calls, (std::vector<std::string>{"releaseSound", "initSound"}));
    EXPECT_EQ(s->getSceneManager(), scene);
    EXPECT_EQ(s->getUIWindow(), window);
    calls.clear();
    delete s;  // the window (on the scene's camera) goes first, then the scene
    EXPECT_EQ(calls, (std::vector<std::string>{"destroyed"}));
    // Deleting the scene also clears the global pointer to the current one, which would otherwise
    // dangle.
    EXPECT_EQ(SceneManager::s_curScene, nullptr);
}

TEST_F(StateBasicUITest, RenderDrawsTheWindowOverTheSceneAndTouchesReachIt) {
    Screen s(&calls);
    s.withScene = true;
    s.onEnterState(nullptr);
    s.render();
    // Three probes: (105, 105) and (135, 115) lie on the text alone, (125, 115) on both text and
    // button.
    EXPECT_TRUE(near(at(105, 105), {255, 0, 0}));  // scene text
    EXPECT_TRUE(near(at(125, 115), {0, 0, 255}));  // the button over the text
    EXPECT_TRUE(near(at(135, 115), {255, 0, 0}));

    // The scene's particle systems come last, over the window.
    s.getSceneManager()->addParticleSystem(new GreenSquare);
    s.render();
    EXPECT_TRUE(near(at(125, 115), {0, 255, 0}));
    EXPECT_TRUE(near(at(135, 115), {255, 0, 0}));

    s.onTouchDown(125, 115);
    s.onTouchUp(400, 300);
    // The press counts when the finger goes down on the button, even though it is lifted far away.
    // A finger that lands elsewhere and is lifted on the button presses nothing.
    EXPECT_EQ(s.presses, 1);
    s.onTouchDown(10, 10);  // no button there
    s.onTouchUp(125, 115);
    EXPECT_EQ(s.presses, 1);
}

class IdleAdsTest : public ZemTest::PlayerFixture {
protected:
    // Runs n frames of 1/30 s.
    void frames(IState& s, int n) {
        for (int i = 0; i < n; ++i) s.update(1.0f / 30.0f);
    }
    int ads() const { return host.count("showAds"); }
    std::vector<std::string> calls;
};

// Follows the idle clock through two entries. An entry allows one advertisement, and touches and
// releases set the clock back to zero.
TEST_F(IdleAdsTest, OneAdvertisementPerEntryAfterTheIdleInterval) {
    record();
    Screen s(&calls, 15.0f);
    s.onEnterState(nullptr);
    // 447 frames are 14.9 s; the 5 frames after them bring the total to about 15.07 s, just past
    // the interval.
    frames(s, 30 * 15 - 3);  // 14.9 s: not past the interval yet
    EXPECT_EQ(ads(), 0);
    frames(s, 5);
    EXPECT_EQ(ads(), 1);
    // Showing the advertisement starts the idle time over.
    EXPECT_LT(s.getIdleTime(), 1.0f);
    frames(s, 30 * 40);
    EXPECT_EQ(ads(), 1);  // once per entry

    s.onExitState();
    s.onEnterState(nullptr);
    frames(s, 30 * 10);
    // 10 s before and 10 s after the touch would pass 15 s together, but neither stretch does so
    // alone.
    s.onTouchDown(1, 1);  // a touch restarts the idle time
    frames(s, 30 * 10);
    EXPECT_EQ(ads(), 1);
    s.onTouchUp(1, 1);  // and so does a release
    frames(s, 30 * 15 - 3);
    EXPECT_EQ(ads(), 1);
    frames(s, 5);
    EXPECT_EQ(ads(), 2);
}

TEST_F(IdleAdsTest, NoAdvertisementWhenOffOrInTheSpecialAdvertisingMode) {
    record();
    // A negative interval switches the advertisement off, here for a full minute without a touch.
    Screen off(&calls, -1.0f);
    off.onEnterState(nullptr);
    frames(off, 30 * 60);
    EXPECT_EQ(ads(), 0);

    // Added after the first screen has run, so that one's result rests on its interval alone.
    host.add(HOST_GAME_LOGIC, "isSPAds", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    Screen special(&calls, 15.0f);
    special.onEnterState(nullptr);
    frames(special, 30 * 16);
    EXPECT_EQ(ads(), 0);
    EXPECT_EQ(host.count("isSPAds"), 1);  // the timer fired and asked
}

}  // namespace
