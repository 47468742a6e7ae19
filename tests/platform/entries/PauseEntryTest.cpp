// The host's pause entry pauses a live playfield and nothing on the menus.
#include <gtest/gtest.h>

#include "platform/entries/HostEntries.h"
#include "tests/game/world/WorldTestSupport.h"

using namespace Zem;

namespace {
class PauseEntryTest : public ZemTest::WorldFixture {};
}  // namespace

TEST_F(PauseEntryTest, PausesThePlayfieldOnly) {
    NativeInfo::pauseGame();  // the menus: no playfield
    EXPECT_TRUE(log.contains("App", "======pause Game========"));
    tenSets();
    World& w = makeWorld(0);
    w.m_mode = LEVEL_PLAY;
    ASSERT_TRUE(w.m_active);
    NativeInfo::pauseGame();
    EXPECT_FALSE(w.m_active);
    world.reset();
    EXPECT_EQ(World::s_curWorld, nullptr);
    NativeInfo::pauseGame();
}
