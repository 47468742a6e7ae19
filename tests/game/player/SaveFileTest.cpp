/*
 * Exercises the player save from both ends: records are filled in memory, saved and read back
 * through a restart, while payloads written field by field are scrambled and dropped in as
 * player.rd or player.bk. Both routes start from one table of field values, so a change of order,
 * width or merging in the format shows up as a mismatch. Damaged files, a process that dies in
 * mid-save and a blocked temporary file check which copy survives and which one is read. The
 * remaining tests cover the local achievement text file, the audio switches and the seed files of
 * the fuzzer.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <set>

#include "engine/AudioEngine.h"
#include "net/ByteHelper.h"
#include "net/OctetsStream.h"
#include "tests/game/player/PlayerTestSupport.h"

using namespace Zem;
using ZemTest::PlayerFixture;

namespace {

// Every saved field, away from its initial value: the record a test builds (fillRecord)
// and the payload written by hand field by field in the file's order (payload).
struct Fields {
    // A byte rather than a bool, so that a test can write a value such as 7 and see how the reader
    // treats it.
    uint8_t tutorial = 1;
    std::string name = "Ann";
    int icon = 13, level = 12, exp = 345, coin = 6789, world = 3, stage = 7;
    // The bomb count goes into the record but never into the payload. Its 7 differs from the 5 a
    // restarted record shows, which proves that it was not read back.
    int eyeItems = 11, timeItems = 12, cleanItems = 13, bombItems = 7, restartItems = 14;
    std::string device = "device-x";
    // Skill 3 appears twice and the types are out of order on purpose: after a save and a load
    // only {1, 4} and {3, 5} may remain, the later entry for 3 winning.
    std::vector<std::pair<int, int>> skills = {{3, 2}, {1, 4}, {3, 5}};
    std::vector<int> unlocked = {2, 13, 5};
    std::vector<std::pair<int, int>> missions;  // the payload's block; the record's are the manager's
    int finished = 0;
    // The last entry is 1, so reading adds no world and the list comes back as it is; a last entry
    // of 2 or more would grow it.
    std::vector<int> worlds = {4, 3, 1};
    // Versus wins, bomb, eye, time and clean uses, shares, endless best, language.
    std::vector<int> counters = {21, 22, 23, 24, 25, 26, 27, 2};
    std::vector<int> login = {100, 3};
};

// Holds the two encoders that the tests play against each other: fillRecord goes through the real
// save code, payload and envelope build the same bytes without it. A new saved field must be added
// to Fields and to both of them, in the file's order.
class SaveFileTest : public PlayerFixture {
protected:
    // Sets the members of the live record directly and writes nothing to disk. A test must then
    // call save() or add a mission, which saves as a side effect, before it looks at the files.
    PlayerRecord& fillRecord(const Fields& f = Fields()) {
        PlayerRecord& r = record();
        r.m_isNew = 0;
        r.m_tutorialDone = f.tutorial;
        r.m_name = f.name;
        r.m_iconId = f.icon;
        r.m_level = f.level;
        r.m_exp = f.exp;
        r.m_coin = f.coin;
        r.m_curWorld = f.world;
        r.m_curStage = f.stage;
        r.m_eyeItemNum = f.eyeItems;
        r.m_timeItemNum = f.timeItems;
        r.m_cleanItemNum = f.cleanItems;
        r.m_bombItemNum = f.bombItems;
        r.m_restartItemNum = f.restartItems;
        r.m_deviceId = f.device;
        r.m_skills.clear();
        // Entries are pushed unmerged, duplicates included, so that merging is left to the save
        // and load code under test.
        for (auto sk : f.skills) r.m_skills.push_back({sk.first, sk.second});
        r.m_unlockedPlayers = f.unlocked;
        r.m_worldProgress = f.worlds;
        // The order here must match Fields::counters and the order in which the payload stores
        // them, since the values are matched by index alone. Two swapped pointers would make
        // correct save code fail.
        int* const counters[8] = {&r.m_vsWinNum,  &r.m_bombUseNum, &r.m_eyeUseNum,       &r.m_timeUseNum,
                                  &r.m_cleanUseNum, &r.m_shareNum, &r.m_endlessMaxScore, &r.m_language};
        for (int i = 0; i < 8; ++i) *counters[i] = f.counters[i];
        r.m_loginInfo = f.login;
        return r;
    }

    static Fields withSkillsAndWorlds(const std::vector<std::pair<int, int>>& skills, const std::vector<int>& worlds) {
        Fields f;
        f.skills = skills;
        f.worlds = worlds;
        return f;
    }

    // The scrambled envelope of a payload.
    static std::vector<unsigned char> envelope(const Octets& payload) {
        return ByteHelper::confuse(payload.begin(), static_cast<int>(payload.size()));
    }

    // Lists get a count in front, while the eight counters follow one another without one. The
    // casts to int32_t fix the width in the file; a bare size() would be streamed as a size_t.
    // Missions come from the Fields value, not from the manager, so a test that expects some has
    // to put them there.
    static Octets payload(const Fields& f) {
        OctetsStream os;
        os << f.tutorial << f.name << int32_t(f.icon) << int32_t(f.level) << int32_t(f.exp) << int32_t(f.coin)
           << int32_t(f.world) << int32_t(f.stage) << int32_t(f.eyeItems) << int32_t(f.timeItems)
           << int32_t(f.cleanItems) << int32_t(f.restartItems) << f.device;
        os << int32_t(f.skills.size());
        for (auto sk : f.skills) os << int32_t(sk.first) << int32_t(sk.second);
        os << int32_t(f.unlocked.size());
        for (int id : f.unlocked) os << int32_t(id);
        os << int32_t(f.missions.size());
        for (auto m : f.missions) os << int32_t(m.first) << int32_t(m.second);
        os << int32_t(f.finished);
        os << int32_t(f.worlds.size());
        for (int w : f.worlds) os << int32_t(w);
        for (int c : f.counters) os << int32_t(c);
        os << int32_t(f.login.size());
        for (int v : f.login) os << int32_t(v);
        return os.data();
    }

    // The state of a record that found no usable file: besides the new flag it checks values that
    // differ from those in Fields, so a half-read save cannot pass for a fresh start.
    void expectInitial(const PlayerRecord& r) {
        EXPECT_TRUE(r.m_isNew);
        EXPECT_EQ(r.m_name, "Nameless");
        EXPECT_EQ(r.m_level, 1);
        EXPECT_EQ(r.m_coin, 0);
        EXPECT_EQ(r.m_worldProgress, std::vector<int>{1});
    }
};

}  // namespace

TEST_F(SaveFileTest, FullRecordRoundTrip) {
    PlayerRecord& r = fillRecord();
    MissionManager::getSingleton().addMission(Mission(MISSION_WIN_IN_TIME, 40));
    MissionManager::getSingleton().addMission(Mission(MISSION_BOSS, 7));  // saves
    // fillRecord does not save, so the file can only come from adding the missions. Checking it
    // here separates a missing save from a failed load.
    ASSERT_TRUE(docExists("player.rd"));

    PlayerRecord& b = restart();
    EXPECT_FALSE(b.m_isNew);
    EXPECT_TRUE(b.m_tutorialDone);
    EXPECT_EQ(b.m_name, "Ann");
    EXPECT_EQ(b.m_iconId, 13);
    EXPECT_EQ(b.m_level, 12);
    EXPECT_EQ(b.m_exp, 345);
    EXPECT_EQ(b.m_coin, 6789);
    EXPECT_EQ(b.m_curWorld, 3);
    EXPECT_EQ(b.m_curStage, 7);
    EXPECT_EQ((std::vector<int>{b.m_eyeItemNum, b.m_timeItemNum, b.m_cleanItemNum, b.m_restartItemNum}),
              (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(b.m_bombItemNum, 5);  // not part of the save
    EXPECT_EQ(b.m_deviceId, "device-x");
    // Three pushed entries become two: {3, 2} gives way to the later {3, 5}, and the result is
    // ordered by type.
    EXPECT_EQ(b.m_skills, (std::vector<PlayerSkillInfo>{{1, 4}, {3, 5}}));
    EXPECT_EQ(b.m_unlockedPlayers, (std::vector<int>{2, 13, 5}));
    EXPECT_EQ(b.m_worldProgress, (std::vector<int>{4, 3, 1}));
    EXPECT_EQ((std::vector<int>{b.m_vsWinNum, b.m_bombUseNum, b.m_eyeUseNum, b.m_timeUseNum, b.m_cleanUseNum,
                                b.m_shareNum, b.m_endlessMaxScore, b.m_language}),
              (std::vector<int>{21, 22, 23, 24, 25, 26, 27, 2}));
    EXPECT_EQ(b.m_loginInfo, (std::vector<int>{100, 3}));
    // The derived attributes are rebuilt after reading: character 13 and skills 1 and 3.
    EXPECT_TRUE(b.m_richMissions);
    EXPECT_FLOAT_EQ(b.m_nextObjTimeBonus, 13.0f);
    EXPECT_FLOAT_EQ(b.m_wrongTapPenalty, 2.0f);
    const MissionManager& m = MissionManager::getSingleton();
    // restart() destroys and rebuilds the manager, so these two missions can only have come from
    // the file.
    EXPECT_EQ(m.missionCount(), 2);
    ASSERT_NE(m.getMissionByType(MISSION_BOSS), nullptr);
    EXPECT_EQ(m.getMissionByType(MISSION_BOSS)->m_param, 7);
    EXPECT_EQ(m.getMissionByType(MISSION_WIN_IN_TIME)->m_param, 40);
    (void)r;
}

// The payload is exactly the field table; the last world entry 2 gains a world when read.
TEST_F(SaveFileTest, PayloadLayoutAndTheExtraWorld) {
    Fields f = withSkillsAndWorlds({{2, 1}, {0, 6}, {2, 3}}, {3, 2});
    fillRecord(f);
    MissionManager::getSingleton().addMission(Mission(MISSION_BOXES, 3));  // saves

    std::vector<unsigned char> file = readDoc("player.rd");
    // The two payloads are compared after unscrambling, because each save draws its own key and
    // the raw files would differ even for equal contents.
    Octets written = ByteHelper::restoreData(file.data(), file.size());
    // The record was filled with the unmerged list; the expected fields change only now. {2, 1} is
    // replaced by {2, 3}, and type 0 moves to the front.
    f.skills = {{0, 6}, {2, 3}};  // one entry per skill, in type order
    f.missions = {{10, 3}};
    Octets expected = payload(f);
    EXPECT_EQ(std::vector<unsigned char>(written.begin(), written.end()),
              std::vector<unsigned char>(expected.begin(), expected.end()));

    PlayerRecord& b = restart();
    EXPECT_EQ(b.m_worldProgress, (std::vector<int>{3, 2, 1}));
}

// Feeds the reader files that the save code would not produce itself, such as duplicate skills or
// a stray byte, and checks that the fields after the odd spot still load.
TEST_F(SaveFileTest, HandMadeFiles) {
    struct Case {
        const char* name;
        std::vector<unsigned char> file;
        std::vector<PlayerSkillInfo> skills;
        std::vector<int> worlds;
    };
    // Duplicate skills are written straight into the payload here, so the reader has to merge them
    // too, not just the writer.
    Octets skillsPayload = payload(withSkillsAndWorlds({{3, 2}, {1, 4}, {3, 5}}, {1}));
    std::vector<unsigned char> withZeroPair = envelope(skillsPayload);
    // A pair whose count byte equals the key adds nothing.
    withZeroPair.insert(withZeroPair.begin() + 3, {0x33, withZeroPair[0]});
    // The envelope is a key byte followed by pairs, so one more byte is half a pair. The reader
    // must ignore it rather than reject the file.
    std::vector<unsigned char> trailing = envelope(skillsPayload);
    trailing.push_back(0x77);
    // A list of 99 worlds is full. Its last entry is 2, which would otherwise add a world, so this
    // row isolates the upper limit.
    std::vector<int> full(99, 2);
    const Case cases[] = {
        {"merged skills", envelope(skillsPayload), {{1, 4}, {3, 5}}, {1}},
        {"zero-count pair", withZeroPair, {{1, 4}, {3, 5}}, {1}},
        {"trailing byte", trailing, {{1, 4}, {3, 5}}, {1}},
        {"extra world", envelope(payload(withSkillsAndWorlds({}, {5, 2}))), {}, {5, 2, 1}},
        {"no extra world below 2", envelope(payload(withSkillsAndWorlds({}, {5, 1}))), {}, {5, 1}},
        {"no extra world at 99", envelope(payload(withSkillsAndWorlds({}, full))), {}, full},
    };
    for (const Case& c : cases) {
        writeDoc("player.rd", c.file);
        PlayerRecord& r = restart();
        EXPECT_FALSE(r.m_isNew) << c.name;
        EXPECT_EQ(r.m_name, "Ann") << c.name;
        EXPECT_EQ(r.m_skills, c.skills) << c.name;
        EXPECT_EQ(r.m_worldProgress, c.worlds) << c.name;
        // The login list is the last block of the payload. If it is right, the reader did not lose
        // its place in the variable-length lists before it.
        EXPECT_EQ(r.m_loginInfo, (std::vector<int>{100, 3})) << c.name;
    }
}

TEST_F(SaveFileTest, NonZeroTutorialByteReadsAsSet) {
    const struct {
        uint8_t byte;
        bool set;
    } cases[] = {{7, true}, {0, false}};
    for (const auto& c : cases) {
        Fields f;
        f.tutorial = c.byte;
        writeDoc("player.rd", envelope(payload(f)));
        EXPECT_EQ(restart().m_tutorialDone, c.set) << int(c.byte);
    }
}

TEST_F(SaveFileTest, BackupIsRealAndUsedWhenTheSaveIsUnusable) {
    PlayerRecord& r = fillRecord();
    r.save();
    std::vector<unsigned char> good = readDoc("player.rd");
    ASSERT_FALSE(good.empty());
    // Raw bytes are equal, key included, so both files hold the same envelope rather than two
    // separate encodings of the record.
    EXPECT_EQ(readDoc("player.bk"), good);

    // A backup that differs from the save, so each row shows which file was read.
    Fields older;
    // Only the coin differs between the two files; the name stays "Ann" in both, so the coin alone
    // tells which one was loaded.
    older.coin = 1111;
    writeDoc("player.bk", envelope(payload(older)));
    struct Case {
        const char* name;
        std::vector<unsigned char> rd;  // empty vector with `remove` means no file
        bool remove;
        int coin;  // 6789 read from player.rd, 1111 from player.bk
    };
    // In the row that decodes to nothing, 0x10 is the key and the single pair is 0x20 with count
    // byte 0x10. The count equals the key, so the pair yields no bytes and the payload is empty.
    const Case cases[] = {
        {"valid", good, false, 6789},
        {"missing", {}, true, 1111},
        {"empty", {}, false, 1111},
        {"decodes to nothing", {0x10, 0x20, 0x10}, false, 1111},
        {"key byte only", {0x42}, false, 1111},
        {"cut inside a field", std::vector<unsigned char>(good.begin(), good.begin() + 9), false, 1111},
    };
    for (const Case& c : cases) {
        if (c.remove) {
            std::filesystem::remove(docFile("player.rd"));
        } else {
            writeDoc("player.rd", c.rd);
        }
        PlayerRecord& b = restart();
        EXPECT_FALSE(b.m_isNew) << c.name;
        EXPECT_EQ(b.m_name, "Ann") << c.name;
        EXPECT_EQ(b.m_coin, c.coin) << c.name;
    }
    // Without a usable backup the record starts new.
    writeDoc("player.rd", {});
    // With an empty save and a backup of just a key byte, neither file yields a payload, so the
    // fallback ends in the initial values.
    writeDoc("player.bk", {0x01});
    expectInitial(restart());
}

TEST_F(SaveFileTest, EveryCutOfTheSaveLoadsTheBackupOrANewPlayer) {
    PlayerRecord& r = fillRecord();
    MissionManager::getSingleton().addMission(Mission(MISSION_COINS, 120));
    r.save();
    const std::vector<unsigned char> good = readDoc("player.rd");
    const std::vector<unsigned char> backup = readDoc("player.bk");
    for (bool withBackup : {true, false}) {
        // Runs from an empty file up to one byte short of the whole, so each prefix has to be
        // refused. The full length is left out because it would load normally.
        for (size_t cut = 0; cut < good.size(); ++cut) {
            // Both files are set up again for each cut, so no step depends on what the previous
            // restart left on disk.
            writeDoc("player.rd", std::vector<unsigned char>(good.begin(), good.begin() + cut));
            if (withBackup) {
                writeDoc("player.bk", backup);
            } else {
                std::filesystem::remove(docFile("player.bk"));
            }
            PlayerRecord& b = restart();
            if (withBackup) {
                ASSERT_FALSE(b.m_isNew) << cut;
                ASSERT_EQ(b.m_name, "Ann") << cut;
                // The count is one, not two: a mission decoded from the broken save before it
                // failed must not be kept next to the one from the backup.
                ASSERT_EQ(MissionManager::getSingleton().missionCount(), 1) << cut;
            } else {
                ASSERT_TRUE(b.m_isNew) << cut;
                ASSERT_EQ(b.m_name, "Nameless") << cut;
                ASSERT_EQ(b.m_coin, 0) << cut;
                // A failed read leaves the missions untouched.
                ASSERT_EQ(MissionManager::getSingleton().missionCount(), 0) << cut;
                ASSERT_EQ(MissionManager::getSingleton().finishedCount(), 0) << cut;
            }
        }
    }
}

// The process dies after the new save reached its temporary file but before the rename.
TEST_F(SaveFileTest, CrashBeforeTheRenameKeepsTheOldSave) {
    PlayerRecord& r = fillRecord();
    r.save();
    const std::vector<unsigned char> old = readDoc("player.rd");
    // The crash happens in a child process, so the parent's record and writer stay as they were
    // and only the files on disk are shared.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The disk writer's first step, then the end of the process.
        struct DyingWriter : DiskFileWriter {
            bool writeReplacing(const std::string& path, const unsigned char* data, size_t size) override {
                // The exit code tells the parent how far the child came: 3 means the temporary
                // file was written, 4 that writing it failed, and 0 that save() returned without
                // ending in this writer. _exit skips the exit handlers and static destructors
                // inherited from the test process.
                if (SaveFile::writeTemporary(path, data, size)) _exit(3);
                _exit(4);
            }
        };
        static DyingWriter dying;
        services().writer = &dying;
        r.m_coin = 1;
        r.save();
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 3);
    EXPECT_TRUE(docExists("player.rd.tmp"));
    EXPECT_EQ(readDoc("player.rd"), old);
    EXPECT_EQ(readDoc("player.bk"), old);
    // The leftover temporary file, which holds a coin of 1, must not be picked up by the loader.
    EXPECT_EQ(restart().m_coin, 6789);

    // The next save replaces the leftover temporary file.
    PlayerRecord& b = record();
    b.m_coin = 2;
    b.save();
    EXPECT_FALSE(docExists("player.rd.tmp"));
    EXPECT_EQ(restart().m_coin, 2);
}

TEST_F(SaveFileTest, UnwritableSaveLeavesFilesUntouched) {
    PlayerRecord& r = fillRecord();
    r.save();
    const std::vector<unsigned char> old = readDoc("player.rd");
    // A directory under the temporary file's name makes opening it for writing fail, whatever the
    // permissions of the user running the test.
    std::filesystem::create_directory(docFile("player.rd.tmp"));  // the temporary file cannot be opened
    r.m_coin = 5;
    r.save();
    EXPECT_EQ(readDoc("player.rd"), old);
    // The backup must stay as well: a failed save may not leave player.bk ahead of player.rd.
    EXPECT_EQ(readDoc("player.bk"), old);
    EXPECT_TRUE(log.contains("save player.rd failed"));
}

TEST_F(SaveFileTest, EachSaveDrawsAFreshKey) {
    PlayerRecord& r = fillRecord();
    std::set<unsigned char> keys;
    for (int i = 0; i < 20; ++i) {
        r.save();
        // The first byte of the file is the key.
        keys.insert(readDoc("player.rd")[0]);
    }
    // Keys may repeat by chance, so the test asks only for more than one distinct key in 20 saves;
    // demanding 20 different ones would fail now and then.
    EXPECT_GT(keys.size(), 1u);
}

TEST_F(SaveFileTest, LocalAchievementFile) {
    struct Case {
        const char* name;
        const char* text;
        std::map<int, int> want;
    };
    // The first line is a count of lines to read, not of entries to find. A line that does not
    // parse uses up one of them: with a count of 3, "xyz" is skipped and "3 3" is still read as
    // the third.
    const Case cases[] = {
        {"three lines", "2\n5 1\n7 0\n", {{5, 1}, {7, 0}}},
        {"repeated key keeps the first", "3\n5 1\n5 9\n6 2\n", {{5, 1}, {6, 2}}},
        {"fewer entries than the count", "4\n1 1\n", {{1, 1}}},
        {"more entries than the count", "1\n1 1\n2 2\n", {{1, 1}}},
        {"line that does not parse", "3\n1 1\nxyz\n3 3\n", {{1, 1}, {3, 3}}},
        {"count that does not parse", "many\n1 1\n", {}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before create() reads it.
        std::ofstream(docFile("record.rd"), std::ios::trunc) << c.text;
        GameRecord::destroy();
        EXPECT_EQ(GameRecord::create()->m_localAchievements, c.want) << c.name;
    }
    GameRecord::destroy();
    std::filesystem::remove(docFile("record.rd"));
    GameRecord& g = *GameRecord::create();
    EXPECT_TRUE(g.m_localAchievements.empty());
    EXPECT_EQ(g.m_localPath, docFile("record.rd"));
    g.m_localAchievements = {{7, 0}, {5, 1}, {-2, 30}};
    g.saveLocal();
    std::ifstream in(docFile("record.rd"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The entries follow the key order of the map, not the order in which they were assigned, so
    // -2 comes first.
    EXPECT_EQ(text, "3\n-2 30\n5 1\n7 0\n");
    // A write that cannot complete keeps the previous file.
    std::filesystem::create_directory(docFile("record.rd.tmp"));
    g.m_localAchievements.clear();
    g.saveLocal();
    GameRecord::destroy();
    // The map was emptied before the failed write, so three entries can only have come from the
    // earlier file.
    EXPECT_EQ(GameRecord::create()->m_localAchievements.size(), 3u);
    EXPECT_TRUE(log.contains("save record.rd failed"));
}

TEST_F(SaveFileTest, AudioSwitches) {
    AudioEngine::create();
    std::map<std::string, int> config;
    // Stands in for the host's settings store; a key that was never saved reads as 0.
    host.add(HOST_GAME_HELPER, "getConfigInt", "(Ljava/lang/String;)I", [&](const HostArgs& a) {
        auto it = config.find(a[0].s);
        return HostValue::ofInt(it == config.end() ? 0 : it->second);
    });
    host.add(HOST_GAME_HELPER, "saveConfigInt", "(Ljava/lang/String;I)V", [&](const HostArgs& a) {
        config[a[0].s] = a[1].i;
        return HostValue();
    });
    AudioEngine& audio = AudioEngine::getSingleton();
    PlayerRecord::loadAudioConfig();
    // With nothing stored both switches read 0, and 0 means on. The stored value is the inverse of
    // the engine's state.
    EXPECT_TRUE(audio.isBGMEnabled());
    EXPECT_TRUE(audio.isSFXEnabled());
    audio.setBGMEnabled(false);
    PlayerRecord::saveAudioConfig();
    // Music was switched off and is stored as 1; sound effects are still on and are stored as 0.
    EXPECT_EQ(config["Config_String_BGM_Enable"], 1);
    EXPECT_EQ(config["Config_String_SFX_Enable"], 0);
    // Puts the engine at odds with the stored 1, so that the load below has to switch music off
    // again by itself.
    audio.setBGMEnabled(true);
    config["Config_String_SFX_Enable"] = 1;
    PlayerRecord::loadAudioConfig();
    EXPECT_FALSE(audio.isBGMEnabled());
    EXPECT_FALSE(audio.isSFXEnabled());
    AudioEngine::destroy();
}

// The fuzzer's seeds are saves the reader accepts, so fuzzing starts from the real format.
TEST_F(SaveFileTest, FuzzSeedsAreReadableSaves) {
    std::filesystem::path dir = std::filesystem::path(ZemTest::sourceDir()) / "tests/fuzz/corpus/save_reader";
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The tag argument builds a record for decoding alone. The extra parentheses are needed,
        // as without them the line would declare a function named r.
        PlayerRecord r((PlayerRecord::NoLoad()));
        PlayerRecord::SavedMissions missions;
        // Missions are decoded into a separate object, so this check needs no changes to the
        // mission manager.
        EXPECT_TRUE(r.decodeSaveFile(bytes.data(), bytes.size(), missions)) << entry.path();
        ++seen;
    }
    // An empty corpus directory would let the loop pass without checking anything.
    EXPECT_GE(seen, 3);
}
