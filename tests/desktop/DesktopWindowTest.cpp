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
#include "platform/HostMethods.h"
#include "hosts/common/InputScript.h"
#include "hosts/desktop/DesktopLoop.h"
#include "tests/support/TestSupport.h"

namespace {

using namespace Zem;

// Owns one window per test. The loop tests share an order: build the frame host and the desktop,
// call start(), queue events, then run the loop. Events must be queued after start(), because it
// empties the SDL queue. In most tests the local named host is the window's frame host and hides
// the fixture's handler registry of the same name.
class DesktopWindowTest : public ZemTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // SDL picks its video driver when video is initialised, so this has to come before
        // create().
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // A skip raised in SetUp() also keeps the test body from running, so no test works with a
        // window that failed to open.
        if (!window.create("test", 480, 320)) GTEST_SKIP() << "no SDL offscreen window: " << window.error();
    }

    // Fills in the real window's id, as SDL does for its own events. SDL_PushEvent() copies the
    // event, so a local is enough.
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
        // The view is installed before nativeInit(), so it is in place while the game starts up at
        // the surface's size.
        services().view = &host;
        int w, h;
        host.surfaceSize(w, h);
        nativeInit(w, h);
        // Pumping first moves pending driver events into the queue, where the flush can drop them.
        // A leftover focus or size event would otherwise reach the loop and upset the frame and
        // pause counts.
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
    // The second round draws in the context recreated at the end of the first, which proves that
    // it is usable and not merely created.
    for (int round = 0; round < 2; ++round) {
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        std::vector<unsigned char> rgba = window.readPixels(w, h);
        ASSERT_EQ(rgba.size(), size_t(480) * 320 * 4);
        // Byte 2 is blue and byte 0 red in the first RGBA pixel.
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
    // Already queued when the loop starts, so it is handled before the first frame and the frame
    // count stays 0.
    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    // Cleared after start-up, so the counts below cover the loop alone.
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
    // The frame limit of 3 ends this run, and the pause path must still be taken once on the way
    // out.
    EXPECT_TRUE(ZemHost::runDesktopWindow(window, host, runner, desktop, 3, shot));
    EXPECT_EQ(runner.frame(), 3);
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(log.count("Start Pause"), 1);
}

// The last frame's shot is written when the run ends early because the game asked to leave,
// as offscreen, and is reported as written only when it was.
TEST_F(DesktopWindowTest, LastShotOnlyWhenTheLastFrameWasDrawn) {
    // Each row gives the input script, whether a close event is waiting at the start, the frame
    // limit, and whether a shot is expected.
    struct Case {
        const char* script;
        bool closeAtStart;
        int frames;
        bool written;
    } cases[] = {
        {"", false, 3, true},             // the last frame of --frames
        {"2 key back\n", false, 10, true},  // the game leaves at frame 2 (a host that ends the run)
        {"", true, 10, false},             // the player closed the window before the last frame
    };
    for (const Case& c : cases) {
        // Called frameHost here because the fixture's registry, host, is needed below for the exit
        // handler.
        ZemHost::DesktopFrameHost frameHost(&window, nullptr, 480, 320);
        // Built without dialogs, so the desktop does not claim showExitAlert and the handler added
        // below is the one that answers.
        DesktopHost desktop(tmp->file("data"), false, nullptr);
        desktop.registerHandlers(host);
        // A host without a player to ask ends the run when the game wants to leave.
        host.add(HOST_GAME_LOGIC, "showExitAlert", "()V", [](const HostArgs&) {
            HostApi::exitGame();
            return HostValue();
        });
        frameHost.attach(nullptr, &desktop);
        start(frameHost);
        std::vector<ZemHost::InputEvent> events;
        std::string error;
        ASSERT_TRUE(ZemHost::parseInputScript(c.script, events, error)) << error;
        ZemHost::FrameRunner runner(frameHost, events);
        if (c.closeAtStart) pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
        std::string shot = tmp->file("last.png");
        // The rounds share one path, so the previous round's shot has to go or the existence check
        // would pass on an old file. Removing a file that is not there is no error.
        std::filesystem::remove(shot);
        // Starts as the opposite of the expected value, so the check fails if the loop leaves the
        // flag untouched.
        bool taken = !c.written;
        EXPECT_TRUE(ZemHost::runDesktopWindow(window, frameHost, runner, desktop, c.frames, shot, &taken));
        EXPECT_EQ(std::filesystem::exists(shot), c.written) << c.script;
        EXPECT_EQ(taken, c.written) << c.script;
    }
}

TEST_F(DesktopWindowTest, LosingFocusPausesAndAClosedBackgroundWindowIsNotPausedTwice) {
    ZemHost::DesktopFrameHost host(&window, nullptr, 480, 320);
    DesktopHost desktop(tmp->file("data"), false, nullptr);
    start(host);
    ZemHost::FrameRunner runner(host);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    // Nothing is drawn while the window is in the background, so the limit of 100 frames would not
    // be reached; the quit event is what ends the run.
    pushQuit();
    log.clear();
    EXPECT_TRUE(ZemHost::runDesktopWindow(window, host, runner, desktop, 100, ""));
    EXPECT_EQ(runner.frame(), 0) << "nothing is drawn in the background";
    // Losing focus has already paused the game, so quitting must not run the pause path again.
    EXPECT_EQ(log.count("Start Pause"), 1);
}

TEST_F(DesktopWindowTest, ResizingScalesAndCentresTheDesignArea) {
    ZemHost::DesktopFrameHost host(&window, nullptr, 480, 320);
    DesktopHost desktop(tmp->file("data"), false, nullptr);
    start(host);
    SDL_SetWindowSize(window.window(), 1280, 720);
    // Pushed by hand so that the loop sees a size change whether or not the driver reports one
    // itself.
    pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    pushQuit();
    ZemHost::FrameRunner runner(host);
    ZemHost::runDesktopWindow(window, host, runner, desktop, 10, "");
    Director& director = Director::getSingleton();
    EXPECT_EQ(director.frameWidth(), 1280);
    EXPECT_EQ(director.frameHeight(), 720);
    // The smaller ratio wins: 1280 / 480 is about 2.67 and 720 / 320 is 2.25. At 2.25 the 480 wide
    // design area becomes 1080 pixels, and the 200 left over are split into 100 on each side.
    EXPECT_FLOAT_EQ(director.scale(), 2.25f);
    EXPECT_EQ(director.viewportX(), 100);
    EXPECT_EQ(director.viewportWidth(), 1080);
    GLint viewport[4];
    // GL's own state is read as well, as x, y, width and height, to show that the director's
    // figures were really applied.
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
    // A script line is a frame number followed by an action; this one drops the context at frame
    // 2, inside the run of 3 frames.
    ASSERT_TRUE(ZemHost::parseInputScript("2 lost-context\n", events, error)) << error;
    ZemHost::FrameRunner runner(host, events);
    log.clear();
    EXPECT_TRUE(ZemHost::runDesktopWindow(window, host, runner, desktop, 3, ""));
    EXPECT_TRUE(log.contains("main", "Reset"));
}

}  // namespace
