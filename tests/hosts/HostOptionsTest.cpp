// Command-line options and input scripts shared by the hosts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/common/HostOptions.h"
#include "hosts/common/InputScript.h"

using namespace ZemHost;

namespace {

bool parse(std::vector<const char*> args, HostOptions& out, std::string& error) {
    args.insert(args.begin(), "zem");
    return parseHostOptions(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(HostOptions, EveryOptionInBothForms) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--frames", "12", "--screenshot=out.png", "--input", "in.txt", "--size=1280x720", "--wide",
                       "--assets", "pack", "--data-dir=save", "--seed", "-42", "--offscreen", "--verbose"},
                      o, error))
        << error;
    EXPECT_EQ(o.frames, 12);
    EXPECT_EQ(o.screenshot, "out.png");
    EXPECT_EQ(o.input, "in.txt");
    EXPECT_EQ(o.surfaceWidth(), 1280);
    EXPECT_EQ(o.surfaceHeight(), 720);
    EXPECT_TRUE(o.wide);
    EXPECT_EQ(o.assetsDir(), "pack");
    EXPECT_EQ(o.dataDirectory(), "save");
    EXPECT_TRUE(o.seedSet);
    EXPECT_EQ(o.seed, -42);
    EXPECT_TRUE(o.offscreen);
    EXPECT_TRUE(o.verbose);
    EXPECT_FALSE(o.help);
}

TEST(HostOptions, DefaultsFollowTheDesignSize) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_EQ(o.frames, -1);
    EXPECT_EQ(o.surfaceWidth(), 480);
    EXPECT_EQ(o.surfaceHeight(), 320);
    EXPECT_EQ(o.assetsDir(), "assets");
    EXPECT_FALSE(o.seedSet);
    ASSERT_TRUE(parse({"--wide", "--frames=0"}, o, error));
    EXPECT_EQ(o.surfaceWidth(), 568);
    EXPECT_EQ(o.frames, 0);
}

TEST(HostOptions, DataDirDefaultsToTheUsersDataFolder) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    std::string keep = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/x/share", 1);
    EXPECT_EQ(defaultDataDir(), "/x/share/spyglade");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/u", 1);
    EXPECT_EQ(defaultDataDir(), "/home/u/.local/share/spyglade");
    if (oldXdg) setenv("XDG_DATA_HOME", keep.c_str(), 1);
}

