// Start-up with a save on disk: missions exist before the record reads it, the locale table
// follows the saved language, the saved audio switches apply, and pause and the back key
// save the record.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Entries.h"
#include "app/MultiPlayDelegate.h"
#include "engine/AudioEngine.h"
#include "engine/LocaleManager.h"
#include "game/data/MissionManager.h"
#include "game/player/GameRecord.h"
#include "game/states/StateManager.h"
#include "net/ByteHelper.h"
#include "net/MultiPlayerMatchKit.h"
#include "net/OctetsStream.h"
#include "net/Protocol.h"
#include "tests/support/TestSupport.h"

using namespace Zem;

namespace {

// Returns null for any id, so start-up can run with a state manager in place but no real screens
// behind it.
class NoStates : public IStateFactory {
public:
    IState* createStateById(int, void*) override { return nullptr; }
};

// Prepares the state manager and the save directory but leaves nativeInit to each test, because
// the save file and the host's answers must be in place before start-up reads them.
class StartupRecordTest : public ZemTest::GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        StateManager::create(new NoStates);
        // An ofstream does not create missing directories; without this the save would silently
        // not be written.
        std::filesystem::create_directories(files->writableDirectory());
    }
    std::string doc(const char* name) { return files->writableDirectory() + "/" + name; }

    // A save of player "Ann" in `language` holding a type 10 mission with parameter 4.
    void writeSave(int language) {
        // The format is positional, with no field names, so order and width both matter. The casts
        // choose the stream operator: a plain literal could write a different number of bytes and
        // shift everything after it.
        OctetsStream os;
        os << uint8_t(1) << std::string("Ann") << int32_t(3) << int32_t(4) << int32_t(0) << int32_t(900)
           << int32_t(1) << int32_t(2) << int32_t(5) << int32_t(5) << int32_t(5) << int32_t(3) << std::string("d")
           << int32_t(0) << int32_t(0)                                // skills, unlocked players
           << int32_t(1) << int32_t(10) << int32_t(4) << int32_t(2)   // missions, finished count
           << int32_t(1) << int32_t(1);                               // worlds
        for (int i = 0; i < 7; ++i) os << int32_t(0);
        os << int32_t(language) << int32_t(0);  // language, login list
        const Octets& p = os.data();
        // The plain bytes are put through confuse before they go to disk, because start-up expects
        // the save in that form.
        const std::vector<unsigned char> out = ByteHelper::confuse(p.begin(), static_cast<int>(p.size()));
        // Binary mode keeps the bytes free of newline translation. The stream is a temporary, so
        // the file is flushed and closed at the end of this statement, before nativeInit opens it.
        std::ofstream(doc("player.rd"), std::ios::binary)
            .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    }
};

}  // namespace

// Goes through a whole life of the record: load at start-up, save on pause, reload, then save on
// the back key. Each save is given its own coin count, so a value left over from an earlier step
// cannot pass for the new one.
TEST_F(StartupRecordTest, SaveMissionsLanguageAndAudioSwitches) {
    writeSave(1);
    // The stored switches mean "off": 1 for the music key turns music off, and 0 for any other key
    // leaves effects on.
    host.add(HOST_GAME_HELPER, "getConfigInt", "(Ljava/lang/String;)I",
             [](const HostArgs& a) { return HostValue::ofInt(a[0].s == "Config_String_BGM_Enable" ? 1 : 0); });
    nativeInit(480, 320);

    PlayerRecord* record = PlayerRecord::getInstance();
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->m_isNew);
    EXPECT_EQ(record->m_name, "Ann");
    EXPECT_EQ(record->m_language, 1);
    EXPECT_FLOAT_EQ(record->m_hourglassTimeBonus, 18.0f);  // character 3, rebuilt after reading
    // The save holds one mission written as 10, 4 with a finished count of 2, and those numbers
    // must come back as type, parameter and count.
    const Mission* mission = MissionManager::getSingleton().getMissionByType(10);
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(mission->m_param, 4);
    EXPECT_EQ(MissionManager::getSingleton().finishedCount(), 2);
    EXPECT_EQ(GameRecord::getSingleton().m_localPath, doc("record.rd"));
    ASSERT_NE(LocaleManager::getSingletonPtr(), nullptr);
    EXPECT_GT(LocaleManager::getSingleton().size(), 0u);  // the simplified Chinese table
    EXPECT_FALSE(AudioEngine::getSingleton().isBGMEnabled());
    EXPECT_TRUE(AudioEngine::getSingleton().isSFXEnabled());

    record->m_coin = 1234;
    nativeOnPause();
    // Drops the objects in memory so that the coin count has to be read back from what the pause
    // wrote. The mission manager is set up again before the record, which needs it while loading.
    GameRecord::destroy();
    MissionManager::destroy();
    MissionManager::init();
    GameRecord::create();
    EXPECT_EQ(PlayerRecord::getInstance()->m_coin, 1234);

    // Differs from the 1234 saved by the pause, so a backup with the older value would be noticed.
    PlayerRecord::getInstance()->m_coin = 77;
    // 4 is Android's key code for the back key.
    nativeKeyDown(4);
    std::ifstream in(doc("player.bk"), std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration; the same goes
    // for the record on the next line.
    std::vector<unsigned char> bk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Built without loading, so 77 can come only from the bytes of player.bk and not from the live
    // record, which holds 77 anyway.
    PlayerRecord fresh((PlayerRecord::NoLoad()));
    PlayerRecord::SavedMissions missions;
    ASSERT_TRUE(fresh.decodeSaveFile(bk.data(), bk.size(), missions));
    EXPECT_EQ(fresh.m_coin, 77);
}

