// The shipped text data, read by the game's own catalogues in every language.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/LocaleManager.h"
#include "game/data/CharacterInfo.h"
#include "game/data/LevelInfo.h"
#include "game/data/LevelTalkInfo.h"
#include "game/data/SkillInfo.h"
#include "tests/support/TestSupport.h"

using namespace Zem;

namespace {

struct PackTextData : ZemTest::ServicesFixture {
    void SetUp() override {
        ServicesFixture::SetUp();
        useAssets(ZemTest::assetsDir());
    }
    // Each test creates only the catalogues it needs, and all of them are dropped here so that no
    // language or table carries over. The characters live in a static map without a manager, so
    // that map is cleared by hand.
    void TearDown() override {
        LevelTalkInfoManager::destroy();
        TipsManager::destroy();
        SkillInfoManager::destroy();
        LevelInfoManager::destroy();
        LocaleManager::destroy();
        CharacterInfo::m_dataMap.clear();
        ServicesFixture::TearDown();
    }

    // A talk the talk frame can show: at least one line, every speaker a known token,
    // every line's speaker number inside the speaker list.
    void expectShowable(const LevelTalkInfo& talk, const std::string& what) {
        EXPECT_FALSE(talk.lines.empty()) << what;
        for (const std::string& s : talk.speakers) {
            // A speaker is "player", "boss" or a character id. The digit test comes before atoi,
            // which would read "7a" as 7 and let a misspelt id pass.
            bool known = s == "player" || s == "boss" ||
                         (std::all_of(s.begin(), s.end(), ::isdigit) && CharacterInfo::find(std::atoi(s.c_str())));
            EXPECT_TRUE(known) << what << ": speaker " << s;
        }
        for (const TalkInfo& line : talk.lines) {
            // Speaker numbers count from 1, so a talk with two speakers may use 1 and 2, and 0 is
            // an error.
            EXPECT_GE(line.speaker, 1) << what;
            EXPECT_LE(line.speaker, int(talk.speakers.size())) << what;
            // More than one character is required, so a line holding nothing but a stray carriage
            // return fails too.
            EXPECT_GT(line.text.size(), 1u) << what;
        }
    }
};

// Placeholders of a printf format, in order ("%%" is not one).
std::vector<std::string> placeholders(const std::string& text) {
    // The pattern matches "%%" as a unit, so that its second sign cannot start a conversion: "%d%%
    // faster" yields %d and then "%%", which the loop drops. It is static because building a regex
    // is costly and this runs for each table line.
    static const std::regex conv("%(%|[-+ #0]*[0-9]*(\\.[0-9]+)?[hlLqjzt]*[diouxXeEfFgGaAcspn])");
    std::vector<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), conv), end; it != end; ++it)
        if (it->str() != "%%") out.push_back(it->str());
    return out;
}

TEST(PackTextPlaceholders, ConversionsInOrder) {
    EXPECT_EQ((std::vector<std::string>{"%d", "%s"}), placeholders("the level %d of '%s'"));
    EXPECT_EQ((std::vector<std::string>{"%.1f"}), placeholders("+%.1fs!"));
    EXPECT_EQ((std::vector<std::string>{"%d"}), placeholders("%d%% faster"));
    // A percent sign at the very end has no conversion letter after it and matches nothing.
    EXPECT_TRUE(placeholders("all 100%").empty());
    EXPECT_EQ((std::vector<std::string>{"% p"}), placeholders("100% pink"));  // as printf reads it
}

