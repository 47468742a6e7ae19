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

class SaveFileTest : public PlayerFixture {
protected:
    // A record with every saved field away from its initial value.
    PlayerRecord& fillRecord() {
        PlayerRecord& r = record();
        r.m_isNew = 0;
        r.m_tutorialDone = 1;
        r.m_name = "Ann";
        r.m_iconId = 13;
        r.m_level = 12;
        r.m_exp = 345;
        r.m_coin = 6789;
        r.m_curWorld = 3;
        r.m_curStage = 7;
        r.m_eyeItemNum = 11;
        r.m_timeItemNum = 12;
        r.m_cleanItemNum = 13;
        r.m_bombItemNum = 7;
        r.m_restartItemNum = 14;
        r.m_deviceId = "device-x";
        r.m_skills = {{3, 2}, {1, 4}, {3, 5}};
        r.m_unlockedPlayers = {2, 13, 5};
        r.m_worldProgress = {4, 3, 1};
        r.m_vsWinNum = 21;
        r.m_bombUseNum = 22;
        r.m_eyeUseNum = 23;
        r.m_timeUseNum = 24;
        r.m_cleanUseNum = 25;
        r.m_shareNum = 26;
        r.m_endlessMaxScore = 27;
        r.m_language = 2;
        r.m_loginInfo = {100, 3};
        return r;
    }

    // The scrambled envelope of a payload.
    static std::vector<unsigned char> envelope(const Octets& payload) {
        return ByteHelper::confuse(payload.begin(), static_cast<int>(payload.size()));
    }

    // A payload written field by field in the file's order.
    static OctetsStream payload(uint8_t tutorial, const std::vector<std::pair<int, int>>& skills,
                                const std::vector<int>& worlds, const std::vector<std::pair<int, int>>& missions = {},
                                int finished = 0) {
        OctetsStream os;
        os << tutorial << std::string("Bo") << int32_t(4) << int32_t(9) << int32_t(50) << int32_t(800) << int32_t(2)
           << int32_t(5) << int32_t(1) << int32_t(2) << int32_t(3) << int32_t(4) << std::string("dev");
        os << int32_t(skills.size());
        for (auto s : skills) os << int32_t(s.first) << int32_t(s.second);
        os << int32_t(1) << int32_t(4);  // unlocked players
        os << int32_t(missions.size());
        for (auto m : missions) os << int32_t(m.first) << int32_t(m.second);
        os << int32_t(finished);
        os << int32_t(worlds.size());
        for (int w : worlds) os << int32_t(w);
        for (int i = 0; i < 8; ++i) os << int32_t(i == 7 ? 1 : 10 + i);
        os << int32_t(2) << int32_t(40) << int32_t(1);
        return os;
    }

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
    EXPECT_EQ(m.missionCount(), 2);
    ASSERT_NE(m.getMissionByType(MISSION_BOSS), nullptr);
    EXPECT_EQ(m.getMissionByType(MISSION_BOSS)->m_param, 7);
    EXPECT_EQ(m.getMissionByType(MISSION_WIN_IN_TIME)->m_param, 40);
    (void)r;
}

// The payload is exactly the field table; the last world entry 2 gains a world when read.
TEST_F(SaveFileTest, PayloadLayoutAndTheExtraWorld) {
    PlayerRecord& r = record();
    r.m_isNew = 0;
    r.m_tutorialDone = 1;
    r.m_name = "Bo";
    r.m_iconId = 4;
    r.m_level = 9;
    r.m_exp = 50;
    r.m_coin = 800;
    r.m_curWorld = 2;
    r.m_curStage = 5;
    r.m_eyeItemNum = 1;
    r.m_timeItemNum = 2;
    r.m_cleanItemNum = 3;
    r.m_restartItemNum = 4;
    r.m_deviceId = "dev";
    r.m_skills = {{2, 1}, {0, 6}, {2, 3}};
    r.m_unlockedPlayers = {4};
    r.m_worldProgress = {3, 2};
    r.m_vsWinNum = 10;
    r.m_bombUseNum = 11;
    r.m_eyeUseNum = 12;
    r.m_timeUseNum = 13;
    r.m_cleanUseNum = 14;
    r.m_shareNum = 15;
    r.m_endlessMaxScore = 16;
    r.m_language = 1;
    r.m_loginInfo = {40, 1};
    MissionManager::getSingleton().addMission(Mission(MISSION_BOXES, 3));  // saves

    std::vector<unsigned char> file = readDoc("player.rd");
    Octets written = ByteHelper::restoreData(file.data(), file.size());
    Octets expected = payload(1, {{0, 6}, {2, 3}}, {3, 2}, {{10, 3}}).data();
    EXPECT_EQ(std::vector<unsigned char>(written.begin(), written.end()),
              std::vector<unsigned char>(expected.begin(), expected.end()));

    PlayerRecord& b = restart();
    EXPECT_EQ(b.m_worldProgress, (std::vector<int>{3, 2, 1}));
}

