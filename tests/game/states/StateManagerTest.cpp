/*
 * Pins down when StateManager creates, enters, leaves and deletes states, and in which order. A
 * recording factory hands it states that write each call into a global event list, and the tests
 * compare that list word for word. A request is carried out at once if there is no current state
 * and otherwise waits for update or carryOutPending. The list and the serial counter are shared by
 * all states, so the fixture resets them before it creates a manager and destroys the manager
 * after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameStateFactory.h"
#include "game/states/StateManager.h"

using namespace Zem;

namespace {

// Global and not a member, because a state still logs its own deletion when the manager lets it
// go.
std::vector<std::string> g_events;
int g_serial = 0;

// Records every call as "<id>#<serial>.<call>" so two states of one id stay apart.
class RecState : public IState {
public:
    // The name is complete before the first log call. Each construction takes the next serial, so
    // a second state of id 1 logs as 1#2 while the first remains 1#1.
    RecState(int id) : m_name(std::to_string(id) + "#" + std::to_string(++g_serial)) { log("ctor"); }
    ~RecState() override { log("delete"); }
    void onEnterState(void* data) override {
        log("enter:" + std::to_string(stateDataToInt(data)));
        // Makes a request from inside an entry, while the manager is still in the middle of a
        // change. Zero means no request.
        if (requestOnEnter) StateManager::getSingleton().newSetState(requestOnEnter, nullptr, false, true);
    }
    void onExitState() override { log("exit"); }
    // to_string prints six decimals, so a step of 0.5 is logged as 0.500000.
    void update(float dt) override { log("update:" + std::to_string(dt)); }
    void render() override { log("render"); }
    void retainResource() override { log("retain"); }
    void releaseResource() override { log("release"); }
    void onTouchDown(int x, int y) override { log("down:" + std::to_string(x) + "," + std::to_string(y)); }
    void onTouchUp(int x, int y) override { log("up:" + std::to_string(x) + "," + std::to_string(y)); }
    void onTouchMove(int x, int y) override { log("move:" + std::to_string(x) + "," + std::to_string(y)); }
    // The key is promoted to an int and logged as a number, so key 4 reads "4" and not as a
    // character.
    void onKeyDown(unsigned char k) override { log("keydown:" + std::to_string(k)); }
    void onKeyUp(unsigned char k) override { log("keyup:" + std::to_string(k)); }

    static int requestOnEnter;

private:
    void log(const std::string& what) { g_events.push_back(m_name + "." + what); }
    std::string m_name;
};
int RecState::requestOnEnter = 0;

// Knows ids 1, 2 and 7; anything else creates nothing.
class RecFactory : public IStateFactory {
public:
    IState* createStateById(int id, void*) override {
        if (id == 1 || id == 2 || id == 7) return new RecState(id);
        return nullptr;
    }
};

class StateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_events.clear();
        g_serial = 0;
        RecState::requestOnEnter = 0;
        // Comes after the resets, so the first state a test creates has serial 1.
        sm = StateManager::create(new RecFactory);
    }
    void TearDown() override { StateManager::destroy(); }
    // Starts at state 1 and forgets its events.
    void startAt1() {
        // There is no current state yet, so this takes effect without an update. The events are
        // cleared but the serial is not: the next state built is number 2.
        sm->newSetState(1, nullptr, false, true);
        g_events.clear();
    }
    StateManager* sm = nullptr;
};

using Events = std::vector<std::string>;

TEST_F(StateManagerTest, FirstRequestIsCarriedOutAtOnce) {
    sm->newSetState(1, stateDataFromInt(42), false, true);
    EXPECT_EQ(g_events, (Events{"1#1.ctor", "1#1.retain", "1#1.enter:42"}));
    ASSERT_NE(sm->currentState(), nullptr);
    EXPECT_EQ(sm->currentState()->getStateId(), 1);
    EXPECT_FALSE(sm->hasPendingRequest());
}

// The new state retains its resources before the old one releases its own, so a counted resource
// used by both is not dropped in between. The old state leaves before the new one enters, and is
// deleted after that.
TEST_F(StateManagerTest, ChangeBuildsTheNewStateBeforeTearingDownTheOld) {
    startAt1();
    sm->newSetState(7, stateDataFromInt(3), false, true);
    // Deferred: nothing happens until the next update.
    EXPECT_TRUE(g_events.empty());
    EXPECT_TRUE(sm->hasPendingRequest());
    sm->update(0.5f);
    // The update that carries out the change goes on to the new state in the same frame, with the
    // full time step.
    EXPECT_EQ(g_events, (Events{"7#2.ctor", "7#2.retain", "1#1.exit", "7#2.enter:3", "1#1.release", "1#1.delete",
                                "7#2.update:0.500000"}));
    EXPECT_EQ(sm->currentState()->getStateId(), 7);
    // The third argument was false, so the old state is gone and can no longer be looked up by its
    // id.
    EXPECT_EQ(sm->stateById(1), nullptr);
}

// With the same id on both sides the old state is released and deleted before the new one enters,
// unlike a change between two ids. For a moment both exist, and the serials tell them apart.
TEST_F(StateManagerTest, ReentryTearsDownTheOldStateBeforeTheNewEntry) {
    startAt1();
    sm->newSetState(1, stateDataFromInt(5), false, true);
    sm->update(0.25f);
    EXPECT_EQ(g_events, (Events{"1#2.ctor", "1#2.retain", "1#1.exit", "1#1.release", "1#1.delete", "1#2.enter:5",
                                "1#2.update:0.250000"}));
    EXPECT_EQ(sm->stateById(1), sm->currentState());
}

TEST_F(StateManagerTest, APendingRequestCanBeCarriedOutBeforeTheNextFrame) {
    startAt1();
    sm->newSetState(7, stateDataFromInt(2), false, true);
    sm->carryOutPending();
    EXPECT_EQ(g_events, (Events{"7#2.ctor", "7#2.retain", "1#1.exit", "7#2.enter:2", "1#1.release", "1#1.delete"}));
    EXPECT_FALSE(sm->hasPendingRequest());
    // Nothing is left for the next frame but its update; with nothing pending it does nothing.
    g_events.clear();
    // A second call with nothing pending must not repeat the change.
    sm->carryOutPending();
    sm->update(0.5f);
    EXPECT_EQ(g_events, (Events{"7#2.update:0.500000"}));
}

TEST_F(StateManagerTest, SameIdWithoutReenterDoesNothing) {
    startAt1();
    IState* before = sm->currentState();
    // The fourth argument false turns a request for the current id into nothing: no new state is
    // built, and the running one just gets its update.
    sm->newSetState(1, nullptr, false, false);
    sm->update(0.1f);
    EXPECT_EQ(g_events, (Events{"1#1.update:0.100000"}));
    EXPECT_EQ(sm->currentState(), before);
}

TEST_F(StateManagerTest, OnlyTheLastRequestOfAFrameTakesEffect) {
    startAt1();
    sm->newSetState(7, nullptr, false, true);
    sm->newSetState(2, nullptr, false, true);
    sm->update(0.1f);
    EXPECT_EQ(sm->currentState()->getStateId(), 2);
    // State 7 must not even have been constructed: the later request replaces the earlier one
    // before either is carried out.
    for (const auto& e : g_events) EXPECT_EQ(e.find("7#"), std::string::npos) << e;
}

TEST_F(StateManagerTest, UnknownIdsLeaveTheCurrentStateInPlace) {
    startAt1();
    IState* before = sm->currentState();
    for (int id : {0, 5, 6, 99, -1}) {
        sm->newSetState(id, nullptr, false, true);
        sm->update(0.1f);
        EXPECT_EQ(sm->currentState(), before) << id;
        // The request is used up although the factory returned null; otherwise it would be tried
        // again in each frame.
        EXPECT_FALSE(sm->hasPendingRequest()) << id;
    }
    // One construction in total, the one from startAt1, so no failed request built a state.
    EXPECT_EQ(g_serial, 1);
}

TEST_F(StateManagerTest, KeptStateIsReusedWhenEnteredAgain) {
    startAt1();
    IState* first = sm->currentState();
    // The third argument true keeps the state being left, so state 1 can still be found by its id
    // while 7 is current.
    sm->newSetState(7, nullptr, true, true);
    sm->update(0.1f);
    EXPECT_EQ(sm->stateById(1), first);
    g_events.clear();
    // Now false, so state 7 is deleted on leaving while the kept state 1 retains its resources
    // again and enters with the new data.
    sm->newSetState(1, stateDataFromInt(9), false, true);
    sm->update(0.1f);
    // No constructor: the kept start state comes back; the settings state goes.
    EXPECT_EQ(g_events, (Events{"1#1.retain", "7#2.exit", "1#1.enter:9", "7#2.release", "7#2.delete",
                                "1#1.update:0.100000"}));
    EXPECT_EQ(sm->currentState(), first);
}

TEST_F(StateManagerTest, RequestFromAnEntryWaitsForTheNextFrame) {
    RecState::requestOnEnter = 7;
    sm->newSetState(1, nullptr, false, true);
    // Reset before the update, or state 7 would make a request from its own entry as well.
    RecState::requestOnEnter = 0;
    EXPECT_EQ(sm->currentState()->getStateId(), 1);
    EXPECT_TRUE(sm->hasPendingRequest());
    sm->update(0.1f);
    EXPECT_EQ(sm->currentState()->getStateId(), 7);
}

TEST_F(StateManagerTest, InputReachesOnlyTheCurrentState) {
    // Input and render must cope with there being no current state.
    sm->onTouchDown(1, 2);  // no state yet: dropped
    sm->render();
    EXPECT_TRUE(g_events.empty());
    startAt1();
    sm->onTouchDown(1, 2);
    sm->onTouchMove(3, 4);
    sm->onTouchUp(5, 6);
    sm->onKeyDown(4);
    sm->onKeyUp(4);
    sm->render();
    EXPECT_EQ(g_events, (Events{"1#1.down:1,2", "1#1.move:3,4", "1#1.up:5,6", "1#1.keydown:4", "1#1.keyup:4",
                                "1#1.render"}));
}

TEST(StateManagerCreate, SecondCreateKeepsTheFirstFactory) {
    StateManager* a = StateManager::create(new RecFactory);
    StateManager* b = StateManager::create(new GameStateFactory);
    // Both calls give the same manager, so a single destroy ends it.
    EXPECT_EQ(a, b);
    a->newSetState(7, nullptr, false, true);
    EXPECT_NE(a->currentState(), nullptr);
    StateManager::destroy();
}

// The real factory answers null for these ids, which the manager treats as a request to stay where
// it is.
TEST(GameStateFactoryTest, IdsWithoutAScreenCreateNothing) {
    GameStateFactory f;
    for (int id : {0, 5, 6, 10, -3}) EXPECT_EQ(f.createStateById(id, nullptr), nullptr) << id;
}

}  // namespace
