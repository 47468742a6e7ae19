// The window and its loop on SDL's offscreen video driver: a real SDL window with an
// OpenGL ES 1.1 context and real SDL event delivery, without a display.
#include <gtest/gtest.h>

#include <GLES/gl.h>
#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "app/Entries.h"
#include "backends/desktop/DesktopHost.h"
#include "backends/desktop/SdlWindow.h"
#include "engine/Director.h"
#include "hosts/common/InputScript.h"
#include "hosts/desktop/DesktopLoop.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Zem;

class DesktopWindowTest : public ZemTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (!window.create("test", 480, 320)) GTEST_SKIP() << "no SDL offscreen window: " << window.error();
    }

    void pushWindowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = SDL_GetWindowID(window.window());
        SDL_PushEvent(&e);
    }
    void pushQuit() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }
    // Starts the game in the window, as the program does.
    void start(ZemHost::DesktopFrameHost& host) {
        services().view = &host;
        int w, h;
        host.surfaceSize(w, h);
        nativeInit(w, h);
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // the driver's own start-up events
    }

    SdlWindow window;
};

TEST_F(DesktopWindowTest, ContextDrawsReadsBackAndSurvivesRecreation) {
    int w, h;
    window.drawableSize(w, h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 320);
    std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_NE(version.find("ES-CM 1.1"), std::string::npos) << version;
    for (int round = 0; round < 2; ++round) {
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        std::vector<unsigned char> rgba = window.readPixels(w, h);
        ASSERT_EQ(rgba.size(), size_t(480) * 320 * 4);
        EXPECT_EQ(rgba[2], 255);
        EXPECT_EQ(rgba[0], 0);
        ASSERT_TRUE(window.recreateContext()) << window.error();
    }
}

TEST_F(DesktopWindowTest, ClosingRunsThePausePathOnce) {
    ZemHost::DesktopFrameHost host(&window, nullptr, 480, 320);
    DesktopHost desktop(tmp->file("data"), false, nullptr);
    start(host);
    ZemHost::FrameRunner runner(host);
    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    log.clear();
    EXPECT_TRUE(ZemHost::runDesktopWindow(window, host, runner, desktop, -1, ""));
    EXPECT_EQ(runner.frame(), 0);
    EXPECT_EQ(log.count("Start Pause"), 1);
    EXPECT_EQ(log.count("enter background"), 1);
}

TEST_F(DesktopWindowTest, FramesThenTheLastShotThenThePausePath) {
    ZemHost::DesktopFrameHost host(&window, nullptr, 480, 320);
    DesktopHost desktop(tmp->file("data"), false, nullptr);
    start(host);
    ZemHost::FrameRunner runner(host);
    log.clear();
    std::string shot = tmp->file("last.png");
    EXPECT_TRUE(ZemHost::runDesktopWindow(window, host, runner, desktop, 3, shot));
    EXPECT_EQ(runner.frame(), 3);
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(log.count("Start Pause"), 1);
}

TEST_F(DesktopWindowTest, LosingFocusPausesAndAClosedBackgroundWindowIsNotPausedTwice) {
    ZemHost::DesktopFrameHost host(&window, nullptr, 480, 320);
    DesktopHost desktop(tmp->file("data"), false, nullptr);
    start(host);
    ZemHost::FrameRunner runner(host);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushQuit();
    log.clear();
    EXPECT_TRUE(ZemHost::runDesktopWindow(window, host, runner, desktop, 100, ""));
    EXPECT_EQ(runner.frame(), 0) << "nothing is drawn in the background";
    EXPECT_EQ(log.count("Start Pause"), 1);
}

TEST_F(DesktopWindowTest, ResizingScalesAndCentresTheDesignArea) {
    ZemHost::DesktopFrameHost host(&window, nullptr, 480, 320);
    DesktopHost desktop(tmp->file("data"), false, nullptr);
    start(host);
    SDL_SetWindowSize(window.window(), 1280, 720);
    pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    pushQuit();
    ZemHost::FrameRunner runner(host);
    ZemHost::runDesktopWindow(window, host, runner, desktop, 10, "");
    Director& director = Director::getSingleton();
    EXPECT_EQ(director.frameWidth(), 1280);
    EXPECT_EQ(director.frameHeight(), 720);
    EXPECT_FLOAT_EQ(director.scale(), 2.25f);
    EXPECT_EQ(director.viewportX(), 100);
    EXPECT_EQ(director.viewportWidth(), 1080);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 100);
    EXPECT_EQ(viewport[2], 1080);
    EXPECT_EQ(viewport[3], 720);
}

TEST_F(DesktopWindowTest, ScriptedLostContextReinitialisesInTheWindow) {
    ZemHost::DesktopFrameHost host(&window, nullptr, 480, 320);
    DesktopHost desktop(tmp->file("data"), false, nullptr);
    start(host);
    std::vector<ZemHost::InputEvent> events;
    std::string error;
    ASSERT_TRUE(ZemHost::parseInputScript("2 lost-context\n", events, error)) << error;
    ZemHost::FrameRunner runner(host, events);
    log.clear();
    EXPECT_TRUE(ZemHost::runDesktopWindow(window, host, runner, desktop, 3, ""));
    EXPECT_TRUE(log.contains("main", "Reset"));
}

}  // namespace
