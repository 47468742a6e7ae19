// The entries of the host's own screens: answers, refusals and what each one changes, saves
// and announces.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <memory>

#include "game/states/State.h"
#include "game/states/StateManager.h"
#include "backends/headless/RecordingAudioPlayer.h"
#include "engine/AudioEngine.h"
#include "engine/LocaleManager.h"
#include "game/data/StoreItemInfo.h"
#include "game/ui/LoadingUI.h"
#include "game/ui/ModuleUI.h"
#include "platform/entries/HostEntries.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace Zem;

namespace {

// Records every state the manager asks for; makes none.
struct RecordingFactory : IStateFactory {
    // Borrowed from the fixture: the vector must outlive the factory. Each entry is the state id
    // asked for and the data that came with it, read as an int.
    std::vector<std::pair<int, int>>* asked;
    explicit RecordingFactory(std::vector<std::pair<int, int>>* a) : asked(a) {}
    IState* createStateById(int id, void* data) override {
        asked->push_back({id, stateDataToInt(data)});
        // Returning no state lets the tests check which state was requested without running any
        // state code.
        return nullptr;
    }
};

// The twelve skills; each description shows its value.
const char* const kSkills =
    "0 Eye_Start Adds_%d_s 0 0 0 0 0\n1 B b%d 0 0 0 0 0\n2 Find_Time +%d_s 0 0 0 0 0\n3 D d%d 0 0 0 0 0\n"
    "4 E e%d 0 0 0 0 0\n5 F f%d 0 0 0 0 0\n6 G g%d 0 0 0 0 0\n7 H h%d 0 0 0 0 0\n8 I i%d 0 0 0 0 0\n"
    "9 J j%d 0 0 0 0 0\n10 K k%d 0 0 0 0 0\n11 L l%d 0 0 0 0 0\n-1\n";

// Store list indexes with no reward wall, no social network and no partner offer.
const int EYE = 0, RESTART = 4, RESTART_PACK = 9, FIRST_CHARACTER = 10, RATE_TASK = 32, SHARE_TASK = 33,
          TRAILER_TASK = 34, STORE_SIZE = 35;
// Characters are numbered from 1 and stand in a row in the store list: character 1 is entry 10 and
// character 22 is entry 31, right before RATE_TASK at 32.
int characterItem(int id) { return FIRST_CHARACTER + id - 1; }

// Sets up the data the entries work on: 22 characters, 12 skills, the store list, a state manager
// that only records requests, and an audio player that only records operations. A small settings
// store stands in for the host's own. The helpers prepare a saved record and read back which
// sounds and change notices an action caused.
class HostEntriesTest : public ZemTest::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        StateManager::create(new RecordingFactory(&statesAsked));
        std::string characters;
        // Five lines for each character. Every text contains the id, so a lookup that returns the
        // wrong character is visible in the result.
        for (int id = 1; id <= 22; ++id)
            characters += createStringFromFormat("%d\nName %d\nDesc %d\nSkill %d\nT%d\n", id, id, id, id, id);
        // The closing 0 stands where the next id would be and ends the list.
        CharacterInfo::parse(characters + "0\n");
        SkillInfoManager::create()->parse(kSkills);
        StoreItemInfo::load();
        services().audio = &audio;
        AudioEngine::create();
        // The sound files are named after their ids, which is what lets sounds() recover the id
        // from a recorded path. These four ids are the ones the tests expect to hear.
        for (unsigned id : {0u, 1u, 200u, 300u}) AudioEngine::getSingleton().loadSound(createStringFromFormat("s%u.wav", id), id);
        // The host's settings storage.
        host.add(HOST_GAME_HELPER, "getConfigInt", "(Ljava/lang/String;)I",
                 [this](const HostArgs& a) { return HostValue::ofInt(settings[a[0].s]); });
        host.add(HOST_GAME_HELPER, "saveConfigInt", "(Ljava/lang/String;I)V", [this](const HostArgs& a) {
            settings[a[0].s] = a[1].i;
            return HostValue();
        });
    }
    void TearDown() override {
        AudioEngine::destroy();
        LocaleManager::destroy();
        // The item list is static and would otherwise carry over into the next test.
        StoreItemInfo::s_itemInfoArray.clear();
        StateManager::destroy();
        PlayerFixture::TearDown();
    }

    // A fresh record taken as read from a save (so saves are written) with `coins`, everything
    // recorded so far forgotten.
    PlayerRecord& savedRecord(int coins) {
        // Both the save and its backup have to go, or restart() could bring back the state of an
        // earlier case.
        std::filesystem::remove(docFile("player.rd"));
        std::filesystem::remove(docFile("player.bk"));
        PlayerRecord& r = restart();
        r.m_isNew = 0;
        r.m_coin = coins;
        // Puts the starting balance on disk, so that a refused action can be told from one that
        // was saved: after a refusal a reload must show this balance.
        r.save();
        forget();
        return r;
    }
    void forget() {
        // Clears host calls and audio only. The log, the requested states and the settings stay,
        // so tests that compare those clear them on their own.
        host.calls.clear();
        audio.ops.clear();
    }
    // Sound ids played, in order.
    std::vector<int> sounds() const {
        std::vector<int> ids;
        for (const std::string& op : audio.ops) {
            size_t s = op.rfind("/s");
            // rfind with position 0 tests for a prefix. The number begins two characters after the
            // last "/s", and atoi stops at the dot, so a path ending in /s200.wav gives 200.
            if (op.rfind("playEffect", 0) == 0 && s != std::string::npos) ids.push_back(std::atoi(op.c_str() + s + 2));
        }
        return ids;
    }
    // The codes sent to the host to say what changed in the record. The tables below show 0 for
    // the chosen character, 1 for coins, 3 for eye items, 6 for bombs, 7 for restart items or
    // reborns and 9 for unlocked characters.
    std::vector<int> changes() const { return intArgs("onRecordChange"); }
    void withHostFlag(const char* method, bool value) {
        host.add(HOST_GAME_LOGIC, method, "()Z", [value](const HostArgs&) { return HostValue::ofBool(value); });
    }
    // Kinds that are not in the map are answered with false. The map is copied into the handler,
    // and a second call replaces the earlier answers, as the share test relies on.
    void withDone(std::map<int, bool> done) {
        host.add(HOST_GAME_LOGIC, "isDoneSomething", "(I)Z",
                 [done](const HostArgs& a) { return HostValue::ofBool(done.count(a[0].i) && done.at(a[0].i)); });
    }

    std::vector<std::pair<int, int>> statesAsked;
    RecordingAudioPlayer audio;
    // Kept apart from the player record, so it survives restart(). Reading a key that was never
    // written yields 0, because operator[] creates the entry.
    std::map<std::string, int> settings;
};

}  // namespace