TEST_F(PackTextData, WorldsAndTheirBossesInEveryLanguage) {
    LevelInfoManager::init();
    const LevelInfoManager& levels = LevelInfoManager::getSingleton();
    // The level table is read once, while the characters are loaded again for each language. The
    // language has to be set first because load() picks its text by it.
    for (int lang : {0, 1, 2}) {
        system.setLanguage(lang);
        CharacterInfo::load();
        for (int w = 1; w <= 14; ++w) {
            const LevelInfo* info = levels.getLevelInfo(w);
            ASSERT_NE(nullptr, info) << w;
            EXPECT_GE(info->m_nodes.size(), 2u) << w;
            // Paths join neighbouring nodes, so a world with n nodes has n - 1 of them.
            EXPECT_EQ(info->m_nodes.size() - 1, info->m_paths.size()) << w;
            EXPECT_EQ(getWorldName(w), info->m_name);
            // Stages count from 1, so the stage count is also the number of the last stage. That
            // one must be the boss and end the world.
            EXPECT_EQ(NODE_BOSS, levels.getLevelType(w, info->getStageCount())) << w;
            EXPECT_TRUE(levels.isLevelEnd(w, info->getStageCount())) << w;
            // This has to be an ASSERT, since the next line dereferences the result.
            ASSERT_NE(nullptr, CharacterInfo::find(info->m_bossId)) << "boss of world " << w;
            EXPECT_FALSE(CharacterInfo::find(info->m_bossId)->m_name.empty());
        }
        for (int w : {-1, -2}) {
            const LevelInfo* info = levels.getLevelInfo(w);
            ASSERT_NE(nullptr, info) << w;
            EXPECT_EQ("So Young", info->m_name);
            EXPECT_GE(info->getStageCount(), 1);
            EXPECT_NE(nullptr, CharacterInfo::find(info->m_bossId));
        }
    }
    // Stage counts grow along the story.
    for (int w = 2; w <= 14; ++w)
        EXPECT_GE(levels.getLevelInfo(w)->getStageCount(), levels.getLevelInfo(w - 1)->getStageCount()) << w;
}

TEST_F(PackTextData, CharactersAndSkillsInEveryLanguage) {
    SkillInfoManager::init();
    for (int lang : {0, 1, 2}) {
        system.setLanguage(lang);
        CharacterInfo::load();
        SkillInfoManager::getSingleton().load();
        // Id 0 cannot be listed: the file ends at an id of 0.
        for (int id = 1; id <= 22; ++id) {
            const CharacterInfo* c = CharacterInfo::find(id);
            ASSERT_NE(nullptr, c) << lang << " character " << id;
            // A '\r' at the end would mean that a Windows line ending was read as part of the
            // text.
            for (const std::string* t : {&c->m_name, &c->m_description, &c->m_skillDescription, &c->m_talkName})
                EXPECT_FALSE(t->empty() || t->back() == '\r') << lang << " character " << id;
        }
        // Together with the loop over 1 to 22 this rules out surplus entries. It also shows that
        // loading a second language replaces the entries instead of adding to them.
        EXPECT_EQ(22u, CharacterInfo::m_dataMap.size());
        for (int type = 0; type < SKILL_TYPE_COUNT; ++type) {
            const SkillInfo* s = SkillInfoManager::getSingleton().getSkillInfo(type);
            ASSERT_NE(nullptr, s) << lang << " skill " << type;
            EXPECT_FALSE(s->m_name.empty());
            EXPECT_EQ(std::string::npos, s->m_name.find('_'));
            // The description must hold a single %d and no other placeholder, as the skill level
            // is all that is filled in. The next check asks for level 6 and makes sure that no %d
            // is left.
            EXPECT_EQ((std::vector<std::string>{"%d"}), placeholders(s->m_description)) << s->m_description;
            EXPECT_EQ(std::string::npos, s->getDescription(6).find("%d"));
        }
    }
}

