// The native entries end to end: start-up and the re-creation path, the frame with its GL
// error draining, touch conversion and slots, pause and resume, the back key, alert answers.
#include <GLES/gl.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "app/Entries.h"
#include "app/Root.h"
#include "engine/Director.h"
#include "engine/Globals.h"
#include "engine/Texture.h"
#include "engine/services/Platform.h"
#include "game/effects/EffectManager.h"
#include "game/data/StoreItemInfo.h"
#include "game/states/StateManager.h"
#include "platform/HostScreens.h"
#include "platform/SocialGameEngine.h"
#include "tests/support/TestSupport.h"

using namespace Zem;

namespace {

// Journal of the calls the states receive, in order. It lives outside the states because a state's
// own deletion is one of the entries. SetUp() empties it, and tests clear it again before the step
// they want to examine.
std::vector<std::string> g_calls;

// Records what reaches the current state; a touch-up at x = 1 asks for state 7.
class RecordingState : public IState {
public:
    // m_id is initialised before the body runs, so tag() can already use it here.
    explicit RecordingState(int id) : m_id(id) { g_calls.push_back(tag("ctor")); }
    ~RecordingState() override { g_calls.push_back(tag("delete")); }
    void onEnterState(void*) override { g_calls.push_back(tag("enter")); }
    void onExitState() override { g_calls.push_back(tag("exit")); }
    void update(float dt) override {
        g_calls.push_back(tag("update"));
        lastDt = dt;
    }
    void render() override { g_calls.push_back(tag("render")); }
    void retainResource() override {}
    void releaseResource() override {}
    void onTouchDown(int x, int y) override { g_calls.push_back(tag("down " + xy(x, y))); }
    void onTouchUp(int x, int y) override {
        g_calls.push_back(tag("up " + xy(x, y)));
        // Only asks for the change, from inside a touch handler, so that a test can check when the
        // switch really takes place.
        if (x == 1) StateManager::getSingleton().newSetState(7, nullptr, false, true);
    }
    void onTouchMove(int x, int y) override { g_calls.push_back(tag("move " + xy(x, y))); }
    void onKeyDown(unsigned char k) override { g_calls.push_back(tag("key " + std::to_string(k))); }
    void onKeyUp(unsigned char) override {}

    // Static, so a test can read the last step without holding a pointer to the state.
    static float lastDt;

private:
    static std::string xy(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    // Puts the state's id in front, giving entries such as "1 down 50,300"; this shows which state
    // got a call while two of them exist during a change.
    std::string tag(const std::string& what) const { return std::to_string(m_id) + " " + what; }
    int m_id;
};
float RecordingState::lastDt = 0;

// Knows just the ids the tests use: 1, which start-up enters, and 7, which a touch-up at x = 1
// asks for. Other ids give null.
class RecordingFactory : public IStateFactory {
public:
    IState* createStateById(int id, void*) override { return (id == 1 || id == 7) ? new RecordingState(id) : nullptr; }
};

// The library started on a surface of the given size. The state machine is created first
// with the recording factory, so start-up's own create keeps it and enters state 1.
class EntriesTest : public ZemTest::GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        g_calls.clear();
        StateManager::create(new RecordingFactory);
    }
    // The host's answer about the wide screen has to be in place before nativeInit(), which picks
    // the design size from it. Clearing the journal and the log afterwards leaves a test with only
    // what its own calls produce.
    void start(int width, int height, bool wide = false) {
        host.add(HOST_GAME_LOGIC, "isWideScreen", "()Z", [wide](const HostArgs&) { return HostValue::ofBool(wide); });
        nativeInit(width, height);
        g_calls.clear();
        log.clear();
    }
    // Keeps the order of the lines and drops the other tags, so tests can compare whole sequences:
    // "main" holds the lines of the native entries, "App" those of the start-up and the store.
    std::vector<std::string> logOf(const std::string& tag) const {
        std::vector<std::string> out;
        for (const auto& l : log.lines)
            if (l.tag == tag) out.push_back(l.text);
        return out;
    }
};