// ---- the new-player view

TEST_F(HostEntriesTest, NewPlayerTakesNameAndCharacter) {
    // Fixes the current day, which is the first number expected in m_loginInfo below.
    today(40);
    PlayerRecord& r = record();
    ASSERT_TRUE(r.m_isNew);
    EXPECT_TRUE(StartViewActivity::nativeStartChoosePlayer(5, "小明"));
    EXPECT_EQ(r.m_name, "小明");
    EXPECT_EQ(r.m_iconId, 5);
    EXPECT_EQ(r.m_treasureStartTime, 22.5f);  // the character's effect is applied
    EXPECT_EQ(r.m_unlockedPlayers, std::vector<int>{5});
    EXPECT_EQ(r.m_loginInfo, (std::vector<int>{40, 0}));
    EXPECT_EQ(stringArgs("logEvent"), std::vector<std::string>{"NewPlayer"});
    // Exactly one change of state is requested: id 3 with 10 as its data.
    EXPECT_EQ(statesAsked, (std::vector<std::pair<int, int>>{{3, 10}}));
    EXPECT_NE(ModuleUI::s_loadingUI, nullptr);
}

// The valid ids are 1 to 22, and 0 and 23 lie just outside. A refusal must leave everything alone:
// the default name and icon, no unlocks, no login info, no event, no requested state and no
// loading screen.
TEST_F(HostEntriesTest, NewPlayerRefused) {
    struct Case {
        const char* what;
        bool isNew;
        int id;
    };
    for (Case c : {Case{"a player with a save", false, 5}, Case{"id 0", true, 0}, Case{"id 23", true, 23},
                   Case{"a negative id", true, -1}}) {
        // Each case begins with a freshly loaded record, so a change made by one case cannot hide
        // in the next.
        PlayerRecord& r = restart();
        r.m_isNew = c.isNew;
        host.calls.clear();
        statesAsked.clear();
        EXPECT_FALSE(StartViewActivity::nativeStartChoosePlayer(c.id, "Eve")) << c.what;
        EXPECT_EQ(r.m_name, "Nameless") << c.what;
        EXPECT_EQ(r.m_iconId, 2) << c.what;
        EXPECT_TRUE(r.m_unlockedPlayers.empty()) << c.what;
        EXPECT_TRUE(r.m_loginInfo.empty()) << c.what;
        EXPECT_EQ(host.count("logEvent"), 0) << c.what;
        EXPECT_TRUE(statesAsked.empty()) << c.what;
        EXPECT_EQ(ModuleUI::s_loadingUI, nullptr) << c.what;
    }
}

TEST_F(HostEntriesTest, NewPlayerChoosesOnce) {
    PlayerRecord& r = record();
    r.m_unlockedPlayers = {9};  // bought in the store before the first start
    ASSERT_TRUE(StartViewActivity::nativeStartChoosePlayer(9, "Eve"));
    // Character 9 was already unlocked, so choosing it must not add a second entry.
    EXPECT_EQ(r.m_unlockedPlayers, std::vector<int>{9});
    // The record stays new until story mode starts; a second answer would unlock a second
    // character for nothing.
    EXPECT_FALSE(StartViewActivity::nativeStartChoosePlayer(4, "Bob"));
    EXPECT_EQ(r.m_unlockedPlayers, std::vector<int>{9});
    EXPECT_EQ(r.m_name, "Eve");
    EXPECT_EQ(r.m_iconId, 9);
    // A reset record is a new player again.
    NativeInfo::reset();
    EXPECT_TRUE(StartViewActivity::nativeStartChoosePlayer(4, "Bob"));
    // Reset makes the record new but keeps the unlocked characters, so 4 is added behind 9.
    EXPECT_EQ(r.m_unlockedPlayers, (std::vector<int>{9, 4}));
}

