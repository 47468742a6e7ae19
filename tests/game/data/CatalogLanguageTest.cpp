// The catalogues follow the player record's language, not the platform's, once the
// game record exists.
#include <gtest/gtest.h>

#include "game/data/CatalogFiles.h"
#include "game/data/LevelTalkInfo.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace Zem;

namespace {

// Both charInfo files describe id 5 under different names, so the name read back tells which
// language folder was opened.
struct CatalogLanguageTest : ZemTest::PlayerFixture {
    std::string pack;
    void SetUp() override {
        PlayerFixture::SetUp();
        pack = tmp->path() + "/pack";
        write("localeRes/en/charInfo.txt", "5\nRosie\nd\ne\nR\n0\n");
        write("localeRes/cn/charInfo.txt", "5\n蔷薇\nd\ne\n蔷\n0\n");
        write("localeRes/cn/start_talk.txt", "1\n1\n1 player\n1 你好\n0\n0\n0\n");
        write("localeRes/en/start_talk.txt", "1\n1\n1 player\n1 Hello\n0\n0\n0\n");
        useAssets(pack);
    }
    void TearDown() override {
        LevelTalkInfoManager::destroy();
        PlayerFixture::TearDown();
    }
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(pack + "/" + name).parent_path());
        std::ofstream(pack + "/" + name) << text;
    }
};

TEST_F(CatalogLanguageTest, RecordLanguageChoosesTheFolder) {
    system.setLanguage(0);
    EXPECT_EQ("localeRes/en/tips.txt", catalogLocalePath("tips.txt"));  // no record yet
    PlayerRecord& r = record();
    // The platform still reports language 0 here, so the cn path and the Chinese texts below can
    // only come from the record.
    r.m_language = 1;
    EXPECT_EQ(1, catalogLanguage());
    EXPECT_EQ("localeRes/cn/tips.txt", catalogLocalePath("tips.txt"));
    CharacterInfo::load();
    ASSERT_NE(nullptr, CharacterInfo::find(5));
    EXPECT_EQ("蔷薇", CharacterInfo::find(5)->m_name);
    LevelTalkInfoManager::init();
    ASSERT_NE(nullptr, LevelTalkInfoManager::getSingleton().getLevelTalkInfo(1, 1, true));
    // The speaker number is taken off the front of "1 你好" and the rest is kept as it stands,
    // including the separating space.
    EXPECT_EQ(" 你好", LevelTalkInfoManager::getSingleton().getLevelTalkInfo(1, 1, true)->lines[0].text);

    // Back to English in the record while the platform says Traditional Chinese.
    system.setLanguage(2);
    r.m_language = 0;
    CharacterInfo::load();
    // Character parsing keeps the first record of an id, so load() has to drop the Chinese entry
    // before Rosie can appear.
    EXPECT_EQ("Rosie", CharacterInfo::find(5)->m_name);
    LevelTalkInfoManager::getSingleton().load();
    // The en folder does hold a talk of the same shape, yet a reload under English leaves the list
    // empty, with the Chinese talk gone too.
    EXPECT_TRUE(LevelTalkInfoManager::getSingleton().getStoryTalks().empty());
}

}  // namespace
