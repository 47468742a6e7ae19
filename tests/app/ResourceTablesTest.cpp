/*
 * Loads a small atlas, runs the start-up tables over it and looks at the entity definitions that
 * result. Fixed names must have the expected texture and frame count, and numbered picture set
 * copies must reuse the frames of their atlas set on another sheet. The atlas has to be in place
 * before the tables run, because the copies are taken from it and a table entry replaces an atlas
 * entry of the same name. Sound registration and the choice of sheet for each background are
 * checked as well.
 */
#include <string>
#include <vector>

#include "app/Entries.h"
#include "game/data/PictureSheet.h"
#include "backends/headless/RecordingAudioPlayer.h"
#include "engine/AudioEngine.h"
#include "engine/EntityInfo.h"
#include "engine/PackTextureInfoManager.h"
#include "tests/support/TestSupport.h"

using namespace Zem;

namespace {

// Three picture sets of the atlas; the others are absent.
const char* const kAtlas =
    "<Imagesets>\n"
    "  <Imageset Name=\"P1\" Imagefile=\"tex/s_1.png\" Width=\"512\" Height=\"512\">\n"
    "    <Image Name=\"coin\" XPos=\"0\" YPos=\"0\" Width=\"128\" Height=\"128\"/>\n"
    "    <Image Name=\"bomb\" XPos=\"128\" YPos=\"0\" Width=\"128\" Height=\"256\"/>\n"
    "  </Imageset>\n"
    "  <Imageset Name=\"P3\" Imagefile=\"tex/2_1.png\" Width=\"1024\" Height=\"1024\">\n"
    "    <Image Name=\"pan\" XPos=\"512\" YPos=\"256\" Width=\"256\" Height=\"256\"/>\n"
    "  </Imageset>\n"
    "  <Imageset Name=\"P11\" Imagefile=\"tex/10_1.png\" Width=\"1024\" Height=\"1024\">\n"
    "    <Image Name=\"drum\" XPos=\"0\" YPos=\"768\" Width=\"256\" Height=\"256\"/>\n"
    "    <Image Name=\"ball\" XPos=\"256\" YPos=\"768\" Width=\"128\" Height=\"128\"/>\n"
    "  </Imageset>\n"
    "  <Imageset Name=\"Coin\" Imagefile=\"pack/other.png\" Width=\"64\" Height=\"64\">\n"
    "    <Image Name=\"spin\" XPos=\"0\" YPos=\"0\" Width=\"32\" Height=\"32\"/>\n"
    "  </Imageset>\n"
    "</Imagesets>\n";

class ResourceTablesTest : public ZemTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        services().audio = &player;
        // The manager must exist before the atlas is loaded and the tables run, since the
        // definitions are looked up in it afterwards.
        EntityInfoManager::create();
        AudioEngine::create();
        std::string text = kAtlas;
        std::vector<char> buf(text.begin(), text.end());
        // The buffer gets a closing NUL, but the length passed below is text.size(), which leaves
        // it out.
        buf.push_back('\0');
        PackTextureInfoManager::loadFromText(buf.data(), text.size());
        // Runs last: P1_2, for example, is built from the P1 set that the atlas load has just
        // supplied.
        initData();
    }
    void TearDown() override {
        AudioEngine::destroy();
        EntityInfoManager::destroy();
        ServicesFixture::TearDown();
    }
    static EntityInfo const* info(const std::string& name) {
        return EntityInfoManager::getSingleton().getEntityInfo(name);
    }
    // Gives null when the definition itself is missing as well as when it lacks the animation, so
    // callers can test one pointer for both.
    static AnimationInfo const* anim(const std::string& name, const std::string& animation = "Static") {
        EntityInfo const* i = info(name);
        return i ? i->getAnimationInfo(animation) : nullptr;
    }
    RecordingAudioPlayer player;
};