// Counterpart of the test above: language 0 leaves the locale table empty, yet the manager itself
// must exist. No host answer is set for the audio switches, and music is then on.
TEST_F(StartupRecordTest, EnglishSaveLoadsNoTranslations) {
    writeSave(0);
    nativeInit(480, 320);
    EXPECT_EQ(PlayerRecord::getInstance()->m_language, 0);
    EXPECT_EQ(LocaleManager::getSingleton().size(), 0u);
    EXPECT_TRUE(AudioEngine::getSingleton().isBGMEnabled());
}

// Writes no save first, so this also covers a start-up with no player.rd from the test.
TEST_F(StartupRecordTest, StartUpRegistersTheVersusMessagesAndTheMatchKit) {
    nativeInit(480, 320);
    for (int type = 98; type <= 102; ++type) EXPECT_EQ(Protocol::s_protocolMap.count(uint16_t(type)), 1u) << type;
    ASSERT_NE(MultiPlayerMatchKit::getSingletonPtr(), nullptr);
    // The cast gives null for a missing delegate as well as for one of another type.
    EXPECT_NE(dynamic_cast<MultiPlayDelegate*>(MultiPlayerMatchKit::getSingleton().getdelegate()), nullptr);
}

// A carrier build sets both audio switches from its own flag, over the saved ones. One
// start-up per process, so one row per test.
struct CarrierCase {
    const char* name;
    bool carrier, carrierMusic;
    int savedMusicOff;
    bool wantMusic, wantEffects;
    const char* wantLine;
};

// Found by GoogleTest when it prints a parameter; without it a failure would show the struct as
// raw bytes.
void PrintTo(const CarrierCase& c, std::ostream* os) { *os << c.name; }

class CarrierAudioTest : public StartupRecordTest, public ::testing::WithParamInterface<CarrierCase> {};

// In the first row the saved 1 says music off, but the carrier flag turns music on. In the second
// the saved 0 says on, and the flag turns both switches off, effects included. In the third the
// build is not a carrier one, so carrierMusic is ignored and the saved 1 keeps music off.
TEST_P(CarrierAudioTest, SwitchesAfterTheSavedOnes) {
    // Taken by value, and captured by value below, so the host callbacks do not depend on this
    // local.
    const CarrierCase c = GetParam();
    host.add(HOST_GAME_LOGIC, "isCMCC", "()Z", [c](const HostArgs&) { return HostValue::ofBool(c.carrier); });
    host.add(HOST_GAME_LOGIC, "isCMCCEnableMusic", "()Z",
             [c](const HostArgs&) { return HostValue::ofBool(c.carrierMusic); });
    host.add(HOST_GAME_HELPER, "getConfigInt", "(Ljava/lang/String;)I", [c](const HostArgs& a) {
        return HostValue::ofInt(a[0].s == "Config_String_BGM_Enable" ? c.savedMusicOff : 0);
    });
    nativeInit(480, 320);
    EXPECT_EQ(AudioEngine::getSingleton().isBGMEnabled(), c.wantMusic);
    EXPECT_EQ(AudioEngine::getSingleton().isSFXEnabled(), c.wantEffects);
    // Both lines are checked in each row, so logging the wrong one fails too. The null test comes
    // first because building a std::string from a null pointer is undefined.
    for (const char* line : {"===CMCC Enable Music===", "===CMCC disable Music==="})
        EXPECT_EQ(log.contains("App", line), c.wantLine && std::string(c.wantLine) == line) << line;
    EXPECT_TRUE(log.contains("App", "load OK"));
}

// The names become part of the test names, so they must be unique and contain only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Builds, CarrierAudioTest,
                         ::testing::Values(CarrierCase{"CarrierMusicOn", true, true, 1, true, true,
                                                       "===CMCC Enable Music==="},
                                           CarrierCase{"CarrierMusicOff", true, false, 0, false, false,
                                                       "===CMCC disable Music==="},
                                           CarrierCase{"OtherBuildKeepsTheSavedSwitches", false, true, 1, false,
                                                       true, nullptr}),
                         [](const ::testing::TestParamInfo<CarrierCase>& info) { return std::string(info.param.name); });
