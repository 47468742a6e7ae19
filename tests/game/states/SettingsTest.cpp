// The settings screen: the audio switches, the language cycle, feedback and other games,
// driven by taps on what its description shows.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>
#include <set>

#include "engine/LocaleManager.h"
#include "game/data/CharacterInfo.h"
#include "game/data/LevelTalkInfo.h"
#include "game/data/SkillInfo.h"
#include "game/data/StoreItemInfo.h"
#include "game/player/PlayerRecord.h"
#include "tests/game/states/MenuTestSupport.h"

using namespace Zem;
using json = nlohmann::json;

namespace {

// Widgets are looked up by name, picture or caption in a description taken after the last change,
// so no tap relies on the position of a widget from a screen that has since been replaced.
class SettingsTest : public ZemTest::MenuFixture {
protected:
    // Needs the screen that carries SettingBtn to be showing, so the start call comes first. A
    // failed ASSERT here only returns from this helper, and the test itself runs on.
    void openSettings() {
        tapWidget("name", "SettingBtn");
        ASSERT_TRUE(reach(7, 3));
        driver.frames(1);
        // Drops the click of the settings button, so later checks of sounds() see only what the
        // test itself causes.
        clearSounds();
    }
    json button(char const* picture) const { return find(describe(), "picture", picture); }
    // The three buttons share one picture, so only their height tells them apart: they are sorted
    // by y and row 0 is the smallest. A missing row gives an empty string, which fails the
    // caller's comparison instead of reading past the end.
    std::string caption(int row) const {
        // The three large buttons from the top: feedback, language, more games.
        std::vector<json> large;
        const json d = describe();
        for (json const& w : d["window"])
            if (w["picture"] == "UI/baseBtn.png") large.push_back(w);
        std::sort(large.begin(), large.end(), [](json const& a, json const& b) { return a["y"] < b["y"]; });
        return size_t(row) < large.size() ? large[size_t(row)]["caption"].get<std::string>() : std::string();
    }
    // First argument of each sendMail call, oldest first. The host's list keeps growing during a
    // test, so compare with an earlier size.
    std::vector<std::string> mails() const {
        std::vector<std::string> out;
        for (auto const& c : host.calls)
            if (c.method == "sendMail") out.push_back(c.args[0].s);
        return out;
    }
};

TEST_F(SettingsTest, TheSwitchesShowTheAudioStateAndAreSavedAtOnce) {
    // The stored value is inverted: "1" means off and "0" means on. It is set before start() so
    // that the screen opens with music off, while the sound key is left unset and shows as on.
    settings["Config_String_BGM_Enable"] = "1";
    start();
    openSettings();
    EXPECT_FALSE(button("UI/button_music_off.png").is_null());
    EXPECT_FALSE(button("UI/button_sound.png").is_null());

    // Off: silent.
    driver.tapAt(button("UI/button_sound.png"));
    EXPECT_FALSE(button("UI/button_sound_off.png").is_null());
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(settings["Config_String_SFX_Enable"], "1");
    // The two switches are stored apart: turning sound off leaves the music value as it was.
    EXPECT_EQ(settings["Config_String_BGM_Enable"], "1");
    EXPECT_FALSE(AudioEngine::getSingleton().isSFXEnabled());

    // On: the click is heard.
    driver.tapAt(button("UI/button_sound_off.png"));
    EXPECT_FALSE(button("UI/button_sound.png").is_null());
    EXPECT_EQ(sounds(), std::vector<unsigned>{0});
    EXPECT_EQ(settings["Config_String_SFX_Enable"], "0");

    // The click from turning sound on is still recorded; without this the next check would find
    // two clicks instead of one.
    clearSounds();
    driver.tapAt(button("UI/button_music_off.png"));
    EXPECT_FALSE(button("UI/button_music.png").is_null());
    EXPECT_EQ(sounds(), std::vector<unsigned>{0});
    EXPECT_EQ(settings["Config_String_BGM_Enable"], "0");
    EXPECT_TRUE(AudioEngine::getSingleton().isBGMEnabled());
}

TEST_F(SettingsTest, TheLanguageCyclesAndEverythingFollowsIt) {
    startAsPlayer();  // a new player has no save yet
    openSettings();
    // One full cycle from English: 0 to 1, 1 to 2, 2 back to 0. Each row holds what must be shown
    // after the tap.
    struct Step {
        int language;
        const char* label;
        const char* more;
    } steps[] = {{1, "语言", "更多游戏"}, {2, "語言", "更多遊戲"}, {0, "Language", "More Games"}};
    std::set<std::string> names, titles, tips, skills, missionLines, storyLines;
    // The first line of the first talk of a table; "" for an empty table (no story in English).
    auto firstLine = [](auto const& table, auto const& talkOf) {
        if (table.empty()) return std::string();
        // The tables differ in shape: a mission entry holds several talks and a story entry is a
        // single talk, so the caller passes in how to reach the talk.
        LevelTalkInfo const& talk = talkOf(*table.begin());
        return talk.lines.empty() ? std::string() : talk.lines.front().text;
    };
    for (Step const& s : steps) {
        SCOPED_TRACE(s.language);
        IState const* before = StateManager::getSingleton().currentState();
        driver.tapAt(find(describe(), "caption", caption(1)));
        driver.frames(1);
        // The state number stays 7, so only the object's address shows that the screen was built
        // anew. The old pointer is compared but never dereferenced, as its state may be gone.
        EXPECT_NE(StateManager::getSingleton().currentState(), before);
        EXPECT_EQ(state(), 7);
        EXPECT_EQ(record().m_language, s.language);
        EXPECT_EQ(caption(1), s.label);
        EXPECT_EQ(caption(2), s.more);
        // The catalogues were read again in the new language.
        names.insert(CharacterInfo::m_dataMap[2].m_name);
        titles.insert(StoreItemInfo::s_itemInfoArray.at(0).m_title);
        tips.insert(TipsManager::getSingleton().getTips().at(0));
        skills.insert(SkillInfoManager::getSingleton().getSkills().begin()->second.m_name);
        LevelTalkInfoManager const& talks = LevelTalkInfoManager::getSingleton();
        missionLines.insert(firstLine(talks.getMissionTalks(), [](auto const& e) -> LevelTalkInfo const& {
            return e.second.at(0);
        }));
        storyLines.insert(firstLine(talks.getStoryTalks(), [](auto const& e) -> LevelTalkInfo const& { return e.second; }));
        // The choice is saved at once.
        std::ifstream in(std::string(getUserDocDirectory()) + "/player.rd", std::ios::binary);
        const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The file is decoded into a second record, so the check reads what is on disk and not the
        // record in memory.
        PlayerRecord saved{PlayerRecord::NoLoad{}};
        PlayerRecord::SavedMissions held;
        ASSERT_TRUE(saved.decodeSaveFile(bytes.data(), bytes.size(), held));
        EXPECT_EQ(saved.m_language, s.language);
        EXPECT_EQ(getLocaleString("Language"), s.label);
    }
    // Each set takes one text per language, so three entries mean that all three differ. A
    // catalogue that was not read again would repeat a text and leave fewer. For the story lines,
    // the empty English text counts as one of the three.
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(titles.size(), 3u);
    EXPECT_EQ(tips.size(), 3u);
    EXPECT_EQ(skills.size(), 3u);
    EXPECT_EQ(missionLines.size(), 3u);
    EXPECT_EQ(storyLines.size(), 3u);
}

TEST_F(SettingsTest, TheRecruitmentPosterCatchesTheNextTouch) {
    start();
    // Language and text table are switched by hand before the screen opens, so that its captions
    // come out in Chinese.
    record().m_language = 1;
    LocaleManager::getSingleton().load("data/chs.locale");
    openSettings();
    EXPECT_EQ(caption(0), "加入我们");
    driver.tapAt(find(describe(), "caption", "加入我们"));
    EXPECT_FALSE(find(describe(), "name", "ZPFrame").is_null());
    EXPECT_FALSE(find(describe(), "picture", "Background/dark.png").is_null());
    // The return button only closes the poster.
    driver.tapAt(button("UI/button_end_menu.png"));
    driver.frames(2);
    EXPECT_EQ(state(), 7);
    EXPECT_TRUE(find(describe(), "name", "ZPFrame").is_null());
    EXPECT_TRUE(find(describe(), "picture", "Background/dark.png").is_null());
    EXPECT_TRUE(mails().empty());
    // The same button now leaves for screen 1, which shows that the first press was used up by the
    // poster.
    driver.tapAt(button("UI/button_end_menu.png"));
    EXPECT_TRUE(reach(1, 3));
}

TEST_F(SettingsTest, ContactUsSendsAMailWhereThereIsNoPoster) {
    // The poster is absent in languages 2 and 0, and in language 1 when the online value is "0".
    struct Case {
        int language;
        const char* zhaoPing;
        const char* table;
    } cases[] = {{2, "", "data/cht.locale"}, {1, "0", "data/chs.locale"}, {0, "", nullptr}};
    start();
    for (Case const& c : cases) {
        SCOPED_TRACE(c.language);
        record().m_language = c.language;
        LocaleManager::getSingleton().load(c.table);
        online["ZhaoPing"] = c.zhaoPing;
        // The screen is opened afresh for each case, after the language, table and online value
        // are in place.
        StateManager::getSingleton().newSetState(7, nullptr, false, true);
        driver.frames(1);
        EXPECT_EQ(caption(0), getLocaleString("Contact us"));
        // Mails from earlier cases stay in the list, so each case checks for growth by exactly
        // one.
        const size_t before = mails().size();
        driver.tapAt(find(describe(), "caption", caption(0)));
        ASSERT_EQ(mails().size(), before + 1);
        EXPECT_EQ(mails().back(), getLocaleString("Feedback") + " android");
        EXPECT_TRUE(find(describe(), "name", "ZPFrame").is_null());
    }
}

TEST_F(SettingsTest, FourFeedbackPressesTurnMoreGamesIntoFreeCoins) {
    start();
    openSettings();
    for (int i = 0; i < 4; ++i) driver.tapAt(find(describe(), "caption", "Contact us"));
    driver.tapAt(find(describe(), "caption", "More Games"));
    EXPECT_EQ(calls("getRemoteCoin"), 1);
    EXPECT_EQ(calls("showRewardWall"), 0);

    // Leaving forgets the presses.
    driver.tapAt(button("UI/button_end_menu.png"));
    ASSERT_TRUE(reach(1, 3));
    driver.frames(1);
    openSettings();
    // Three presses are one short of the four that worked above. The call count covers the whole
    // test, so getRemoteCoin staying at 1 means no second request, and the reward wall opens
    // instead.
    for (int i = 0; i < 3; ++i) driver.tapAt(find(describe(), "caption", "Contact us"));
    clearSounds();
    driver.tapAt(find(describe(), "caption", "More Games"));
    EXPECT_EQ(calls("getRemoteCoin"), 1);
    EXPECT_EQ(calls("showRewardWall"), 1);
    EXPECT_EQ(sounds(), std::vector<unsigned>{0});
    ASSERT_NE(host.last("unlockAchievement"), nullptr);
    EXPECT_EQ(host.last("unlockAchievement")->args[0].s, "1513");
}

}  // namespace