// The start view joins both texts, with the skill in parentheses on a second line. Ids without a
// character give empty text, not a bare pair of parentheses.
TEST_F(HostEntriesTest, CharacterTexts) {
    EXPECT_EQ(StartViewActivity::getPlayerInfoById(5), "Desc 5\n(Skill 5)");
    EXPECT_EQ(NativeInfo::getPlayerDescription(5), "Desc 5");
    EXPECT_EQ(NativeInfo::getSkillDescriptionByPlayer(5), "Skill 5");
    for (int missing : {0, 23, -4}) {
        EXPECT_EQ(StartViewActivity::getPlayerInfoById(missing), "") << missing;
        EXPECT_EQ(NativeInfo::getPlayerDescription(missing), "") << missing;
        EXPECT_EQ(NativeInfo::getSkillDescriptionByPlayer(missing), "") << missing;
    }
}

// ---- coin transactions

TEST_F(HostEntriesTest, Transactions) {
    // One purchase or choice, with everything it may touch: the returned code, the balance, the
    // sounds, the change notices and the state on disk. For the three buying calls 0 means done, 1
    // too few coins, 2 already owned or at the maximum, and 3 no such thing for sale. ofcbc
    // differs: it returns 1 if the character changed and 0 if not.
    struct Deal {
        const char* what;
        int coins;
        // Runs on the prepared record before the action. The loop saves again afterwards, so what
        // it sets counts as the state before the deal.
        std::function<void(PlayerRecord&)> setup;
        std::function<int()> call;
        int result;
        int coinsAfter;
        std::vector<int> sounds;
        std::vector<int> changes;
        // What the deal changed, read from the record saved on disk.
        std::function<bool(const PlayerRecord&)> saved;
    };
    auto none = [](PlayerRecord&) {};
    // These helpers build the checks that are later run on the reloaded record, each looking at a
    // single field.
    auto eyes = [](int n) { return [n](const PlayerRecord& r) { return r.m_eyeItemNum == n; }; };
    auto unlocked = [](std::vector<int> ids) {
        return [ids](const PlayerRecord& r) { return r.m_unlockedPlayers == ids; };
    };
    auto skillAt = [](int type, int level) {
        return [type, level](const PlayerRecord& r) { return r.getSkillLevel(type) == level; };
    };
    auto icon = [](int id) { return [id](const PlayerRecord& r) { return r.m_iconId == id; }; };
    // Sets the level directly and past any limits, which is how the damaged levels 40 and -1 get
    // into the record.
    auto withSkill = [](int type, int level) {
        return [type, level](PlayerRecord& r) { r.m_skills = {PlayerSkillInfo{type, level}}; };
    };
    auto withUnlocked = [](std::vector<int> ids) { return [ids](PlayerRecord& r) { r.m_unlockedPlayers = ids; }; };
    using G = std::function<int()>;
    // The four calls take different kinds of number: obic and oupc a store list index, osubc a
    // skill type and ofcbc a character id. That is why characterItem() appears only with the first
    // two.
    auto obic = [](int i) -> G { return [i] { return GameLogicJNI::obic(i); }; };
    auto oupc = [](int i) -> G { return [i] { return GameLogicJNI::oupc(i); }; };
    auto osubc = [](int t) -> G { return [t] { return GameLogicJNI::osubc(t); }; };
    auto ofcbc = [](int id) -> G { return [id] { return GameLogicJNI::ofcbc(id); }; };

    // Many rows sit right at a limit: a price is met exactly or missed by one coin. A fresh record
    // has 5 eye items and 3 restart items, so one eye item gives 6 and the pack of six gives 9.
    // Level 6 is the highest for a skill. A level below 0 is priced as level 0 and a purchase then
    // leads to level 1, so damaged data makes nothing cheaper. Code 3 comes without any sound or
    // change notice.
    const std::vector<Deal> deals = {
        {"an eye item for 200 of 250", 250, none, obic(EYE), 0, 50, {200}, {3, 1}, eyes(6)},
        {"an eye item for 200 of 150", 150, none, obic(EYE), 1, 150, {1}, {}, eyes(5)},
        {"a pack of six restart items for 2500", 2500, none, obic(RESTART_PACK), 0, 0, {200}, {7, 1},
         [](const PlayerRecord& r) { return r.m_restartItemNum == 9; }},
        {"a single restart item", 600, none, obic(RESTART), 0, 100, {200}, {7, 1},
         [](const PlayerRecord& r) { return r.m_restartItemNum == 4; }},
        {"a character entry is not a consumable", 99999, none, obic(characterItem(1)), 3, 99999, {}, {},
         unlocked({})},
        {"a free-coin task is not for sale", 99999, none, obic(RATE_TASK), 3, 99999, {}, {}, eyes(5)},
        {"an index below the list", 99999, none, obic(-1), 3, 99999, {}, {}, eyes(5)},
        {"an index past the list", 99999, none, obic(STORE_SIZE), 3, 99999, {}, {}, eyes(5)},

        {"character 1 for 4999 of 5000", 5000, none, oupc(characterItem(1)), 0, 1, {}, {1, 9}, unlocked({1})},
        {"character 16 for 77777 of 77776", 77776, none, oupc(characterItem(16)), 1, 77776, {1}, {}, unlocked({})},
        {"a character already unlocked", 99999, withUnlocked({4}), oupc(characterItem(4)), 2, 99999, {1}, {},
         unlocked({4})},
        {"an eye item is not a character", 99999, none, oupc(EYE), 3, 99999, {}, {}, unlocked({})},
        {"a character index past the list", 99999, none, oupc(STORE_SIZE + 3), 3, 99999, {}, {}, unlocked({})},

        {"skill 2 from level 3 costs 1000 x 10", 10000, withSkill(2, 3), osubc(2), 0, 0, {200}, {1}, skillAt(2, 4)},
        {"skill 2 from level 3 with 9999", 9999, withSkill(2, 3), osubc(2), 1, 9999, {1}, {}, skillAt(2, 3)},
        {"skill 11 first level costs 1500", 1500, none, osubc(11), 0, 0, {200}, {1}, skillAt(11, 1)},
        {"skill 2 to the maximum from level 5", 80000, withSkill(2, 5), osubc(2), 0, 0, {200}, {1}, skillAt(2, 6)},
        {"skill 2 at the maximum", 99999, withSkill(2, 6), osubc(2), 2, 99999, {300}, {}, skillAt(2, 6)},
        {"a damaged level above the maximum", 99999, withSkill(2, 40), osubc(2), 2, 99999, {300}, {},
         skillAt(2, 40)},
        {"a damaged negative level pays for level 0", 800, withSkill(0, -1), osubc(0), 0, 0, {200}, {1},
         skillAt(0, 1)},
        {"a damaged negative level is not free", 799, withSkill(0, -1), osubc(0), 1, 799, {1}, {}, skillAt(0, -1)},
        {"skill type 12", 99999, none, osubc(12), 3, 99999, {}, {}, skillAt(12, 0)},
        {"skill type -1", 99999, none, osubc(-1), 3, 99999, {}, {}, skillAt(-1, 0)},

        {"choose unlocked character 9", 0, withUnlocked({9}), ofcbc(9), 1, 0, {0}, {0}, icon(9)},
        {"choose the current character", 0, withUnlocked({2}), ofcbc(2), 0, 0, {0}, {}, icon(2)},
        {"choose a character not unlocked", 0, withUnlocked({9}), ofcbc(8), 0, 0, {0}, {}, icon(2)},
        {"choose character 99", 0, none, ofcbc(99), 0, 0, {0}, {}, icon(2)},
    };
    for (const Deal& d : deals) {
        PlayerRecord& r = savedRecord(d.coins);
        d.setup(r);
        // Saves what setup changed, since savedRecord() wrote the file before setup ran. The
        // forget() after it then drops whatever this preparation recorded.
        r.save();
        forget();
        EXPECT_EQ(d.call(), d.result) << d.what;
        EXPECT_EQ(r.m_coin, d.coinsAfter) << d.what;
        EXPECT_EQ(sounds(), d.sounds) << d.what;
        EXPECT_EQ(changes(), d.changes) << d.what;
        // Done deals are saved; refused ones leave the save as it was.
        const PlayerRecord& reread = restart();
        // The balance in memory was checked above; here the same value has to come from disk. A
        // deal that changed only the record in memory would fail at this point.
        EXPECT_EQ(reread.m_coin, d.coinsAfter) << d.what;
        EXPECT_TRUE(d.saved(reread)) << d.what;
    }
}