using Lines = std::vector<std::string>;

TEST_F(EntriesTest, FirstInitStartsTheGameOnceAndEntersTheFirstState) {
    // Sets up the host by hand because start() would clear the journal and the log that this test
    // examines.
    host.add(HOST_GAME_LOGIC, "isWideScreen", "()Z", [](const HostArgs&) { return HostValue::ofBool(false); });
    nativeInit(960, 640);
    EXPECT_EQ(g_calls, (Lines{"1 ctor", "1 enter"}));
    ASSERT_NE(Root::getSingletonPtr(), nullptr);
    EXPECT_NE(EffectManager::getSingletonPtr(), nullptr);
    Director& director = Director::getSingleton();
    EXPECT_TRUE(director.hasGLView());
    // A 960x640 surface over the 480x320 design gives the scale of 2 expected below.
    EXPECT_EQ(director.designWidth(), 480);
    EXPECT_EQ(director.scale(), 2.0f);
    EXPECT_DOUBLE_EQ(director.animationInterval(), animationInterval);
    EXPECT_TRUE(log.contains("main", "Create"));
    EXPECT_TRUE(log.contains("App", "load OK"));
    EXPECT_TRUE(log.contains("App", "load OK Final"));
    EXPECT_EQ(CACHE_IMG_NUM, 16777216);
    // The social service is made before the record (step 10).
    ASSERT_NE(SocialGameEngine::getSingletonPtr(), nullptr);
    Lines app = logOf("App");
    // Gives the position of a line in the "App" log; a line that is absent counts as the position
    // just past the end.
    auto at = [&app](const char* line) { return std::find(app.begin(), app.end(), line) - app.begin(); };
    EXPECT_LT(at("SocialGameEngine initialized "), at("Load 0"));
    // A start-up that runs again (a second launch) returns at once.
    log.clear();
    // Calls the start-up directly, without nativeInit(), to show that the guard against a second
    // run sits in initGame() itself.
    initGame(nullptr);
    EXPECT_FALSE(log.contains("App", "load OK"));
}

TEST_F(EntriesTest, StoreScreenGetsAFreshStoreList) {
    start(480, 320);
    // Emptied first, so that a list that is filled afterwards can only have come from
    // presentStoreUI().
    StoreItemInfo::s_itemInfoArray.clear();
    presentStoreUI(1, nullptr);
    EXPECT_EQ(logOf("App"), (Lines{"presentStoreUI", "Load s1", "Load s2", "Load s3", "Load s4", "Load s5",
                                   "end presentStoreUI"}));
    EXPECT_FALSE(StoreItemInfo::s_itemInfoArray.empty());
    EXPECT_EQ(host.last("startStoreView")->args[0].i, 1);
}

// The GL state start-up leaves behind, as one comparable list. Blending, depth and alpha
// testing are left out: the quad renderer switches them per draw.
std::vector<float> glStateSnapshot() {
    // The order of the values matters to the caller: 0-2 are the enable flags, 3-6 the viewport's
    // x, y, width and height, 7-8 the alpha function and its reference, 9-10 the blend factors.
    std::vector<float> s;
    for (GLenum cap : {GL_TEXTURE_2D, GL_VERTEX_ARRAY, GL_TEXTURE_COORD_ARRAY})
        s.push_back(glIsEnabled(cap) ? 1.0f : 0.0f);
    GLint v[4];
    glGetIntegerv(GL_VIEWPORT, v);
    s.insert(s.end(), {float(v[0]), float(v[1]), float(v[2]), float(v[3])});
    GLint func = 0;
    glGetIntegerv(GL_ALPHA_TEST_FUNC, &func);
    GLfloat ref = 0;
    glGetFloatv(GL_ALPHA_TEST_REF, &ref);
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    s.insert(s.end(), {float(func), ref, float(src), float(dst)});
    return s;
}