// Pins name, animation, texture and frame count for a sample of the tables. The texture cannot be
// worked out from the name alone: Level-2 uses extra2.png, Shit_Effect_14 shares shit2.png with
// Shit_Effect_2, and ChooseEndless shares 0.png with Level0.
TEST_F(ResourceTablesTest, DefinitionsHaveTheirTexturesAndFrameCounts) {
    struct Case {
        const char* name;
        const char* animation;
        const char* texture;
        std::size_t frames;
    };
    const Case cases[] = {
        {"UI/objCard.png", "Static", "UI/objCard.png", 1},
        {"logic/notFinished.png", "Static", "logic/notFinished.png", 1},
        {"boss/22.png", "Static", "boss/22.png", 1},
        {"talk/1.png", "Static", "talk/1.png", 1},
        {"ppt_light", "Static", "UI/ppt_light_alpha.png", 1},
        {"Treasure", "Static", "logic/treasure.png", 1},
        {"Coin", "Static", "logic/coin2.png", 1},
        {"Star", "Static", "UI/star.png", 2},
        {"Counter", "Static", "UI/counter.png", 3},
        {"StartPlayer", "Walk", "start/char_move.png", 4},
        {"StartPlayer", "Idle", "start/char_idle.png", 7},
        {"StartPlayerChristmas", "Idle", "start/christmas/char_idle.png", 7},
        {"Block-1", "Static", "level/game/block-1.png", 2},
        {"Block14", "Static", "level/game/block14.png", 2},
        {"GameBG7", "Static", "level/game/bg7_alpha.png", 1},
        {"level/start/-1.jpg", "Static", "level/start/-1.jpg", 1},
        {"Shit_Effect_-1", "Static", "effect/shit1.png", 1},
        {"Shit_Effect_1", "Static", "effect/shit1.png", 1},
        {"Shit_Effect_2", "Static", "effect/shit2.png", 1},
        {"Shit_Effect_4", "Static", "effect/shit4.png", 1},
        {"Shit_Effect_14", "Static", "effect/shit2.png", 1},
        {"Level0", "Static", "level/frontPage/0.png", 3},
        {"Level14", "Static", "level/frontPage/14.png", 3},
        {"Level-2", "Static", "level/frontPage/extra2.png", 3},
        {"ChooseEndless", "Static", "level/frontPage/0.png", 3},
        {"ChooseLuckySpin", "Static", "level/frontPage/2.png", 3},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.animation);
        AnimationInfo const* a = anim(c.name, c.animation);
        // Stops the test here on a missing definition, because the next lines read through the
        // pointer.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->texture, c.texture);
        EXPECT_EQ(a->frames.size(), c.frames);
    }
    // Index 0 is not a world; talk pictures start at 1; the tables' name wins over the atlas.
    for (const char* absent : {"Block0", "GameBG0", "boss/0.png", "Level-3", "Level15", "P12_1", "P1_3"}) {
        // Level15 is one past the last level in the table above, and P1_3 is absent although P1_1,
        // P1_2 and P1_4 exist.
        EXPECT_EQ(info(absent), nullptr) << absent;
    }
    // The atlas gives Coin a "spin" picture on pack/other.png. Null here shows that the table
    // entry replaced the atlas one as a whole and was not merged with it.
    EXPECT_EQ(anim("Coin", "spin"), nullptr);
}

// The number after the underscore picks the sheet: P3 lies on tex/2_1.png, so P3_4 must have the
// same frames on tex/2_4.png. Frames are compared with those of the atlas set, not with literal
// coordinates, so the atlas text can change without touching this test.
TEST_F(ResourceTablesTest, PictureSetCopiesKeepTheAtlasFramesOnTheSheetTexture) {
    struct Case {
        const char* copy;
        const char* set;
        const char* texture;
    };
    const Case cases[] = {
        {"P1_1", "P1", "tex/s_1.png"},
        {"P1_2", "P1", "tex/s_2.png"},
        {"P1_4", "P1", "tex/s_4.png"},
        {"P3_4", "P3", "tex/2_4.png"},
        {"P3_2", "P3", "tex/2_2.png"},
        {"P11_4", "P11", "tex/10_4.png"},
        {"P11_1", "P11", "tex/10_1.png"},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.copy);
        ASSERT_NE(info(c.copy), nullptr);
        // The set is used without a null check, so each set named in the cases must be present in
        // kAtlas.
        auto const& source = info(c.set)->getAnimations();
        auto const& copy = info(c.copy)->getAnimations();
        // Equal sizes, together with finding each source name below, prove that the copy has no
        // extra animations.
        ASSERT_EQ(copy.size(), source.size());
        for (auto const& [name, a] : source) {
            // Checked first because at() throws on a missing name.
            ASSERT_EQ(copy.count(name), 1u) << name;
            AnimationInfo const& b = copy.at(name);
            EXPECT_EQ(b.texture, c.texture);
            // Must hold before the loop, which indexes both frame lists with the same i.
            ASSERT_EQ(b.frames.size(), a.frames.size());
            for (std::size_t i = 0; i < a.frames.size(); ++i) {
                EXPECT_FLOAT_EQ(b.frames[i].tlU, a.frames[i].tlU);
                EXPECT_FLOAT_EQ(b.frames[i].tlV, a.frames[i].tlV);
                EXPECT_FLOAT_EQ(b.frames[i].brU, a.frames[i].brU);
                EXPECT_FLOAT_EQ(b.frames[i].brV, a.frames[i].brV);
            }
        }
    }
    // The atlas sets stay as they were.
    EXPECT_EQ(anim("P3", "pan")->texture, "tex/2_1.png");
    // Sets missing from the atlas still get a definition, with no animations.
    for (const char* empty : {"P2_1", "P10_4", "P5_2"}) {
        // A definition must exist even when its set does not, so code that looks up P2_1 gets an
        // empty entry instead of null.
        ASSERT_NE(info(empty), nullptr) << empty;
        EXPECT_TRUE(info(empty)->getAnimations().empty()) << empty;
    }
}

TEST_F(ResourceTablesTest, RegistersTheSoundTableToo) {
    // The fixture never calls initSound itself; the 39 sounds are there after initData.
    EXPECT_EQ(AudioEngine::getSingleton().soundTable().size(), 39u);
}

TEST(PictureSheetTest, EachBackgroundDrawsFromItsSheet) {
    // Ordered by position in kBackgroundIndexes, not by background number: entry 4 is the sheet
    // for kBackgroundIndexes[4]. Only sheets 1, 2 and 4 occur, the same suffixes as in the picture
    // set cases. The loop bound must change along with this list.
    const int expected[] = {1, 1, 2, 1, 4, 4, 2, 1, 4, 4, 2, 1, 2, 2, 2};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(pictureSheetOfBackground(kBackgroundIndexes[i]), expected[i]) << i;
}

}  // namespace