TEST(HostOptions, BadCommandLinesSayWhy) {
    struct Case {
        std::vector<const char*> args;
        std::string error;
    } cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-1"}, "--frames needs a whole number >= 0, not '-1'"},
        {{"--frames", "3x"}, "--frames needs a whole number >= 0, not '3x'"},
        {{"--seed", "1.5"}, "--seed needs a whole number, not '1.5'"},
        {{"--size", "640"}, "--size needs WxH (1-16384 each), not '640'"},
        {{"--size", "0x320"}, "--size needs WxH (1-16384 each), not '0x320'"},
        {{"--wide=1"}, "--wide takes no value"},
        {{"--screenshot="}, "--screenshot needs a non-empty value"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--fps", "30"}, "unknown option '--fps'"},
        {{"frames"}, "unknown option 'frames'"},
    };
    for (const Case& c : cases) {
        HostOptions o;
        std::string error;
        EXPECT_FALSE(parse(c.args, o, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

TEST(HostOptions, DriverOptions) {
    struct Case {
        std::vector<const char*> args;
        bool ok;
        bool control;
        std::string name;
        int state, data;
        std::string error;
    } cases[] = {
        {{}, true, false, "Player", 0, 0, ""},
        {{"--control", "--name", "Ann Lee", "--state", "2:10"}, true, true, "Ann Lee", 2, 10, ""},
        {{"--state=2", "--name=Bo"}, true, false, "Bo", 2, 0, ""},
        {{"--state", "2:-5"}, true, false, "Player", 2, -5, ""},
        {{"--control=1"}, false, false, "", 0, 0, "--control takes no value"},
        {{"--name="}, false, false, "", 0, 0, "--name needs a non-empty value"},
        {{"--state", "0"}, false, false, "", 0, 0, "--state needs ID or ID:DATA (whole numbers, ID >= 1), not '0'"},
        {{"--state", "2:x"}, false, false, "", 0, 0, "--state needs ID or ID:DATA (whole numbers, ID >= 1), not '2:x'"},
    };
    for (const Case& c : cases) {
        HostOptions o;
        std::string error;
        ASSERT_EQ(parse(c.args, o, error), c.ok) << error;
        if (!c.ok) {
            EXPECT_EQ(error, c.error);
            continue;
        }
        EXPECT_EQ(o.control, c.control);
        EXPECT_EQ(o.name, c.name);
        EXPECT_EQ(o.startState, c.state);
        EXPECT_EQ(o.startData, c.data);
    }
    for (const char* opt : {"--control", "--name NAME", "--state ID[:DATA]"})
        EXPECT_NE(hostUsage("zem-cli").find(opt), std::string::npos) << opt;
}

TEST(HostOptions, HelpListsEveryOption) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--help"}, o, error));
    EXPECT_TRUE(o.help);
    std::string usage = hostUsage("zem-cli");
    for (const char* opt : {"--frames N", "--screenshot FILE", "--input FILE", "--size WxH", "--wide", "--assets DIR",
                            "--data-dir DIR", "--seed N", "--offscreen", "--verbose", "--help"})
        EXPECT_NE(usage.find(opt), std::string::npos) << opt;
}

using Kind = InputEvent::Kind;

TEST(InputScript, EveryCommand) {
    std::vector<InputEvent> ev;
    std::string error;
    ASSERT_TRUE(parseInputScript("# a comment line\n"
                                 "3 down 1 10.5 20\n"
                                 "4 move 1 11 21 2 30 40   # two pointers\n"
                                 "5 up 1 11 21\n"
                                 "\n"
                                 "6 cancel 0 1 2\n"
                                 "2 tap 100 40\n"
                                 "7 key back\n"
                                 "7 key 82\n"
                                 "8 pause\n"
                                 "9 resume\n"
                                 "10 lost-context\n"
                                 "11 alert ok\n"
                                 "11 alert cancel\n"
                                 "12 shot out/a.png\n",
                                 ev, error))
        << error;
    ASSERT_EQ(ev.size(), 14u);
    // Sorted by frame, file order kept within a frame; a tap is a down and, a frame later, an up.
    std::vector<std::pair<int, Kind>> got;
    for (const auto& e : ev) got.push_back({e.frame, e.kind});
    std::vector<std::pair<int, Kind>> want = {
        {2, Kind::Down}, {3, Kind::Down}, {3, Kind::Up}, {4, Kind::Move},  {5, Kind::Up},
        {6, Kind::Cancel}, {7, Kind::Key}, {7, Kind::Key}, {8, Kind::Pause}, {9, Kind::Resume},
        {10, Kind::LostContext}, {11, Kind::AlertOk}, {11, Kind::AlertCancel}, {12, Kind::Shot}};
    EXPECT_EQ(got, want);
    EXPECT_EQ(ev[0].ids, std::vector<int>{0});
    EXPECT_EQ(ev[2].xs, std::vector<float>{100});  // the tap's up
    EXPECT_EQ(ev[1].xs, std::vector<float>{10.5f});
    EXPECT_EQ(ev[3].ids, (std::vector<int>{1, 2}));
    EXPECT_EQ(ev[3].ys, (std::vector<float>{21, 40}));
    EXPECT_EQ(ev[6].key, 4);
    EXPECT_EQ(ev[7].key, 82);
    EXPECT_EQ(ev[13].path, "out/a.png");
}

TEST(InputScript, DumpIsAFileAfterTheFrame) {
    std::vector<InputEvent> ev;
    std::string error;
    ASSERT_TRUE(parseInputScript("3 dump out/world.json\n", ev, error)) << error;
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].kind, Kind::Dump);
    EXPECT_EQ(ev[0].frame, 3);
    EXPECT_EQ(ev[0].path, "out/world.json");
    EXPECT_FALSE(parseInputScript("3 dump\n", ev, error));
    EXPECT_EQ(error, "line 1: dump expects one file name (no spaces)");
}

TEST(InputScript, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        std::string error;
    } cases[] = {
        {"0 tap 1 2", "line 1: the frame number must be 1 or more, not '0'"},
        {"\n\nx tap 1 2", "line 3: the frame number must be 1 or more, not 'x'"},
        {"4", "line 1: missing command after the frame number"},
        {"4 jump", "line 1: unknown command 'jump'"},
        {"4 down 1 2", "line 1: down expects <id> <x> <y>"},
        {"4 up 1 2 3 4 5 6", "line 1: up expects <id> <x> <y>"},
        {"4 move 1 2 3 4", "line 1: move expects one or more <id> <x> <y> triples"},
        {"4 down a 2 3", "line 1: down bad pointer 'a 2 3'"},
        {"4 down 1 nan 3", "line 1: down bad pointer '1 nan 3'"},
        {"4 tap 1", "line 1: tap expects <x> <y>"},
        {"2147483647 tap 1 2", "line 1: tap needs a frame below 2147483647"},
        {"4 key", "line 1: key expects a key code or 'back'"},
        {"4 key home", "line 1: bad key code 'home'"},
        {"4 pause now", "line 1: 'pause' takes no arguments"},
        {"4 alert yes", "line 1: alert expects 'ok' or 'cancel'"},
        {"4 shot a b", "line 1: shot expects one file name (no spaces)"},
    };
    for (const Case& c : cases) {
        std::vector<InputEvent> ev;
        std::string error;
        EXPECT_FALSE(parseInputScript(c.text, ev, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
    std::vector<InputEvent> ev;
    std::string error;
    EXPECT_FALSE(loadInputScript("/no/such/script.txt", ev, error));
    EXPECT_EQ(error, "cannot read '/no/such/script.txt'");
}

}  // namespace