TEST_F(PackTextData, TalksAndTipsInEveryLanguage) {
    LevelInfoManager::init();
    CharacterInfo::load();
    for (int lang : {0, 1, 2}) {
        system.setLanguage(lang);
        CharacterInfo::load();
        // The talks are chosen by language when the manager starts, so a new one is created after
        // each switch.
        LevelTalkInfoManager::destroy();
        LevelTalkInfoManager::init();
        LevelTalkInfoManager& talks = LevelTalkInfoManager::getSingleton();
        // English reads no story talk at start-up; its file is read here to check it too.
        EXPECT_EQ(lang == 0, talks.getStoryTalks().empty()) << lang;
        if (lang == 0) talks.loadTalk();
        for (int w = 1; w <= 14; ++w) {
            const LevelInfo* info = LevelInfoManager::getSingleton().getLevelInfo(w);
            // The first stage needs a talk for true only, while the last stage needs one for both
            // values of the flag.
            EXPECT_NE(nullptr, talks.getLevelTalkInfo(w, 1, true)) << lang << " world " << w;
            EXPECT_NE(nullptr, talks.getLevelTalkInfo(w, info->getStageCount(), true)) << lang << " world " << w;
            EXPECT_NE(nullptr, talks.getLevelTalkInfo(w, info->getStageCount(), false)) << lang << " world " << w;
        }
        for (const auto& kv : talks.getStoryTalks()) {
            // The key packs world, stage and a two-digit remainder: 31205 is world 3, stage 12,
            // remainder 5. The stage must exist in that world.
            int world = kv.first / 10000, stage = kv.first % 10000 / 100;
            const LevelInfo* info = LevelInfoManager::getSingleton().getLevelInfo(world);
            ASSERT_NE(nullptr, info) << kv.first;
            EXPECT_LE(stage, info->getStageCount()) << kv.first;
            expectShowable(kv.second, std::to_string(lang) + " story " + std::to_string(kv.first));
        }
        for (int type = 0; type <= 17; ++type) {
            // Each mission type from 0 to 17 needs at least one talk. The ASSERT protects the use
            // of the iterator below.
            auto it = talks.getMissionTalks().find(type);
            ASSERT_NE(talks.getMissionTalks().end(), it) << lang << " mission " << type;
            ASSERT_FALSE(it->second.empty());
            for (const LevelTalkInfo& t : it->second)
                expectShowable(t, std::to_string(lang) + " mission " + std::to_string(type));
        }

        TipsManager::destroy();
        TipsManager::init();
        ASSERT_FALSE(TipsManager::getSingleton().getTips().empty()) << lang;
        for (const std::string& tip : TipsManager::getSingleton().getTips()) EXPECT_NE('\r', tip.back());
    }
}

// Every line of both tables is an entry the reader takes: four quotes, nothing inside
// them but the two texts; a translation keeps its key's placeholders in order.
TEST_F(PackTextData, TranslationTablesFollowTheFileRules) {
    LocaleManager::init();
    for (const char* path : {"data/chs.locale", "data/cht.locale"}) {
        // Binary mode keeps a '\r' in the line on platforms whose text mode would hide it, so the
        // check below can find it.
        std::ifstream in(ZemTest::assetsDir() + "/" + path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        std::string line;
        size_t entries = 0;
        bool ended = false;
        std::map<std::string, std::string> table;
        while (std::getline(in, line)) {
            // The comparison is exact: "End" followed by a carriage return does not count as the
            // end and fails the quote count instead.
            if (line == "End") {
                ended = true;
                break;
            }
            // The offsets computed next are valid only if all four quotes are there, so a bad line
            // stops the test.
            ASSERT_EQ(4, std::count(line.begin(), line.end(), '"')) << path << ": " << line;
            size_t q1 = line.find('"'), q2 = line.find('"', q1 + 1), q3 = line.find('"', q2 + 1),
                   q4 = line.find('"', q3 + 1);
            std::string key = line.substr(q1 + 1, q2 - q1 - 1), value = line.substr(q3 + 1, q4 - q3 - 1);
            EXPECT_FALSE(key.empty() || value.empty()) << line;
            EXPECT_EQ(std::string::npos, line.find('\r')) << line;
            std::vector<std::string> want = placeholders(key);
            // The stage text is filled with the world name first in Chinese.
            if (key == "the level %d of '%s'") std::reverse(want.begin(), want.end());
            // The arguments are passed by position, so the order of the placeholders matters as
            // well as their kinds.
            EXPECT_EQ(want, placeholders(value)) << path << ": " << line;
            EXPECT_TRUE(table.emplace(key, value).second) << path << ": repeated key " << key;
            ++entries;
        }
        EXPECT_TRUE(ended) << path;
        LocaleManager::getSingleton().load(path);
        // Both tables are loaded into the same manager. For the second path this count holds only
        // if loading replaces the first table.
        EXPECT_EQ(entries, LocaleManager::getSingleton().size()) << path;
        // A text without a translation comes back unchanged, so a result that differs from the key
        // proves that an entry was found. The space at the end of "Tiny " below belongs to its
        // key.
        for (int w = 0; w <= 14; ++w) EXPECT_NE(getWorldName(w), getLocaleString(getWorldName(w))) << path;
        for (const char* text : {"Buy", "Smart Eye", "Your Fate: Defeat %s", "the level %d of '%s'", "Tiny "})
            EXPECT_NE(text, getLocaleString(text)) << path;
    }
}

}  // namespace