// A successful purchase is reported with what was bought and how many. The pack of six is reported
// with the amount 6, and a character with its id as the label and the amount 1.
TEST_F(HostEntriesTest, TransactionEvents) {
    savedRecord(99999);
    GameLogicJNI::obic(RESTART_PACK);
    EXPECT_EQ(stringArgs("logEventWithLabelAndAcc"), std::vector<std::string>{"Buy_item_restart"});
    EXPECT_EQ(stringArgs("logEventWithLabelAndAcc", 1), std::vector<std::string>{"store"});
    EXPECT_EQ(intArgs("logEventWithLabelAndAcc", 2), std::vector<int>{6});
    forget();
    GameLogicJNI::oupc(characterItem(12));
    EXPECT_EQ(stringArgs("logEventWithLabelAndAcc"), std::vector<std::string>{"unlock_player"});
    EXPECT_EQ(stringArgs("logEventWithLabelAndAcc", 1), std::vector<std::string>{"12"});
    EXPECT_EQ(intArgs("logEventWithLabelAndAcc", 2), std::vector<int>{1});
    forget();
    // Skill 7 at level 2 costs 4000. The event names the level before the purchase, 2, not the
    // level 3 that was reached.
    PlayerRecord::getInstance()->m_skills = {PlayerSkillInfo{7, 2}};
    GameLogicJNI::osubc(7);
    // The attributes arrive in the order of their keys, coin, level, skillId, and the event
    // follows them.
    EXPECT_EQ(stringArgs("addParam"), (std::vector<std::string>{"coin", "level", "skillId"}));
    EXPECT_EQ(stringArgs("addParam", 1), (std::vector<std::string>{"4000", "2", "7"}));
    EXPECT_EQ(stringArgs("logParam"), std::vector<std::string>{"update_skill"});
    EXPECT_TRUE(log.contains("Update Success 1") && log.contains("Update Success 3"));
    // Refusals report nothing.
    forget();
    // With no coins left, all three purchases are refused for the same reason. Character 13 is
    // used because 12 is already owned by now and would be refused as a duplicate.
    PlayerRecord::getInstance()->m_coin = 0;
    GameLogicJNI::obic(EYE);
    GameLogicJNI::oupc(characterItem(13));
    GameLogicJNI::osubc(3);
    EXPECT_EQ(host.count("logEventWithLabelAndAcc") + host.count("logParam"), 0);
}