// Replaces the GL context under a running game, then calls nativeInit() again. The second call
// must restore the GL state and leave the game's objects alone, so the pointers are compared as
// well as the log.
TEST_F(EntriesTest, SecondInitAfterALostContextKeepsTheGameAndRestoresGLState) {
    start(960, 640);
    const std::vector<float> before = glStateSnapshot();
    Root* root = Root::getSingletonPtr();
    IState* current = StateManager::getSingleton().currentState();
    gl.destroyContext();
    ASSERT_TRUE(gl.create(kWidth, kHeight)) << gl.error();
    // Proves that the new context differs from the old state; without this the final comparison
    // could pass even if nothing had been restored.
    ASSERT_NE(glStateSnapshot(), before);  // a fresh context has none of it
    nativeInit(960, 640);
    // The log must hold "Reset" alone; the first start writes "Create" instead.
    EXPECT_EQ(logOf("main"), (Lines{"Reset"}));
    EXPECT_FALSE(log.contains("App", "load OK"));
    EXPECT_TRUE(g_calls.empty());  // no state built, entered or left
    EXPECT_EQ(StateManager::getSingleton().currentState(), current);
    EXPECT_EQ(Root::getSingletonPtr(), root);
    EXPECT_EQ(glStateSnapshot(), before);
    // Index 5 is the viewport's width: three enable flags, then x and y, come before it.
    EXPECT_EQ(glStateSnapshot()[5], 960.0f);  // the viewport of the 960x640 surface
}

TEST_F(EntriesTest, FrameUpdatesByTheFixedStepThenRenders) {
    start(480, 320);
    nativeRender();
    nativeRender();
    EXPECT_EQ(g_calls, (Lines{"1 update", "1 render", "1 update", "1 render"}));
    // Exact comparison on purpose: the step is the float nearest to 1/30, however much real time
    // lies between the two calls.
    EXPECT_EQ(RecordingState::lastDt, 0.033333335f);
    EXPECT_TRUE(logOf("main").empty());  // no GL errors
}

TEST_F(EntriesTest, ChangeAskedFromATouchHappensAtTheStartOfTheNextFrame) {
    start(480, 320);
    nativeTouchesBegin(0, 2, 2);
    // At scale 1 the flip of y gives 320 - 318 = 2, hence "up 1,2" below.
    nativeTouchesEnd(0, 1, 318);  // design x = 1: the state asks for state 7
    EXPECT_EQ(g_calls.back(), "1 up 1,2");
    g_calls.clear();
    nativeRender();
    // The new state is built before the old one leaves, and the old one is deleted only after the
    // new one has been entered. The same frame then updates and renders state 7, so no frame is
    // lost to the change.
    EXPECT_EQ(g_calls, (Lines{"7 ctor", "1 exit", "7 enter", "1 delete", "7 update", "7 render"}));
}

TEST_F(EntriesTest, GLErrorsAreDrainedAndLoggedPerCall) {
    start(480, 320);
    // The error is raised before the frame but is reported after glPushMatrix(), the first point
    // where the frame checks. A logged name therefore tells where an error was found, not which
    // call caused it.
    glEnable(0x7fff);  // a pending GL_INVALID_ENUM before the frame
    nativeRender();
    EXPECT_EQ(logOf("main"), (Lines{"after glPushMatrix() glError (0x500)\n"}));
    EXPECT_EQ(log.lines.back().priority, LogPriority::Info);
    // The frame has to take the error out of GL as well as log it, or it would show up again at a
    // later check.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // A full matrix stack makes the frame's own push fail; the frame still runs.
    log.clear();
    g_calls.clear();
    GLint depth = 0;
    glGetIntegerv(GL_MAX_MODELVIEW_STACK_DEPTH, &depth);
    // The stack starts with one matrix, so counting from 1 makes depth - 1 pushes and fills it
    // exactly. The next push, the frame's own, then fails with a stack overflow, 0x503.
    for (int i = 1; i < depth; ++i) glPushMatrix();
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    nativeRender();
    EXPECT_EQ(logOf("main"), (Lines{"after glPushMatrix() glError (0x503)\n"}));
    EXPECT_EQ(g_calls, (Lines{"1 update", "1 render"}));
}

