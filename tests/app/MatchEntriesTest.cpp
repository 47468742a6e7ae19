/*
 * Feeds the match entries (start, received data, player left) and checks what comes out at the
 * other end: an entered state, or a call noted by a fake versus world. The fixture builds the
 * window, the message types, the match kit and the state manager that the entries work through.
 * The last test leaves all of that out, to show that the entries then do nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MatchEntries.h"
#include "app/MultiPlayDelegate.h"
#include "game/states/StateManager.h"
#include "game/ui/ModuleUI.h"
#include "net/MultiPlayerMatchKit.h"
#include "net/Protocol.h"
#include "net/VersusMessages.h"
#include "tests/support/FakeVersusWorld.h"
#include "tests/support/NoteStates.h"
#include "tests/support/TestSupport.h"

using namespace Zem;
using Bytes = std::vector<unsigned char>;

namespace {


class MatchEntriesTest : public ZemTest::GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        ZemTest::enteredStates().clear();
        ModuleUI::createWindow(Vector2(480, 320));
        Protocols::initProtocols();
        MultiPlayerMatchKit::init(2, 4, KIT_PELO, new MultiPlayDelegate);
        StateManager::create(new ZemTest::NoteFactory);
    }
    void TearDown() override {
        StateManager::destroy();
        MultiPlayerMatchKit::destroy();
        // The map holds raw pointers, so the messages are deleted before it is cleared. Clearing
        // it also lets the next SetUp register the types afresh.
        for (auto& kv : Protocol::s_protocolMap) delete kv.second;
        Protocol::s_protocolMap.clear();
        ModuleUI::resetForTests();
        GLFixture::TearDown();
    }
};

}  // namespace

TEST_F(MatchEntriesTest, AFormedMatchOpensTheOnlinePlayScreen) {
    nativeOnStartMatch();
    EXPECT_TRUE(ZemTest::enteredStates().empty());  // nobody is waiting for a match
    EXPECT_EQ(ModuleUI::s_loadingUI, nullptr);
    // The kit must be hosting before a start counts: the same entry did nothing a moment ago and
    // now enters one state and shows the loading window.
    MultiPlayerMatchKit::getSingleton().hostMatch();
    nativeOnStartMatch();
    EXPECT_EQ(ZemTest::enteredStates(), std::vector<std::string>{"2:9999"});
    EXPECT_NE(ModuleUI::s_loadingUI, nullptr);
}

TEST_F(MatchEntriesTest, TheHostsLengthIsHeldToTheArrayAndAtMostOneMessageIsRead) {
    // One whole message, low byte first: 0x64 0x00 is type 100, and the next four bytes are the
    // value 5. With sender 1 it shows up as "find 1 5".
    const Bytes find = {0x64, 0x00, 0x05, 0x00, 0x00, 0x00};
    struct Case {
        const char* name;
        long size;
        long length;
        bool applied;
    };
    const Case cases[] = {
        {"the exact length", 6, 6, true},
        {"a length past the array reads the array only", 6, 1000000, true},
        {"a shorter length cuts the message", 6, 3, false},
        {"length 0", 6, 0, false},
        {"a negative length", 6, -6, false},
        {"an empty array", 0, 6, false},
    };
    // What counts is the smaller of size and length: 6 and 1000000 give all 6 bytes, while 6 and 3
    // cut the value short and nothing is applied. Zero and negative lengths apply nothing either.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row, so calls from an earlier row cannot satisfy a later one.
        ZemTest::FakeVersusWorld world({1});
        nativeReceiveData(find.data(), c.size, c.length, 1);
        EXPECT_EQ(world.calls, c.applied ? std::vector<std::string>{"find 1 5"} : std::vector<std::string>{});
    }
}

TEST_F(MatchEntriesTest, APeerLeavingReachesTheOnlinePlayfield) {
    nativeOnPlayerDisconnect(1);  // no playfield: nothing to tell
    ZemTest::FakeVersusWorld world({1, 2});
    nativeOnPlayerDisconnect(2);
    EXPECT_EQ(world.calls, std::vector<std::string>{"left 2"});
}

// Uses no fixture on purpose, so no kit, state manager or message types are set up by this test.
// The fake world is there to catch any call that slips through.
TEST(MatchEntriesWithoutKitTest, EntriesBeforeStartUpDoNothing) {
    const Bytes find = {0x64, 0x00, 0x05, 0x00, 0x00, 0x00};
    ZemTest::FakeVersusWorld world({1});
    nativeOnStartMatch();
    nativeReceiveData(find.data(), 6, 6, 1);
    nativeOnPlayerDisconnect(1);
    EXPECT_TRUE(world.calls.empty());
}
