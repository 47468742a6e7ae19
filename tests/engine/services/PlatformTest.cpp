// The platform functions every part calls, and the remote tunables read at start-up.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "app/Entries.h"
#include "engine/Globals.h"
#include "engine/TextManager.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"
#include "platform/HostPlatform.h"
#include "platform/Tunables.h"
#include "tests/support/TestSupport.h"

using namespace Zem;

namespace {

using PlatformTest = ZemTest::ServicesFixture;

// With an empty host registry each query has to fall back to a fixed answer, and saving has to be
// a quiet no-op. Callers rely on this and do not check whether the host knows a method.
TEST_F(PlatformTest, DefaultsWhenTheHostLacksEveryMethod) {
    EXPECT_EQ(getConfigString("music"), "");
    EXPECT_EQ(getConfigInt("music"), 0);
    EXPECT_EQ(getDeviceId(), "NULLAndroidDevice");
    EXPECT_FALSE(isWideScreen());
    EXPECT_FALSE(isSupportNPOT());
    EXPECT_EQ(getBitmapScale(), 1);
    saveConfigString("a", "b");  // nothing to do, nothing breaks
    saveConfigInt("a", 1);
    EXPECT_TRUE(isIPhone());
    EXPECT_FALSE(isIPad());
    EXPECT_FALSE(isRetinaSupport());
    EXPECT_FALSE(copyFile("a", "b"));
}

TEST_F(PlatformTest, ConfigGoesThroughTheHostStorage) {
    // One map plays the host's storage for both kinds of value. Numbers are kept as text, so -12
    // is stored as "-12" and parsed again on reading.
    std::map<std::string, std::string> store;
    host.add(HOST_GAME_HELPER, "saveConfigString", "(Ljava/lang/String;Ljava/lang/String;)V",
             [&](const HostArgs& a) { store[a[0].s] = a[1].s; return HostValue(); });
    host.add(HOST_GAME_HELPER, "getConfigString", "(Ljava/lang/String;)Ljava/lang/String;",
             [&](const HostArgs& a) { return HostValue::ofString(store[a[0].s]); });
    host.add(HOST_GAME_HELPER, "saveConfigInt", "(Ljava/lang/String;I)V",
             [&](const HostArgs& a) { store[a[0].s] = std::to_string(a[1].i); return HostValue(); });
    host.add(HOST_GAME_HELPER, "getConfigInt", "(Ljava/lang/String;)I",
             [&](const HostArgs& a) { return HostValue::ofInt(std::atoi(store[a[0].s].c_str())); });
    saveConfigString("name", "Ann");
    saveConfigInt("level", -12);
    EXPECT_EQ(getConfigString("name"), "Ann");
    EXPECT_EQ(getConfigInt("level"), -12);
}

// The host's answer is flipped between the calls. isWideScreen follows it, while isSupportNPOT
// keeps the first answer for the life of the process, so a change at the host has no effect on it
// later.
TEST_F(PlatformTest, WideScreenIsAskedOnEveryCallNPOTOnlyOnce) {
    bool answer = true;
    host.add(HOST_GAME_LOGIC, "isWideScreen", "()Z", [&](const HostArgs&) { return HostValue::ofBool(answer); });
    host.add(HOST_RENDERER, "getIsSupportNPOT", "()Z", [&](const HostArgs&) { return HostValue::ofBool(answer); });
    EXPECT_TRUE(isWideScreen());
    EXPECT_TRUE(isSupportNPOT());
    answer = false;
    EXPECT_FALSE(isWideScreen());
    EXPECT_TRUE(isSupportNPOT());  // the first answer stays
    EXPECT_TRUE(isSupportNPOT());
    EXPECT_EQ(host.count("isWideScreen"), 2);
    EXPECT_EQ(host.count("getIsSupportNPOT"), 1);
}

// The fallback counts as an answer: once false was returned because the method was absent, adding
// the method changes nothing. The registry counts attempts on absent methods too, which is why the
// total is 1, made by the first call.
TEST_F(PlatformTest, NPOTDefaultIsCachedToo) {
    EXPECT_FALSE(isSupportNPOT());
    host.add(HOST_RENDERER, "getIsSupportNPOT", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    EXPECT_FALSE(isSupportNPOT());
    EXPECT_EQ(host.count("getIsSupportNPOT"), 1);
}

TEST_F(PlatformTest, UserDocFileNameSharesOneBuffer) {
    const char* first = getUserDocFileName("player.rd");
    EXPECT_EQ(std::string(first), tmp->path() + "/data/player.rd");
    // Overwrites the text that first points to, as both calls return the same buffer. A caller who
    // needs a path beyond the next call has to copy it.
    const char* second = getUserDocFileName("curlv");
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::string(first), tmp->path() + "/data/curlv");

    // Held as a string of its own, so the path stays valid whatever deleteUserDocFile does with
    // the shared buffer.
    std::string path = getUserDocFileName("edlv");
    std::ofstream(path) << "x";
    deleteUserDocFile("edlv");
    EXPECT_FALSE(std::ifstream(path).good());
}

// Data comes back in a new array that the caller frees with delete[]. The byte after the contents
// is zero, so text files can be used as C strings, but size doesn't count it: "abc" gives 3.
TEST_F(PlatformTest, FileDataIsZeroTerminatedAndMissingFilesGiveNull) {
    ZemTest::TempDir dir;
    std::ofstream(dir.file("a.txt"), std::ios::binary) << "abc";
    std::ofstream(dir.file("empty.txt"), std::ios::binary);
    useAssets(dir.path());
    // Preset to a value no file here has, so that the checks for 0 prove that size is written on
    // failure as well.
    unsigned long size = 99;
    unsigned char* data = getFileData("a.txt", "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(std::memcmp(data, "abc", 4), 0);  // the terminating zero included
    delete[] data;
    size = 99;
    EXPECT_EQ(getFileData("missing.txt", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
    size = 99;
    // An empty file looks the same to the caller as a missing one: null and size 0.
    EXPECT_EQ(getFileData("empty.txt", "rb", &size), nullptr);
    EXPECT_EQ(size, 0u);
    // A folder, and paths out of the pack, are no resources.
    std::filesystem::create_directories(dir.file("sub"));
    // The file really exists beside the asset folder, so a null result means that the path was
    // refused and not that nothing was found.
    std::ofstream(dir.path() + "/../outside.txt", std::ios::binary) << "x";
    for (const char* path : {"sub", "../outside.txt", "/etc/hostname"}) {
        SCOPED_TRACE(path);
        size = 99;
        EXPECT_EQ(getFileData(path, "rb", &size), nullptr);
        EXPECT_EQ(size, 0u);
    }
    // Lies outside the temporary folder, so it is removed by hand.
    std::remove((dir.path() + "/../outside.txt").c_str());
    EXPECT_EQ(fullPathFromRelativePath("a.txt"), dir.path() + "/a.txt");
}

// The result holds at most 1023 characters, which with the terminating zero fill 1024 bytes.
// Longer text is cut without an error, in the overload for C strings and in the one for
// std::string alike.
TEST_F(PlatformTest, FormattingCutsAt1023Characters) {
    EXPECT_EQ(createStringFromFormat("%s-%d", "level", 7), "level-7");
    EXPECT_EQ(createStringFromFormat(std::string("%03d"), 5), "005");
    std::string longText(2000, 'x');
    EXPECT_EQ(createStringFromFormat("%s", longText.c_str()).size(), 1023u);
    EXPECT_EQ(createStringFromFormat(std::string("%s"), longText.c_str()).size(), 1023u);
}

TEST_F(PlatformTest, LogStringWritesAtErrorPriorityWithTagApp) {
    logString("hello");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].tag, "App");
    EXPECT_EQ(log.lines[0].text, "hello");
    EXPECT_EQ(log.lines[0].priority, LogPriority::Error);
}

// Alerts go to the system service with an empty title, and a null message becomes an empty one.
// setShouldSleep writes a line to stdout. Neither reaches the host.
TEST_F(PlatformTest, SimpleAlertUsesThePlatformMessageBoxAndShouldSleepOnlyPrints) {
    struct Boxes : ISystem {
        int currentLanguage() override { return 0; }
        void showMessageBox(const char* title, const char* message) override { shown.push_back({title, message}); }
        std::vector<std::pair<std::string, std::string>> shown;
    } boxes;
    services().system = &boxes;
    showSimpleAlertView("No network");
    showSimpleAlertView(nullptr);
    using Shown = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(boxes.shown, (Shown{{"", "No network"}, {"", ""}}));
    // boxes is a local object, so the service pointer is set back to the fixture's system before
    // it goes out of scope.
    services().system = &system;
    testing::internal::CaptureStdout();
    setShouldSleep(true);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "should Sleep:1\n");
    EXPECT_TRUE(host.calls.empty());
}

// Each request returns the same address, whether smaller or larger than the first, so all users
// share the same bytes and a new size doesn't bring a new block.
TEST(PreAllocBuff, OneBlockWhateverTheSize) {
    unsigned char* a = getPreAllocBuff(16777216);
    ASSERT_NE(a, nullptr);
    a[16777215] = 1;  // the whole block is there
    EXPECT_EQ(getPreAllocBuff(10), a);
    EXPECT_EQ(getPreAllocBuff(1 << 30), a);
    freePreAllocBuff();
}

// Seeding twice with the same number lets the test draw the raw values first and then predict each
// result. A call that drew more than once would shift the sequence and fail from the next
// comparison on. For -3 to 3 the span is 7, so a draw of 10 gives -3 + 10 % 7 = 0.
TEST(RandomRange, OneDrawPerCallMappedAsTheFormulaSays) {
    struct Case {
        int lo, hi;
    } cases[] = {{0, 9}, {5, 5}, {-3, 3}, {10, 1}, {-2147483647, 2147483647}};
    for (const Case& c : cases) {
        srand48(1234);
        long draws[8];
        for (long& d : draws) d = lrand48();
        srand48(1234);
        long lo = std::min(c.lo, c.hi), hi = std::max(c.lo, c.hi);
        for (long d : draws) EXPECT_EQ(randomRange(c.lo, c.hi), static_cast<int>(lo + d % (hi - lo + 1))) << c.lo;
    }
    srand48(99);
    long d = lrand48();
    srand48(99);
    // lrand48 yields 0 to 2147483647, so dividing by 2147483648 maps a draw to a fraction of the
    // range: a draw of 1073741824 would give 2 + 2 * 0.5 = 3.
    EXPECT_FLOAT_EQ(randomRangeFloat(2.0f, 4.0f), 2.0f + 2.0f * static_cast<float>(d / 2147483648.0));
    for (int i = 0; i < 1000; ++i) {
        float f = randomRangeFloat(-1.0f, 1.0f);
        EXPECT_GE(f, -1.0f);
        EXPECT_LT(f, 1.0f);
    }
}

// ---- remote tunables

struct TunableCase {
    // Also becomes the suffix of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    std::map<std::string, std::string> params;  // a key left out is missing at the host
    bool carrier;
    // Reads the global that the key controls, after loading. Switches are converted to 0 or 1 so
    // that one type serves all rows.
    std::function<int()> read;
    int expect;
};

// gtest finds this by argument type and prints the name in failures; otherwise it would dump the
// bytes of the struct.
void PrintTo(const TunableCase& c, std::ostream* os) { *os << c.name; }

// Runs the same check once for each row of the table below: the host offers the row's keys, the
// tunables are loaded, and one global is compared.
class TunablesTest : public ZemTest::ServicesFixture, public ::testing::WithParamInterface<TunableCase> {
protected:
    // Sets the globals explicitly because the rules for an empty answer differ: some leave the
    // value alone, which can be seen only from a known start, and others overwrite it.
    // ShouldShowAdsObjWhenDiff starts as false, for example, so the expected 1 shows that an empty
    // answer turns it on.
    void SetUp() override {
        ServicesFixture::SetUp();
        // Start-up values, as a fresh process has them.
        winStoryIndex = 4;
        FullScreenAdsSwitch = ShouldHaveMoreRewardWall = ShouldShowAdsObjWhenDiff = false;
        ShouldShowAdsObj = true;
        MAX_FANG_CHEN_MI_TIME = SPAdsMethod = 1;
        SPAdsLevel = 3;
    }
};

TEST_P(TunablesTest, RuleOfTheKey) {
    const TunableCase& c = GetParam();
    auto params = c.params;
    host.add(HOST_ANALYTIC_KIT, "getConfigString", "(Ljava/lang/String;)Ljava/lang/String;",
             [params](const HostArgs& a) { 
                 auto it = params.find(a[0].s);
                 // A key that the row leaves out is answered with an empty string.
                 return HostValue::ofString(it == params.end() ? "" : it->second);
             });
    bool carrier = c.carrier;
    host.add(HOST_GAME_LOGIC, "isCMCC", "()Z", [carrier](const HostArgs&) { return HostValue::ofBool(carrier); });
    loadRemoteTunables();
    EXPECT_EQ(c.read(), c.expect);
}

using P = std::map<std::string, std::string>;
// The rows pin down how each key treats odd input. An empty AdsWinNum keeps 4, but "x" is parsed
// to 0. Two switches start off and are turned on by "1", while the two for the ads object are on
// unless the answer is "0", and a carrier answer of true forces the first of these on even then.
// FangChenMi takes a positive number such as 90; empty, 0 or -5 become 999999.
INSTANTIATE_TEST_SUITE_P(
    Keys, TunablesTest,
    ::testing::Values(
        TunableCase{"AdsWinNumEmptyKeeps4", {}, false, [] { return winStoryIndex; }, 4},
        TunableCase{"AdsWinNumRead", P{{"AdsWinNum", "7"}}, false, [] { return winStoryIndex; }, 7},
        TunableCase{"AdsWinNumNotANumber", P{{"AdsWinNum", "x"}}, false, [] { return winStoryIndex; }, 0},
        TunableCase{"FullScreenOnlyFor1", P{{"TotalFullScreenAdSwitch", "1"}}, false,
                    [] { return int(FullScreenAdsSwitch); }, 1},
        TunableCase{"FullScreenNotFor2", P{{"TotalFullScreenAdSwitch", "2"}}, false,
                    [] { return int(FullScreenAdsSwitch); }, 0},
        TunableCase{"RewardWallFor1", P{{"ShouldHaveMoreRewardWall", "1"}}, false,
                    [] { return int(ShouldHaveMoreRewardWall); }, 1},
        TunableCase{"RewardWallEmpty", {}, false, [] { return int(ShouldHaveMoreRewardWall); }, 0},
        TunableCase{"AdsObjectEmptyIsOn", {}, false, [] { return int(ShouldShowAdsObj); }, 1},
        TunableCase{"AdsObjectOffFor0", P{{"shouldShowAdsObject", "0"}}, false, [] { return int(ShouldShowAdsObj); }, 0},
        TunableCase{"AdsObjectCarrierForcedOn", P{{"shouldShowAdsObject", "0"}}, true,
                    [] { return int(ShouldShowAdsObj); }, 1},
        TunableCase{"AdsObjectWhenDiffEmptyIsOn", {}, false, [] { return int(ShouldShowAdsObjWhenDiff); }, 1},
        TunableCase{"AdsObjectWhenDiffOffFor0", P{{"shouldShowAdsObjectWhenDiff", "0"}}, false,
                    [] { return int(ShouldShowAdsObjWhenDiff); }, 0},
        TunableCase{"FangChenMiEmpty", {}, false, [] { return MAX_FANG_CHEN_MI_TIME; }, 999999},
        TunableCase{"FangChenMiZero", P{{"FangChenMi", "0"}}, false, [] { return MAX_FANG_CHEN_MI_TIME; }, 999999},
        TunableCase{"FangChenMiNegative", P{{"FangChenMi", "-5"}}, false, [] { return MAX_FANG_CHEN_MI_TIME; }, 999999},
        TunableCase{"FangChenMiRead", P{{"FangChenMi", "90"}}, false, [] { return MAX_FANG_CHEN_MI_TIME; }, 90},
        TunableCase{"SPMethodEmpty", {}, false, [] { return SPAdsMethod; }, 1},
        TunableCase{"SPMethodRead", P{{"SPMethod", "0"}}, false, [] { return SPAdsMethod; }, 0},
        TunableCase{"SPLevelEmpty", {}, false, [] { return SPAdsLevel; }, 3},
        TunableCase{"SPLevelRead", P{{"SPLevel", "12"}}, false, [] { return SPAdsLevel; }, 12}),
    [](const ::testing::TestParamInfo<TunableCase>& info) { return std::string(info.param.name); });

// The handler logs each key it is asked for into the same log as the loader's progress lines, so
// one list shows both in their order. As the carrier check answers true, shouldShowAdsObject is
// never requested and doesn't appear between "load OK 2" and the next key.
TEST_F(PlatformTest, TunablesAreReadInOrderWithTheProgressLines) {
    host.add(HOST_ANALYTIC_KIT, "getConfigString", "(Ljava/lang/String;)Ljava/lang/String;",
             [](const HostArgs& a) {
                 logString(("? " + a[0].s).c_str());
                 return HostValue::ofString("");
             });
    host.add(HOST_GAME_LOGIC, "isCMCC", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    loadRemoteTunables();
    std::vector<std::string> got;
    for (const auto& l : log.lines) got.push_back(l.text);
    EXPECT_EQ(got, (std::vector<std::string>{"? AdsWinNum", "? TotalFullScreenAdSwitch", "? ShouldHaveMoreRewardWall",
                                             "load OK 2", "? shouldShowAdsObjectWhenDiff", "load OK 3",
                                             "? FangChenMi", "? SPMethod", "? SPLevel", "load OK Final"}));
}

}  // namespace

namespace {

// Compares the globals as they are before initConst with what it makes of them, first without a
// host and then on a wide screen. It has to run in a fresh process, since an earlier initConst
// would already have changed the cache size and the font defaults.
TEST(ScreenGlobals, ValuesAtLoadThenInitConst) {
    // Each test runs in its own process: these are the values at load.
    EXPECT_EQ(phoneSize.x, 480.0f);
    EXPECT_EQ(phoneSize.y, 320.0f);
    EXPECT_EQ(worldSize.x, 3360.0f);
    EXPECT_EQ(worldSize.y, 240.0f);
    EXPECT_EQ(worldPos.x, 0.0f);
    EXPECT_EQ(worldPos.y, 40.0f);
    EXPECT_EQ(CACHE_IMG_NUM, 8388608);
    EXPECT_EQ(TextInfo::defaultFontName, "");
    EXPECT_EQ(TextInfo::dSize, 0);
    EXPECT_EQ(animationInterval, 0.033333335f);

    initConst();  // no host: not a wide screen
    EXPECT_EQ(phoneSize.x, 480.0f);
    // Twice the value at load, 2 * 8388608.
    EXPECT_EQ(CACHE_IMG_NUM, 16777216);
    EXPECT_EQ(TextInfo::defaultFontName, "custom");
    EXPECT_EQ(TextInfo::dSize, 1);

    HostRegistry wide;
    wide.add(HOST_GAME_LOGIC, "isWideScreen", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    // Points at a local registry, so the pointer is cleared again at the end, before the registry
    // is destroyed.
    services().host = &wide;
    initConst();
    initConst();  // idempotent
    // A wide screen sets the width from 480 to 568 and leaves the height and the world alone.
    // Adding the 88 on each call would give 656 after the second one.
    EXPECT_EQ(phoneSize.x, 568.0f);
    EXPECT_EQ(phoneSize.y, 320.0f);
    EXPECT_EQ(worldSize.x, 3360.0f);
    services().host = nullptr;
}

}  // namespace