// Despite its name the entry returns 0 in each of these cases. What it does is select the
// character behind a store entry, provided that it is unlocked; otherwise the icon stays at the
// default 2 and nothing is announced.
TEST_F(HostEntriesTest, CharacterOfStoreEntry) {
    struct Case {
        const char* what;
        int index;
        std::vector<int> unlocked;
        int iconAfter;
        std::vector<int> changes;
    };
    for (Case c : {Case{"an unlocked character", characterItem(7), {7}, 7, {0}},
                   Case{"a locked character", characterItem(7), {3}, 2, {}},
                   Case{"an eye item", EYE, {1}, 2, {}}, Case{"past the list", STORE_SIZE, {1}, 2, {}}}) {
        PlayerRecord& r = savedRecord(0);
        r.m_unlockedPlayers = c.unlocked;
        EXPECT_EQ(NativeInfo::getMyIconIdByItemIndex(c.index), 0) << c.what;
        EXPECT_EQ(r.m_iconId, c.iconAfter) << c.what;
        EXPECT_EQ(changes(), c.changes) << c.what;
        // Only a real change has to reach the disk. The reload comes last because it replaces the
        // state the earlier checks read.
        if (!c.changes.empty()) {
            EXPECT_EQ(restart().m_iconId, c.iconAfter) << c.what;
        }
    }
}

// ---- queries

TEST_F(HostEntriesTest, RecordQueries) {
    // The fields mostly get different values, so a getter that reads the wrong field gives a wrong
    // number in the comparison below.
    PlayerRecord& r = savedRecord(321);
    r.m_name = "小红";
    r.m_level = 6;
    r.m_exp = 77;
    r.m_iconId = 9;
    r.m_language = 2;
    r.m_eyeItemNum = 1;
    r.m_timeItemNum = 2;
    r.m_cleanItemNum = 3;
    r.m_bombItemNum = 4;
    r.m_restartItemNum = 5;
    r.m_endlessMaxScore = 999;
    r.m_unlockedPlayers = {9, 14};
    r.m_skills = {PlayerSkillInfo{4, 2}};
    EXPECT_EQ(NativeInfo::getName(), "小红");
    EXPECT_EQ(NativeInfo::getLevel(), "Tiny Crasher");
    // Twelve getters are compared as one list, so the order here has to match the expected values
    // item by item.
    EXPECT_EQ((std::vector<int>{NativeInfo::getLevelNum(), NativeInfo::getExp(), NativeInfo::getCoin(),
                                NativeInfo::getIconId(), NativeInfo::getLanguage(), NativeInfo::getEyeItem(),
                                NativeInfo::getTimeItem(), NativeInfo::getCleanItem(), NativeInfo::getBombItem(),
                                NativeInfo::getRestartItem(), NativeInfo::getEndlessNum(), NativeInfo::getUnlockSize()}),
              (std::vector<int>{6, 77, 321, 9, 2, 1, 2, 3, 4, 5, 999, 2}));
    EXPECT_FALSE(NativeInfo::isNew());
    EXPECT_EQ(NativeInfo::getUnlockId(1), 14);
    // With two unlocked characters the valid indexes are 0 and 1. Everything outside gives 0,
    // which is not a character id.
    for (int outside : {-1, 2, INT_MAX}) EXPECT_EQ(NativeInfo::getUnlockId(outside), 0) << outside;
    EXPECT_EQ(NativeInfo::getSkillLevel(4), 2);
    EXPECT_EQ(NativeInfo::getSkillLevel(5), 0);
    // Type 12 is one past the last skill and reads as level 0, just like a known skill that was
    // never bought.
    EXPECT_EQ(NativeInfo::getSkillLevel(12), 0);
    EXPECT_EQ(NativeInfo::getMissions(), "");
    // Queries tell nobody of a change.
    EXPECT_EQ(host.count("onRecordChange"), 0);
}

// The host may ask before any record has been loaded. The entries must then answer with 0, false,
// empty text or code 3, and must not create, save or announce a record.
TEST_F(HostEntriesTest, WithoutRecord) {
    EXPECT_FALSE(NativeInfo::isNew());
    EXPECT_EQ(NativeInfo::getMyID(50), 0);
    NativeInfo::setMyID(50);
    NativeInfo::reset();
    EXPECT_EQ(NativeInfo::getCoin(), 0);
    EXPECT_EQ(NativeInfo::getName(), "");
    EXPECT_EQ(GameLogicJNI::obic(EYE), 3);
    EXPECT_EQ(host.count("onRecordChange"), 0);
    EXPECT_FALSE(docExists("player.rd"));
}

