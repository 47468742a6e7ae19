// The host's frame loop and runtime, in process, over the real native entries.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "app/Entries.h"
#include "app/Seed.h"
#include "backends/headless/HeadlessGL.h"
#include "engine/Director.h"
#include "engine/services/Platform.h"
#include "game/states/StateManager.h"
#include "game/data/MissionManager.h"
#include "game/player/GameRecord.h"
#include "hosts/common/HostRuntime.h"
#include "hosts/common/InputScript.h"
#include "platform/HostMethods.h"
#include "platform/HostPlatform.h"
#include "tests/support/TestSupport.h"

using namespace Zem;
using namespace ZemHost;

namespace {

// Drives the frame loop and the host runtime inside the test process and checks what they cause. A
// recording game state and a fake host both append to this one list, so a test can compare the
// order of calls across the two. The FrameRunner tests build a runner from a parsed script, run
// some frames and compare the list. The HostRuntime tests install a runtime on a temporary data
// folder, which fills the global services, and then call the game's platform functions; those
// services must be reset after each test.
std::vector<std::string> g_calls;

// Stands in for a game screen. Only updates, renders and touches are recorded; keys and the enter,
// exit and resource calls are ignored, so they never show up in the expected lists.
class RecordingState : public IState {
public:
    void onEnterState(void*) override {}
    void onExitState() override {}
    void update(float) override { g_calls.push_back("update"); }
    void render() override { g_calls.push_back("render"); }
    void retainResource() override {}
    void releaseResource() override {}
    void onTouchDown(int x, int y) override { g_calls.push_back("down " + xy(x, y)); }
    void onTouchUp(int x, int y) override { g_calls.push_back("up " + xy(x, y)); }
    void onTouchMove(int x, int y) override { g_calls.push_back("move " + xy(x, y)); }
    void onKeyDown(unsigned char) override {}
    void onKeyUp(unsigned char) override {}

private:
    static std::string xy(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
};

class RecordingFactory : public IStateFactory {
public:
    // Id 1 is the one state that exists here; other ids get null.
    IState* createStateById(int id, void*) override { return id == 1 ? new RecordingState : nullptr; }
};

// A frame host over an offscreen surface that records what the loop asks of it.
class FakeHost : public IFrameHost {
public:
    explicit FakeHost(HeadlessGL& gl) : m_gl(gl) {}
    void present() override { g_calls.push_back("present"); }
    // Really destroys the offscreen context and makes a new one, then calls nativeInit() a second
    // time, which is the call that lets the game restore itself. False means that no new context
    // could be made.
    bool loseContext() override {
        g_calls.push_back("lose");
        m_gl.destroyContext();
        if (!m_gl.create(480, 320)) return false;
        nativeInit(480, 320);
        return true;
    }
    // Writes no file. A path with "bad" in it plays the failed write.
    bool screenshot(const std::string& path) override {
        g_calls.push_back("shot " + path);
        return path.find("bad") == std::string::npos;
    }
    // Set by a test to end a run early.
    bool shouldStop() override { return stop; }
    bool stop = false;

private:
    HeadlessGL& m_gl;
};

class FrameRunnerTest : public ZemTest::GLFixture {
protected:
    // The GL context comes first and the state factory is in place before nativeInit(). The lists
    // are cleared last, so that calls and log lines from start-up do not count in the tests.
    void SetUp() override {
        GLFixture::SetUp();
        StateManager::create(new RecordingFactory);
        nativeInit(480, 320);
        g_calls.clear();
        log.clear();
    }
    // A script that does not parse fails the test with the parser's message, but the test goes on
    // with whatever events were read.
    std::vector<InputEvent> script(const std::string& text) {
        std::vector<InputEvent> ev;
        std::string error;
        EXPECT_TRUE(parseInputScript(text, ev, error)) << error;
        return ev;
    }
};

using Calls = std::vector<std::string>;

// A tap is a down on its own frame and an up on the next, so the tap at frame 2 makes 3 the last
// scripted frame. The state receives y counted from the bottom: 320 - 40 = 280. Shots fall between
// render and present.
TEST_F(FrameRunnerTest, EventsBeforeTheFrameShotsAfterItPresentLast) {
    FakeHost fake(gl);
    FrameRunner runner(fake, script("2 tap 100 40\n2 shot a.png\n"));
    EXPECT_EQ(runner.lastScriptedFrame(), 3);
    EXPECT_TRUE(runner.run(3, "last.png"));
    EXPECT_EQ(g_calls, (Calls{"update", "render", "present",                                      // frame 1
                              "down 100,280", "update", "render", "shot a.png", "present",        // frame 2
                              "up 100,280", "update", "render", "shot last.png", "present"}));  // frame 3
    EXPECT_EQ(runner.frame(), 3);
}

// The pause acts before frame 2 and the resume before frame 4, so frames 2 and 3 consist of a
// present alone, while frame 4 updates and draws again.
TEST_F(FrameRunnerTest, PausedFramesDrawNothingButCount) {
    FakeHost fake(gl);
    FrameRunner runner(fake, script("2 pause\n4 resume\n"));
    EXPECT_TRUE(runner.run(4));
    EXPECT_EQ(g_calls, (Calls{"update", "render", "present", "present", "present", "update", "render", "present"}));
    EXPECT_TRUE(log.contains("main", "Start Pause"));
    EXPECT_FALSE(Director::getSingleton().isPaused());
}

// The loss is handled before frame 2 is updated. The same state pointer afterwards shows that the
// game carried on rather than starting a new state.
TEST_F(FrameRunnerTest, LostContextTakesTheRecreationPathAndTheGameGoesOn) {
    FakeHost fake(gl);
    FrameRunner runner(fake, script("2 lost-context\n"));
    IState* before = StateManager::getSingleton().currentState();
    EXPECT_TRUE(runner.run(2));
    EXPECT_EQ(g_calls, (Calls{"update", "render", "present", "lose", "update", "render", "present"}));
    EXPECT_TRUE(log.contains("main", "Reset"));
    EXPECT_EQ(StateManager::getSingleton().currentState(), before);
}

// A stop does not cut a frame short: frame 2 is still updated, drawn, saved under the last shot's
// name and presented before the run ends. The second run() counts on from the first.
TEST_F(FrameRunnerTest, StopEndsTheRunWithTheLastShotTakenBeforePresent) {
    FakeHost fake(gl);
    FrameRunner runner(fake);
    EXPECT_TRUE(runner.run(1));
    fake.stop = true;
    g_calls.clear();
    EXPECT_TRUE(runner.run(10, "end.png"));
    EXPECT_EQ(runner.frame(), 2);
    EXPECT_EQ(g_calls, (Calls{"update", "render", "shot end.png", "present"}));
}

// A failure makes run() return false without ending it, so frame 2 is still reached. Errors from a
// script name their line; the final shot belongs to no line, so its message has none.
TEST_F(FrameRunnerTest, FailedActionsAreReportedAndTheRunGoesOn) {
    FakeHost fake(gl);
    FrameRunner runner(fake, script("1 shot bad.png\n"));
    EXPECT_FALSE(runner.run(2));
    EXPECT_EQ(runner.lastError(), "line 1: cannot write 'bad.png'");
    EXPECT_EQ(runner.frame(), 2);
    FrameRunner last(fake);
    EXPECT_FALSE(last.run(1, "bad-last.png"));
    EXPECT_EQ(last.lastError(), "cannot write 'bad-last.png'");
}

// ---- the host runtime

class HostRuntimeTest : public ::testing::Test {
protected:
    // The runtime is local to the test body and already gone here, while the global services still
    // point into it; resetting them keeps the next test from using those pointers.
    void TearDown() override { services() = Services{}; }
    // Each call within a test names the same data folder, so a second runtime finds what the first
    // one saved.
    HostOptions options(bool wide = false) {
        HostOptions o;
        o.assets = ZemTest::assetsDir();
        o.dataDir = dir.file("data");
        o.wide = wide;
        return o;
    }
    ZemTest::TempDir dir;
};

TEST_F(HostRuntimeTest, InstallsTheServicesAndAnswersTheDesktopHostMethods) {
    HostRuntime runtime(options(true), nullptr, nullptr);
    std::string error;
    ASSERT_TRUE(runtime.install(error)) << error;
    EXPECT_EQ(services().host, &runtime.registry());
    EXPECT_EQ(std::string(getUserDocDirectory()), dir.file("data"));
    unsigned long size = 0;
    unsigned char* manifest = getFileData("manifest.txt", "rb", &size);
    EXPECT_NE(manifest, nullptr);
    // The caller owns the buffer and frees it as an array.
    delete[] manifest;
    EXPECT_NE(services().images, nullptr);
    EXPECT_NE(services().text, nullptr);

    EXPECT_TRUE(isWideScreen());
    EXPECT_EQ(getDeviceId(), "ZemHostDevice");
    EXPECT_EQ(getBitmapScale(), 1);
    EXPECT_FALSE(HostApi::isCMCC());  // not provided: the library's default
    EXPECT_FALSE(runtime.exitRequested());
    // With this host the alert opens nothing and only raises the flag read below.
    HostApi::showExitAlert();
    EXPECT_TRUE(runtime.exitRequested());
}

// The inner block destroys the first runtime, and a second one on the same data folder plays the
// next start of the program. Tab, line breaks and backslash must come back unchanged, and of two
// values saved under one name the later counts.
TEST_F(HostRuntimeTest, SettingsSurviveTheProcess) {
    {
        HostRuntime runtime(options(), nullptr, nullptr);
        std::string error;
        ASSERT_TRUE(runtime.install(error)) << error;
        saveConfigString("name", "tab\there\nnew line \\ end");
        saveConfigInt("music", 1);
        saveConfigInt("music", 0);
        EXPECT_EQ(getConfigInt("music"), 0);
    }
    HostRuntime again(options(), nullptr, nullptr);
    std::string error;
    ASSERT_TRUE(again.install(error)) << error;
    EXPECT_EQ(getConfigString("name"), "tab\there\nnew line \\ end");
    EXPECT_EQ(getConfigInt("music"), 0);
    // An unknown name reads as an empty text, and a text that is no number reads as 0.
    EXPECT_EQ(getConfigString("never"), "");
    EXPECT_EQ(getConfigInt("name"), 0);
    // A hand-edited number out of range is held at the int bounds.
    saveConfigString("big", "99999999999");
    saveConfigString("small", "-99999999999");
    EXPECT_EQ(getConfigInt("big"), INT_MAX);
    EXPECT_EQ(getConfigInt("small"), INT_MIN);
}

// The alert's callback captures nothing, so it needs a global to report through.
std::vector<int> g_answers;

// An answer reaches the callback once, as 0 for false, and closes the alert. The answers given
// before it opens and after it closes are dropped, so the list is {0} and not {0, 1}.
TEST_F(HostRuntimeTest, CustomAlertWaitsForItsAnswer) {
    HostRuntime runtime(options(), nullptr, nullptr);
    std::string error;
    ASSERT_TRUE(runtime.install(error)) << error;
    EXPECT_EQ(runtime.pendingAlert(), nullptr);
    runtime.answerAlert(true);  // nothing open: nothing answered
    showAlertViewBox(1, "Title", "Leave?", [](int v) { g_answers.push_back(v); }, "Yes", "No");
    ASSERT_NE(runtime.pendingAlert(), nullptr);
    EXPECT_EQ(runtime.pendingAlert()->message, "Leave?");
    EXPECT_EQ(runtime.pendingAlert()->button2, "No");
    EXPECT_EQ(runtime.pendingAlert()->type, 1);
    runtime.answerAlert(false);
    EXPECT_EQ(runtime.pendingAlert(), nullptr);
    runtime.answerAlert(true);
    EXPECT_EQ(g_answers, std::vector<int>{0});
}

// The request only marks the screen as pending; the next afterFrame() fills in the name from the
// options and a character. An afterFrame() with no request leaves the record alone.
TEST_F(HostRuntimeTest, FirstStartScreenIsAnsweredAfterTheFrameWithTheName) {
    HostOptions o = options();
    o.name = "Ann";
    HostRuntime runtime(o, nullptr, nullptr);
    std::string error;
    ASSERT_TRUE(runtime.install(error)) << error;
    MissionManager::init();
    GameRecord::create();
    PlayerRecord& record = GameRecord::getSingleton().m_playerRecord;
    ASSERT_TRUE(record.m_isNew);
    runtime.afterFrame();  // nothing asked: nothing answered
    EXPECT_NE(record.m_name, "Ann");
    HostApi::startFirstView();
    EXPECT_TRUE(runtime.firstViewPending());
    EXPECT_NE(record.m_name, "Ann");  // not inside the host call
    runtime.afterFrame();
    EXPECT_FALSE(runtime.firstViewPending());
    EXPECT_EQ(record.m_name, "Ann");
    EXPECT_EQ(record.m_iconId, 1);
    EXPECT_TRUE(record.isPlayerUnlock(1));
    // `record` refers into the GameRecord and must not be used from here on.
    GameRecord::destroy();
    MissionManager::destroy();
}

TEST_F(HostRuntimeTest, SeedIsFixedOnlyWhenAsked) {
    HostOptions o = options();
    o.seedSet = true;
    o.seed = 77;
    HostRuntime runtime(o, nullptr, nullptr);
    std::string error;
    ASSERT_TRUE(runtime.install(error)) << error;
    EXPECT_EQ(startupSeed(), 77);
    // The seed is global and would otherwise stay at 77 for the tests that follow.
    clearStartupSeed();
}

TEST_F(HostRuntimeTest, InstallFailsWithAReason) {
    HostOptions o = options();
    o.assets = dir.file("no-assets");
    HostRuntime runtime(o, nullptr, nullptr);
    std::string error;
    EXPECT_FALSE(runtime.install(error));
    EXPECT_EQ(error, "no assets directory '" + dir.file("no-assets") + "'");

    // A plain file stands where a folder is needed, so no directory can be created beneath it.
    std::ofstream(dir.file("plain")) << "x";
    // Starts again from valid options, so that the data folder is the only thing wrong this time.
    o = options();
    o.dataDir = dir.file("plain") + "/data";
    HostRuntime blocked(o, nullptr, nullptr);
    EXPECT_FALSE(blocked.install(error));
    EXPECT_EQ(error, "cannot create the data directory '" + o.dataDir + "'");
}

}  // namespace
