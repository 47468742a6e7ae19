/*
 * Registers the sound table against a recording player and reads the result back from the engine
 * and from the player's list of operations. Registration preloads each effect, so that list shows
 * the order, and playing an id then adds the file that the id stands for.
 */
#include "app/Entries.h"
#include "backends/headless/RecordingAudioPlayer.h"
#include "engine/AudioEngine.h"
#include "tests/support/TestSupport.h"

namespace {

class SoundTableTest : public ZemTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Must precede initSound, or the preloads would not be recorded in this player.
        Zem::services().audio = &player;
        initSound();
    }
    void TearDown() override {
        Zem::AudioEngine::destroy();
        ServicesFixture::TearDown();
    }
    Zem::RecordingAudioPlayer player;
};

TEST_F(SoundTableTest, RegistersEveryEffectInAscendingOrder) {
    const auto& table = Zem::AudioEngine::getSingleton().soundTable();
    EXPECT_EQ(table.size(), 39u);
    EXPECT_EQ(table.count(402), 0u);  // the level map registers its own
    // Preloads happen in registration order, which is ascending by id.
    ASSERT_EQ(player.ops.size(), 39u);
    // The first preload is the file of id 0, the lowest id. Only the two ends of the order are
    // compared, along with the total.
    EXPECT_EQ(player.ops.front(), "preloadEffect " + files->fullPathFromRelativePath("winSoundEffect/UIBtnPress.wav"));
    EXPECT_EQ(player.ops.back(), "preloadEffect " + files->fullPathFromRelativePath("sound/effect/vsEnd.wav"));
}

TEST_F(SoundTableTest, PlayingAnIdPlaysItsFile) {
    const std::pair<unsigned int, const char*> cases[] = {
        {104, "winSoundEffect/GameWin.wav"},
        {110, "sound/effect/BombFuse.wav"},
        {0, "winSoundEffect/UIBtnPress.wav"},
        {300, "winSoundEffect/SkillUpdate.wav"},
    };
    for (auto [id, file] : cases) {
        SCOPED_TRACE(id);
        Zem::AudioEngine::getSingleton().playSound(id);
        // The list already holds the 39 preloads, so the latest entry is the one to look at. The
        // reference is taken anew on each pass because a growing vector may move its elements.
        const std::string& op = player.ops.back();
        // rfind with position 0 matches only at the start, so this is a prefix test and whatever
        // follows "loop=0" is ignored.
        EXPECT_EQ(op.rfind("playEffect " + files->fullPathFromRelativePath(file) + " loop=0", 0), 0u) << op;
    }
}

}  // namespace