// The cost is the price of the next level, and the description shows the value at that next level:
// skill 0 at level 5 costs 800 x 80 and shows 8 x 6 = 48. From level 6 on there is no next level,
// so both turn into fixed texts. Underscores in the skill data are shown as spaces.
TEST_F(HostEntriesTest, SkillQueries) {
    struct Case {
        int type;
        std::vector<PlayerSkillInfo> skills;
        std::string name, cost, description;
    };
    const std::vector<Case> cases = {
        {2, {}, "Find Time", "1000", "+0 s"},             // the next level is 1: 1 / 2 = 0
        {2, {{2, 3}}, "Find Time", "10000", "+2 s"},      // level 3 costs 1000 x 10; level 4 shows 2
        {0, {{0, 2}}, "Eye Start", "3200", "Adds 24 s"},  // 800 x 4; 8 x 3
        {0, {{0, 5}}, "Eye Start", "64000", "Adds 48 s"},
        {0, {{0, 6}}, "Eye Start", "^_^", "Skill reaches max level"},
        {0, {{0, 9}}, "Eye Start", "^_^", "Skill reaches max level"},
        {0, {{0, -3}}, "Eye Start", "800", "Adds 8 s"},  // a damaged negative level counts as 0
        {12, {}, "", "", ""},
        {-1, {}, "", "", ""},
    };
    for (const Case& c : cases) {
        // Changes the record in memory only; these queries need no save.
        record().m_skills = c.skills;
        SCOPED_TRACE(c.type);
        EXPECT_EQ(NativeInfo::getSkillName(c.type), c.name);
        EXPECT_EQ(NativeInfo::getSkillCostCoin(c.type), c.cost);
        EXPECT_EQ(NativeInfo::getSkillDescription(c.type), c.description);
    }
}

TEST_F(HostEntriesTest, MaxLevelTextTranslated) {
    std::string pack = tmp->path() + "/pack";
    std::filesystem::create_directories(pack + "/data");
    // The stream is a temporary, so it is closed and its text written out at the end of this
    // statement, before the locale file is loaded.
    std::ofstream(pack + "/data/t.locale") << "\"Skill reaches max level\" = \"技能已满级\"\n";
    useAssets(pack);
    LocaleManager::init();
    LocaleManager::getSingleton().load("data/t.locale");
    // Level 6 is the maximum, which selects the fixed text, and that text has to pass through the
    // translation table.
    record().m_skills = {PlayerSkillInfo{1, 6}};
    EXPECT_EQ(NativeInfo::getSkillDescription(1), "技能已满级");
    EXPECT_EQ(GameHelper::getLocaleString("Skill reaches max level"), "技能已满级");
    // A text without a translation comes back unchanged, so the key doubles as the English
    // wording.
    EXPECT_EQ(GameHelper::getLocaleString("No such text"), "No such text");
}