// x and y are surface pixels counted from the top left, as the host sends them; expectX and
// expectY are design units counted from the bottom left.
struct TouchCase {
    const char* name;
    int width, height;
    bool wide;
    float x, y;
    int expectX, expectY;
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class TouchConversionTest : public EntriesTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(TouchConversionTest, ReachesTheStateInDesignUnitsFromTheBottomLeft) {
    const TouchCase& c = GetParam();
    start(c.width, c.height, c.wide);
    nativeTouchesBegin(0, c.x, c.y);
    std::string expect = "1 down " + std::to_string(c.expectX) + "," + std::to_string(c.expectY);
    EXPECT_EQ(g_calls, (Lines{expect}));
}

// The expected values follow x = (px - left) / scale and y = 320 - (py - top) / scale, cut toward
// zero. On 1280x720, pixel (50, 40) gives (50 - 100) / 2.25 = -22.2, so -22, and 320 - 17.8 =
// 302.2, so 302. On 960x960 the top band is 160 high, so py = 100 gives 320 + 30 = 350, above the
// design area. Points in the bands are passed on, not dropped.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, TouchConversionTest,
    ::testing::Values(
        // scale 2, no bands
        TouchCase{"Surface960x640", 960, 640, false, 100, 40, 50, 300},
        // scale 2.25, viewport 1080x720 at (100, 0)
        TouchCase{"Surface1280x720AtTheViewportEdge", 1280, 720, false, 100, 40, 0, 302},
        // a point in the left band: -22.2 truncates toward zero
        TouchCase{"Surface1280x720InTheLeftBand", 1280, 720, false, 50, 40, -22, 302},
        // bands above and below: viewport 960x640 at (0, 160); a point in the top band
        TouchCase{"Surface960x960InTheTopBand", 960, 960, false, 100, 100, 50, 350},
        // wide screen: design 568x320, the flip of y still uses 320
        TouchCase{"WideSurface1136x640", 1136, 640, true, 1130, 620, 565, 10},
        // host values far outside the surface stay within the int range; not-a-number gives 0
        TouchCase{"HugePointsAreHeldInTheIntRange", 960, 640, false, 1e20f, 1e20f, INT_MAX, INT_MIN},
        TouchCase{"NegativeHugePointsAreHeldInTheIntRange", 960, 640, false, -1e20f, -1e20f, INT_MIN, INT_MAX},
        TouchCase{"NotANumberGivesZero", 960, 640, false, NAN, NAN, 0, 0}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

// 1136 / 2 = 568 and 640 / 2 = 320: the wide host answer widens the design size and leaves its
// height as it is.
TEST_F(EntriesTest, WideScreenHostGivesTheWideDesignSize) {
    start(1136, 640, true);
    EXPECT_EQ(phoneSize.x, 568.0f);
    EXPECT_EQ(phoneSize.y, 320.0f);
    EXPECT_EQ(Director::getSingleton().designWidth(), 568);
}

// Each pointer id owns one slot from begin to end. A second begin on a taken slot and a second end
// on an empty one are logged as errors and do not reach the state, so the journal holds one down
// and one up.
TEST_F(EntriesTest, TouchLinesAndSlots) {
    start(960, 640);
    nativeTouchesBegin(0, 100, 40);
    nativeTouchesBegin(0, 200, 40);  // the slot is taken
    nativeTouchesEnd(0, 100, 40);
    nativeTouchesEnd(0, 100, 40);  // the slot is empty now
    EXPECT_EQ(g_calls, (Lines{"1 down 50,300", "1 up 50,300"}));
    // Compared letter for letter, including "Beginnig" in the error line, which is spelt
    // differently from the line of a successful begin.
    EXPECT_EQ(logOf("main"), (Lines{"Beginning touches with id: 0, x=100.000000, y=40.000000",
                                    "Beginnig touches with id: 0 error",
                                    "Ending touches with id: 0, x=100.000000, y=40.000000",
                                    "Ending touches with id: 0 error"}));
    // Covers the error lines too: they have the same Debug priority, unlike the GL errors, which
    // are logged as Info.
    for (const auto& l : log.lines) EXPECT_EQ(l.priority, LogPriority::Debug) << l.text;
}

TEST_F(EntriesTest, IdsOutsideTheFiveSlotsAreErrors) {
    start(960, 640);
    nativeTouchesBegin(5, 100, 40);
    nativeTouchesBegin(-1, 100, 40);
    nativeTouchesEnd(7, 100, 40);
    int ids[] = {5};
    float xs[] = {100}, ys[] = {40};
    nativeTouchesMove(ids, xs, ys, 1);
    EXPECT_TRUE(g_calls.empty());
    // A refused begin or end logs its error alone, while a move writes the coordinates first and
    // then the error.
    EXPECT_EQ(logOf("main"), (Lines{"Beginnig touches with id: 5 error", "Beginnig touches with id: -1 error",
                                    "Ending touches with id: 7 error",
                                    "Moving touches with id: 5, x=100.000000, y=40.000000",
                                    "Moving touches with id: 5 error"}));
    // Every slot is still free.
    for (int id = 0; id < 5; ++id) nativeTouchesBegin(id, 0, 0);
    // Had one of the refused ids taken a slot, one of these five begins would have failed and the
    // count would be below 5.
    EXPECT_EQ(g_calls.size(), 5u);
}

TEST_F(EntriesTest, MoveStopsAtTheFirstPointerWithoutASlot) {
    start(960, 640);
    nativeTouchesBegin(0, 100, 40);
    nativeTouchesBegin(1, 200, 40);
    g_calls.clear();
    log.clear();
    // Pointer 3 has no slot and stands between two that have. Pointer 0 moves to 110 / 2 = 55, the
    // loop stops at 3, and pointer 1 gets no event although its slot is taken.
    int ids[] = {0, 3, 1};
    float xs[] = {110, 120, 130}, ys[] = {40, 40, 40};
    nativeTouchesMove(ids, xs, ys, 3);
    EXPECT_EQ(g_calls, (Lines{"1 move 55,300"}));
    EXPECT_EQ(logOf("main"), (Lines{"Moving touches with id: 0, x=110.000000, y=40.000000",
                                    "Moving touches with id: 3, x=120.000000, y=40.000000",
                                    "Moving touches with id: 3 error"}));
    // Two fingers reach the state as a plain stream of events.
    int both[] = {1, 0};
    float bx[] = {300, 400}, by[] = {40, 40};
    g_calls.clear();
    nativeTouchesMove(both, bx, by, 2);
    // The events come in the order of the arrays and not of the ids: pointer 1 at 300 / 2 = 150
    // comes first. The state is not told which finger moved.
    EXPECT_EQ(g_calls, (Lines{"1 move 150,300", "1 move 200,300"}));
    nativeTouchesCancel(both, bx, by, 2);  // ignored: the slots stay taken
    // Since cancel frees no slot, a new begin with id 0 has to fail; the error line is the proof.
    nativeTouchesBegin(0, 1, 1);
    EXPECT_TRUE(log.contains("main", "Beginnig touches with id: 0 error"));
}

// Leaves out start() on purpose: the host may send these events before the first surface exists,
// when there is no Director to pause or resume.
TEST_F(EntriesTest, ResumeBeforeAnyInitDoesNothing) {
    nativeOnResume();
    nativeOnPause();  // no application object yet either
    EXPECT_EQ(Director::getSingletonPtr(), nullptr);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(EntriesTest, PauseAndResume) {
    start(480, 320);
    CacheSystem& cache = *CacheSystem::getSingletonPtr();
    // The picture need not exist: the request alone puts an entry in the list, as the next line
    // confirms, so that the pause has something to clear.
    cache.cache("no-such-picture.png");
    ASSERT_EQ(cache.getList().size(), 1u);
    nativeOnPause();
    EXPECT_TRUE(Director::getSingleton().isPaused());
    EXPECT_TRUE(cache.getList().empty());
    EXPECT_EQ(cache.getCurrent(), 0);
    // The order is part of the check: the pause is announced, the cache is emptied, and the move
    // to the background comes last.
    EXPECT_EQ(logOf("main"), (Lines{"Start Pause", "Clear Cache", "enter background"}));
    nativeOnResume();
    EXPECT_FALSE(Director::getSingleton().isPaused());
    EXPECT_TRUE(g_calls.empty());  // the screen is neither left nor entered
}

TEST_F(EntriesTest, BackKeyAsksTheHostToShowItsExitAlert) {
    start(480, 320);
    // Drops the host calls made during start-up, so the counts below cover only the key presses.
    host.calls.clear();
    EXPECT_FALSE(nativeKeyDown(3));
    EXPECT_FALSE(nativeKeyDown(82));
    EXPECT_EQ(host.count("showExitAlert"), 0);
    // The back key returns false like the two before it; what sets it apart is the one call to the
    // host's exit alert.
    EXPECT_FALSE(nativeKeyDown(4));
    ASSERT_EQ(host.count("showExitAlert"), 1);
    EXPECT_EQ(host.last("showExitAlert")->cls, HOST_GAME_LOGIC);
    EXPECT_EQ(host.last("showExitAlert")->sig, "()V");
    EXPECT_TRUE(g_calls.empty());  // keys never reach the state
}

std::vector<int> g_answers;
void answerA(int v) { g_answers.push_back(v); }
// Adds 100, so one list shows both which callback ran and which button was pressed: 101 is the OK
// button reaching answerB.
void answerB(int v) { g_answers.push_back(100 + v); }

TEST_F(EntriesTest, CustomAlertAnswersGoToTheLastCallback) {
    g_answers.clear();
    // The missing title and second button reach the host as "", as the argument list below shows.
    // No start() is needed: alerts work before the game is initialised.
    showAlertViewBox(1, nullptr, "Quit?", answerA, "Yes", nullptr);
    const auto* call = host.last("showCustomMessageBox");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->cls, HOST_ACTIVITY);
    EXPECT_EQ(call->sig, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    EXPECT_EQ(call->args, (HostArgs{HostValue::ofString(""), HostValue::ofString("Quit?"), HostValue::ofString("Yes"),
                                    HostValue::ofString(""), HostValue::ofInt(1)}));
    nativeOnCustomDialogBtnOK();
    showAlertViewBox(0, "T", "Again?", answerB, "A", "B");  // replaces the slot
    // Without a message there is no host call, and the stored callback stays answerB. That is why
    // the count stops at 2 and both answers below are 100 or more.
    showAlertViewBox(0, "T", nullptr, answerA, "A", "B");   // no message: nothing at all
    EXPECT_EQ(host.count("showCustomMessageBox"), 2);
    nativeOnCustomDialogBtnCancel();
    nativeOnCustomDialogBtnOK();
    // OK passes 1 and cancel passes 0: answerA got 1, then answerB got 0 and 1. An answer does not
    // use up the callback, since the second one still reaches answerB.
    EXPECT_EQ(g_answers, (std::vector<int>{1, 100, 101}));
    EXPECT_EQ(logOf("main"), (Lines{"nativeOnCustomDialogBtnOK", "nativeOnCustomDialogBtnCancel",
                                    "nativeOnCustomDialogBtnOK"}));
}

// The text entries exist for the host to call but have no effect: the inserted text is not kept,
// reading it back gives null, and the state hears of neither call.
TEST_F(EntriesTest, TextInputEntriesAreInert) {
    start(480, 320);
    nativeInsertText("abc");
    nativeDeleteBackward();
    EXPECT_EQ(nativeGetContentText(), nullptr);
    EXPECT_TRUE(g_calls.empty());
}

}  // namespace