TEST_F(SaveFileTest, HandMadeFiles) {
    struct Case {
        const char* name;
        std::vector<unsigned char> file;
        std::vector<PlayerSkillInfo> skills;
        std::vector<int> worlds;
    };
    Octets skillsPayload = payload(1, {{3, 2}, {1, 4}, {3, 5}}, {1}).data();
    std::vector<unsigned char> withZeroPair = envelope(skillsPayload);
    // A pair whose count byte equals the key adds nothing.
    withZeroPair.insert(withZeroPair.begin() + 3, {0x33, withZeroPair[0]});
    std::vector<unsigned char> trailing = envelope(skillsPayload);
    trailing.push_back(0x77);
    std::vector<int> full(99, 2);
    const Case cases[] = {
        {"merged skills", envelope(skillsPayload), {{1, 4}, {3, 5}}, {1}},
        {"zero-count pair", withZeroPair, {{1, 4}, {3, 5}}, {1}},
        {"trailing byte", trailing, {{1, 4}, {3, 5}}, {1}},
        {"extra world", envelope(payload(1, {}, {5, 2}).data()), {}, {5, 2, 1}},
        {"no extra world below 2", envelope(payload(1, {}, {5, 1}).data()), {}, {5, 1}},
        {"no extra world at 99", envelope(payload(1, {}, full).data()), {}, full},
    };
    for (const Case& c : cases) {
        writeDoc("player.rd", c.file);
        PlayerRecord& r = restart();
        EXPECT_FALSE(r.m_isNew) << c.name;
        EXPECT_EQ(r.m_name, "Bo") << c.name;
        EXPECT_EQ(r.m_skills, c.skills) << c.name;
        EXPECT_EQ(r.m_worldProgress, c.worlds) << c.name;
        EXPECT_EQ(r.m_loginInfo, (std::vector<int>{40, 1})) << c.name;
    }
}

TEST_F(SaveFileTest, NonZeroTutorialByteReadsAsSet) {
    writeDoc("player.rd", envelope(payload(7, {}, {1}).data()));
    EXPECT_TRUE(restart().m_tutorialDone);
    writeDoc("player.rd", envelope(payload(0, {}, {1}).data()));
    EXPECT_FALSE(restart().m_tutorialDone);
}

TEST_F(SaveFileTest, BackupIsRealAndUsedWhenTheSaveIsUnusable) {
    PlayerRecord& r = fillRecord();
    r.save();
    std::vector<unsigned char> good = readDoc("player.rd");
    ASSERT_FALSE(good.empty());
    EXPECT_EQ(readDoc("player.bk"), good);

    struct Case {
        const char* name;
        std::vector<unsigned char> rd;  // empty vector with `remove` means no file
        bool remove;
    };
    const Case cases[] = {
        {"missing", {}, true},
        {"empty", {}, false},
        {"decodes to nothing", {0x10, 0x20, 0x10}, false},
        {"key byte only", {0x42}, false},
        {"cut inside a field", std::vector<unsigned char>(good.begin(), good.begin() + 9), false},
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
        EXPECT_EQ(b.m_coin, 6789) << c.name;
    }
    // Without a usable backup the record starts new.
    writeDoc("player.rd", {});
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
        for (size_t cut = 0; cut < good.size(); ++cut) {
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
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The disk writer's first step, then the end of the process.
        struct DyingWriter : DiskFileWriter {
            bool writeReplacing(const std::string& path, const unsigned char* data, size_t size) override {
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
    std::filesystem::create_directory(docFile("player.rd.tmp"));  // the temporary file cannot be opened
    r.m_coin = 5;
    r.save();
    EXPECT_EQ(readDoc("player.rd"), old);
    EXPECT_EQ(readDoc("player.bk"), old);
    EXPECT_TRUE(log.contains("save player.rd failed"));
}

TEST_F(SaveFileTest, EachSaveDrawsAFreshKey) {
    PlayerRecord& r = fillRecord();
    std::set<unsigned char> keys;
    for (int i = 0; i < 20; ++i) {
        r.save();
        keys.insert(readDoc("player.rd")[0]);
    }
    EXPECT_GT(keys.size(), 1u);
}

TEST_F(SaveFileTest, LocalAchievementFile) {
    struct Case {
        const char* name;
        const char* text;
        std::map<int, int> want;
    };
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
    EXPECT_EQ(text, "3\n-2 30\n5 1\n7 0\n");
    // A write that cannot complete keeps the previous file.
    std::filesystem::create_directory(docFile("record.rd.tmp"));
    g.m_localAchievements.clear();
    g.saveLocal();
    GameRecord::destroy();
    EXPECT_EQ(GameRecord::create()->m_localAchievements.size(), 3u);
    EXPECT_TRUE(log.contains("save record.rd failed"));
}

TEST_F(SaveFileTest, AudioSwitches) {
    AudioEngine::create();
    std::map<std::string, int> config;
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
    EXPECT_TRUE(audio.isBGMEnabled());
    EXPECT_TRUE(audio.isSFXEnabled());
    audio.setBGMEnabled(false);
    PlayerRecord::saveAudioConfig();
    EXPECT_EQ(config["Config_String_BGM_Enable"], 1);
    EXPECT_EQ(config["Config_String_SFX_Enable"], 0);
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
        PlayerRecord r((PlayerRecord::NoLoad()));
        PlayerRecord::SavedMissions missions;
        EXPECT_TRUE(r.decodeSaveFile(bytes.data(), bytes.size(), missions)) << entry.path();
        ++seen;
    }
    EXPECT_GE(seen, 3);
}