TEST_F(HostEntriesTest, StoreItemQueries) {
    PlayerRecord& r = savedRecord(0);
    r.m_unlockedPlayers = {3};
    // A task counts as finished when the host answers false for it. Rating is asked as 0 and
    // answered true, so it shows as open; the trailer is asked as 2 and answered false, so it
    // shows as done.
    withDone({{0, true}, {2, false}, {3, true}});
    // What the store shows for one entry. doneFile is the picture for the finished state and is
    // given even while done is false, as for character 16, so it must not be used to decide
    // whether the entry is done.
    struct Row {
        int index;
        std::string file, background, doneFile;
        bool done;
        std::string coins, num, oper;
        bool needCoin, character;
    };
    // Prices are plain numbers, while the tasks show their reward with a plus sign and need no
    // coins. Character 3 is done because it is in the unlocked list. The indexes just outside the
    // list give empty texts and false everywhere.
    const std::vector<Row> rows = {
        {EYE, "store/item1.png", "store/board.png", "", false, "200", "X1", "Buy", true, false},
        {RESTART_PACK, "store/item5.png", "store/board.png", "", false, "2500", "X6", "Buy", true, false},
        {characterItem(3), "boss/3.png", "store/player_borad.png", "localeRes/en/face_unlock.png", true, "4999", "",
         "Unlock", true, true},
        {characterItem(16), "boss/16.png", "store/player_borad.png", "localeRes/en/face_unlock.png", false, "77777",
         "", "Unlock", true, true},
        {RATE_TASK, "store/rateMe.png", "store/board.png", "localeRes/en/finished.png", false, "+100", "", "Rate", false,
         false},
        {SHARE_TASK, "localeRes/en/weiboIt.png", "store/board.png", "localeRes/en/finished.png", false, "+50", "",
         "Share", false, false},
        {TRAILER_TASK, "store/watchVideo.png", "store/board.png", "localeRes/en/finished.png", true, "+50", "",
         "Watch", false, false},
        {-1, "", "", "", false, "", "", "", false, false},
        {STORE_SIZE, "", "", "", false, "", "", "", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(NativeInfo::getItemFileName(row.index), row.file);
        EXPECT_EQ(NativeInfo::getItemBgFileName(row.index), row.background);
        EXPECT_TRUE(log.contains(createStringFromFormat("getBgFileName:%d", row.index)));
        EXPECT_EQ(NativeInfo::getItemAlreadyDoneFileName(row.index), row.doneFile);
        EXPECT_EQ(NativeInfo::getItemIsAlreadyDone(row.index), row.done);
        EXPECT_EQ(NativeInfo::getItemCoinString(row.index), row.coins);
        EXPECT_EQ(NativeInfo::getItemNumString(row.index), row.num);
        EXPECT_EQ(NativeInfo::getItemOperString(row.index), row.oper);
        EXPECT_EQ(NativeInfo::isItemNeedCoin(row.index), row.needCoin);
        EXPECT_EQ(NativeInfo::isItemUnlockPlayer(row.index), row.character);
    }
    // For a character entry the two queries return the opposite of what their names suggest: this
    // one gives the description and getItemDescription gives the skill. For a consumable the text
    // comes from this one and the other stays empty.
    EXPECT_EQ(NativeInfo::getSkillDescriptionByItem(characterItem(5)), "Desc 5");
    EXPECT_EQ(NativeInfo::getItemDescription(characterItem(5)), "Skill 5");
    EXPECT_EQ(NativeInfo::getSkillDescriptionByItem(EYE), "Smart Eye can help you find a target");
    EXPECT_EQ(NativeInfo::getItemDescription(EYE), "");
    EXPECT_EQ(NativeInfo::getSkillDescriptionByItem(STORE_SIZE), "");
}

// ---- rewards and balance

TEST_F(HostEntriesTest, CoinsFromTheHost) {
    // A balance, one call from the host and its outcome. answer is the returned balance for an
    // addition and -1 for a setting, which returns nothing itself.
    struct Case {
        const char* what;
        int coins;
        std::function<int()> call;
        int answer;
        int coinsAfter;
        bool announced;
    };
    using F = std::function<int()>;
    // getMyID is not a plain getter: it adds the given amount to the coins and returns the new
    // balance. Passing 0 or a negative amount only reads it.
    auto add = [](int n) -> F { return [n] { return NativeInfo::getMyID(n); }; };
    // setMyID replaces the balance. The -1 merely fills the slot for a result, so that both calls
    // fit the same table.
    auto set = [](int v) -> F { return [v] { NativeInfo::setMyID(v); return -1; }; };
    // The balance stays between 0 and INT_MAX: INT_MAX - 5 plus 10 stops at INT_MAX and does not
    // wrap round, and setting -3 gives 0. Amounts that add nothing also announce nothing.
    const std::vector<Case> cases = {
        {"add 50", 100, add(50), 150, 150, true},
        {"add 0", 100, add(0), 100, 100, false},
        {"add a negative amount", 100, add(-30), 100, 100, false},
        {"add INT_MIN", 100, add(INT_MIN), 100, 100, false},
        {"add past INT_MAX", INT_MAX - 5, add(10), INT_MAX, INT_MAX, true},
        {"set 500", 100, set(500), -1, 500, true},
        {"set a negative balance", 100, set(-3), -1, 0, true},
    };
    for (const Case& c : cases) {
        savedRecord(c.coins);
        EXPECT_EQ(c.call(), c.answer) << c.what;
        EXPECT_EQ(NativeInfo::getCoin(), c.coinsAfter) << c.what;
        EXPECT_EQ(changes(), c.announced ? std::vector<int>{1} : std::vector<int>{}) << c.what;
        // Reloading shows that the new balance was saved, and that the ignored amounts left the
        // old one in the file.
        EXPECT_EQ(restart().m_coin, c.coinsAfter) << c.what;
    }
}

TEST_F(HostEntriesTest, FriendHelp) {
    // A gift of n things of one kind. read picks the field that the kind should raise, so the same
    // before and after checks work for coins, items and reborns.
    struct Case {
        int kind, n;
        std::function<int(const PlayerRecord&)> read;
        int before, after;
        std::vector<int> changes;
        const char* reward;  // named in the message; null when nothing happens
    };
    auto coins = [](const PlayerRecord& r) { return r.m_coin; };
    auto eye = [](const PlayerRecord& r) { return r.m_eyeItemNum; };
    auto bomb = [](const PlayerRecord& r) { return r.m_bombItemNum; };
    auto reborn = [](const PlayerRecord& r) { return r.m_rebornNum; };
    // Each valid kind is announced with its own change code. The sum is held at INT_MAX, as 10
    // plus INT_MAX would overflow. Unknown kinds and amounts of 0 or less must do nothing.
    const std::vector<Case> cases = {
        {0, 30, coins, 10, 40, {1}, "金币"},
        {1, 2, eye, 5, 7, {3}, "火眼金睛道具"},
        {4, 1, bomb, 5, 6, {6}, "超级炸弹"},
        {5, 1, reborn, 1, 2, {7}, "复活药水"},
        {0, INT_MAX, coins, 10, INT_MAX, {1}, "金币"},
        {6, 1, coins, 10, 10, {}, nullptr},
        {-1, 1, coins, 10, 10, {}, nullptr},
        {1, 0, eye, 5, 5, {}, nullptr},
        {0, -40, coins, 10, 10, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(createStringFromFormat("getWX(%d, %d)", c.kind, c.n));
        PlayerRecord& r = savedRecord(10);
        log.clear();
        // Confirms the starting value first; otherwise the after check could pass for a kind that
        // changed nothing.
        ASSERT_EQ(c.read(r), c.before);
        NativeInfo::getWX(c.kind, c.n);
        EXPECT_EQ(c.read(r), c.after);
        EXPECT_EQ(changes(), c.changes);
        if (c.reward) {
            // The message names the amount as it was passed in, even where the balance was capped
            // and grew by less.
            EXPECT_TRUE(log.contains(createStringFromFormat(
                ": 恭喜你，有朋友相助，帮助你获得%d个%s奖励！赶快谢谢他吧！", c.n, c.reward)));
            // Coins and items are kept (reborns last until the next attribute rebuild).
            if (c.kind < 4) {
                EXPECT_EQ(c.read(restart()), c.after);
            }
        } else {
            EXPECT_EQ(log.count("MessageBox"), 0);
            // A refused gift must leave no trace in the log at all, not merely no message box.
            EXPECT_TRUE(log.lines.empty());
        }
    }
}

// The payment needs the host's flag for kind 3 and must happen only once, although that flag is
// never taken back.
TEST_F(HostEntriesTest, ShareAppPaysOnce) {
    PlayerRecord& r = savedRecord(5);
    withDone({{3, false}});
    EXPECT_EQ(SNSService::onShareAppOK(), 0);
    EXPECT_EQ(r.m_coin, 5);
    withDone({{3, true}});
    EXPECT_EQ(SNSService::onShareAppOK(), 50);
    EXPECT_EQ(r.m_coin, 55);
    EXPECT_EQ(changes(), std::vector<int>{1});
    EXPECT_EQ(restart().m_coin, 55);
    // The host's flag stays set: no second payment, in this run or the next.
    forget();
    // The record has been reloaded by now, so what blocks the second payment is the mark in the
    // host's settings and not anything held in memory.
    EXPECT_EQ(SNSService::onShareAppOK(), 0);
    EXPECT_EQ(NativeInfo::getCoin(), 55);
    EXPECT_EQ(changes(), std::vector<int>{});
    // The mark is written under its own key in the settings, which is why it outlasts the run and
    // a reloaded record.
    EXPECT_EQ(settings[SHARE_APP_PAID_KEY], 1);
}

// isMissionFinish is not a mere query: for an active mission of the type it completes it, returns
// the reward text and removes the mission. So the same call gives empty text the next time, as it
// does for a type that has no mission.
TEST_F(HostEntriesTest, MissionProgress) {
    savedRecord(0);
    EXPECT_EQ(NativeInfo::isMissionFinish(MISSION_SHARE), "");
    Mission share(MISSION_SHARE, 0);
    ASSERT_TRUE(MissionManager::getSingleton().addMission(share));
    // The reward text is fetched beforehand, as the mission can no longer be looked up once it is
    // finished.
    const std::string reward = MissionManager::getSingleton().getMissionByType(MISSION_SHARE)->getRewardString();
    EXPECT_EQ(NativeInfo::isMissionFinish(MISSION_SHARE), reward);
    EXPECT_EQ(MissionManager::getSingleton().getMissionByType(MISSION_SHARE), nullptr);
    EXPECT_EQ(NativeInfo::isMissionFinish(MISSION_SHARE), "");
    EXPECT_EQ(NativeInfo::isMissionFinish(999), "");
}

// ---- maintenance, locale and sound

TEST_F(HostEntriesTest, ResetDropsTheSnapshots) {
    PlayerRecord& r = savedRecord(700);
    r.m_name = "Old";
    r.m_skills = {PlayerSkillInfo{3, 2}};
    // The contents of these two files do not matter to the test, which checks only that reset
    // removes them.
    writeDoc("curlv", {1, 2, 3});
    writeDoc("edlv", {4});
    NativeInfo::reset();
    EXPECT_EQ(r.m_name, "Nameless");
    EXPECT_EQ(r.m_coin, 0);
    EXPECT_TRUE(r.m_isNew);
    EXPECT_EQ(r.getSkillLevel(3), 2);  // init keeps the skills
    EXPECT_FALSE(docExists("curlv"));
    EXPECT_FALSE(docExists("edlv"));
}

// Setting the level also unlocks the achievement that belongs to it, here 1514 for level 2.
// Neither setter tells the host of a change, and the reload brings back level 1.
TEST_F(HostEntriesTest, LevelAndExperience) {
    PlayerRecord& r = savedRecord(0);
    NativeInfo::setLevelNum(2);
    EXPECT_EQ(r.m_level, 2);
    EXPECT_EQ(achievements(), std::vector<std::string>{"1514"});
    NativeInfo::setExp(150);
    EXPECT_EQ(r.m_exp, 150);
    EXPECT_EQ(changes(), std::vector<int>{});
    EXPECT_EQ(restart().m_level, 1);  // neither is saved
}

TEST_F(HostEntriesTest, LocaleAndSound) {
    // The language number selects the folder of the resource path: 1 gives cn and 0 gives en.
    record().m_language = 1;
    EXPECT_EQ(GameHelper::getLocaleResPath("charInfo.txt"), "localeRes/cn/charInfo.txt");
    PlayerRecord::getInstance()->m_language = 0;
    EXPECT_EQ(GameHelper::getLocaleResPath("a.png"), "localeRes/en/a.png");
    GameHelper::playSoundEffectId(300);
    // Neither -1 nor 12345 was loaded by the fixture, so both have to be ignored, leaving 300 as
    // the only sound played.
    GameHelper::playSoundEffectId(-1);
    GameHelper::playSoundEffectId(12345);
    EXPECT_EQ(sounds(), std::vector<int>{300});
    NativeInfo::pauseGame();
    EXPECT_TRUE(log.contains("======pause Game========"));
}
