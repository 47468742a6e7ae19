// zem-cli run as a program: its command line, the PNG it writes, and a seeded scripted run
// that replays to the same bytes.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/TestSupport.h"

namespace {

// Runs the zem-cli program through the shell and judges it from outside, by its exit status, its
// printed text, the PNGs it writes and the JSON it gives. Tests write an input script with
// write(), start the program with cli() and load what it left behind with readFile(). The derived
// fixture adds control(), which feeds commands through standard input and splits the answers into
// lines. It also turns one list of taps into either a script or control commands, so that both
// ways of driving the game can be compared. Script runs that are compared with each other share a
// seed but get separate data folders.
struct CliRun {
    int status = -1;
    std::string out;  // stdout and stderr together
};

// Makes one shell word out of any path, spaces included. A single quote cannot be escaped inside
// single quotes, so it closes the quoting, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// Binary mode keeps PNG bytes as they are. A file that cannot be opened gives an empty string,
// which pngSize() then reports as 0 x 0.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CliTest : public ::testing::Test {
protected:
    // Runs zem-cli with the repository's assets and a data folder of its own.
    CliRun cli(const std::string& args, const std::string& dataDir = "data") {
        // `args` goes in unquoted because it holds several words, so callers must quote() the
        // paths they put into it. Standard error is joined to standard output so that one search
        // finds messages from either.
        std::string cmd = std::string(quote(ZEM_CLI_PATH)) + " --assets " + quote(ZemTest::assetsDir()) +
                          " --data-dir " + quote(tmp.file(dataDir)) + " " + args + " 2>&1";
        CliRun r;
        FILE* p = popen(cmd.c_str(), "r");
        // The status stays -1, which none of the expected exit codes equals.
        if (!p) return r;
        char buf[4096];
        // Reads until the program closes its output, so it cannot block on a full pipe while
        // pclose() waits for it. Appending by count keeps any zero bytes.
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) r.out.append(buf, n);
        int st = pclose(p);
        // pclose() returns a wait status, not the exit code itself, so it is unpacked here; an end
        // without a normal exit becomes -1.
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return r;
    }
    std::string write(const std::string& name, const std::string& text) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a program is started to read it.
        std::ofstream(tmp.file(name), std::ios::binary) << text;
        return tmp.file(name);
    }
    // Width and height from a PNG's header; 0 x 0 when it is not a PNG.
    static std::pair<int, int> pngSize(const std::string& bytes) {
        // 24 bytes are the 8 of the signature, 4 of chunk length, 4 of chunk type, then 4 each of
        // width and height. The length is checked first so that the reads below stay inside the
        // string.
        if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
        // Reads four bytes, highest first. The casts matter where char is signed: 480 is stored as
        // 00 00 01 E0, and without them E0 would become -32 and spoil the result instead of giving
        // 256 + 224.
        auto be = [&](size_t at) {
            return (unsigned char)bytes[at] << 24 | (unsigned char)bytes[at + 1] << 16 |
                   (unsigned char)bytes[at + 2] << 8 | (unsigned char)bytes[at + 3];
        };
        return {static_cast<int>(be(16)), static_cast<int>(be(20))};
    }
    // gtest builds a new fixture object for each test, so every test has its own folder for
    // scripts, pictures and saved data.
    ZemTest::TempDir tmp;
};

TEST_F(CliTest, HelpListsTheOptions) {
    CliRun r = cli("--help");
    EXPECT_EQ(r.status, 0);
    for (const char* opt : {"--frames", "--screenshot", "--input", "--size", "--wide", "--assets", "--data-dir",
                            "--seed", "--offscreen", "--help"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

// A command line or script that cannot be understood ends with 2, apart from the 1 used when a
// well-formed run fails on the way. The message is searched for as a part of the output, so other
// text around it does no harm.
TEST_F(CliTest, BadCommandLinesExitWith2) {
    struct Case {
        std::string args, message;
    } cases[] = {
        {"--frames many", "zem-cli: --frames needs a whole number >= 0, not 'many'"},
        {"--nope", "zem-cli: unknown option '--nope'"},
        {"--frames 0 --screenshot " + quote(tmp.file("x.png")), "zem-cli: --screenshot needs at least one frame"},
        {"--input " + quote(tmp.file("missing.txt")), "zem-cli: cannot read '" + tmp.file("missing.txt") + "'"},
    };
    for (const Case& c : cases) {
        CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    }
    // The first line is valid, so the error has to name the second one, counted from 1, together
    // with the script's path.
    std::string bad = write("bad.txt", "1 tap 1 2\n2 fly\n");
    CliRun r = cli("--input " + quote(bad));
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.out.find(bad + ": line 2: unknown command 'fly'"), std::string::npos) << r.out;
}

TEST_F(CliTest, RendersOffscreenAndWritesTheLastFrame) {
    struct Case {
        std::string args;
        int width, height;
    } cases[] = {{"", 480, 320}, {"--wide", 568, 320}, {"--size 640x400 --offscreen", 640, 400}};
    for (const Case& c : cases) {
        std::string shot = tmp.file("shot.png");
        // All cases write to the same path; without this, a run that wrote nothing could be judged
        // by the picture of the case before it.
        std::remove(shot.c_str());
        CliRun r = cli("--frames 3 --screenshot " + quote(shot) + " " + c.args);
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("zem-cli: 3 frames at " + std::to_string(c.width) + "x" + std::to_string(c.height)),
                  std::string::npos)
            << r.out;
        EXPECT_EQ(pngSize(readFile(shot)), std::make_pair(c.width, c.height)) << c.args;
        EXPECT_NE(r.out.find("load OK Final"), std::string::npos);  // start-up ran to its end
    }
}

// The options themselves are fine and the failure only comes when the file is written, hence 1 and
// not 2.
TEST_F(CliTest, UnwritableScreenshotFails) {
    CliRun r = cli("--frames 1 --screenshot " + quote(tmp.file("no/such/dir/x.png")));
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("cannot write"), std::string::npos) << r.out;
}

// Plays one script twice with the same seed and compares a picture from the middle and the last
// one byte for byte. The script mixes touches, a pause and a lost context, so these must replay
// alike too.
TEST_F(CliTest, SeededScriptedRunReplaysToTheSameBytes) {
    const std::string script = "2 tap 240 160\n"
                               "4 down 0 10 10\n"
                               "5 move 0 50 60\n"
                               "6 up 0 50 60\n"
                               "7 pause\n"
                               "9 resume\n"
                               "10 lost-context\n"
                               "11 shot " + tmp.file("mid-%s.png") + "\n";
    std::string shots[2], mids[2];
    for (int i = 0; i < 2; ++i) {
        std::string name = "run" + std::to_string(i);
        std::string text = script;
        // Puts the run's name in place of the first %s, giving mid-run0.png and mid-run1.png, so
        // the second run does not overwrite the first one's picture. The placeholder has to be in
        // the script: replace() throws when find() yields npos.
        text.replace(text.find("%s"), 2, name);
        std::string input = write(name + ".txt", text);
        std::string last = tmp.file(name + ".png");
        // The run's name also serves as its data folder, so nothing saved by the first run can
        // influence the second.
        CliRun r = cli("--seed 42 --state 2:10 --frames 14 --input " + quote(input) + " --screenshot " + quote(last),
                       name);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("zem-cli: 14 frames"), std::string::npos) << r.out;
        shots[i] = readFile(last);
        mids[i] = readFile(tmp.file("mid-" + name + ".png"));
        // Sizes are checked before the comparison because two missing files would both read as
        // empty and count as equal.
        ASSERT_EQ(pngSize(shots[i]), std::make_pair(480, 320));
        ASSERT_EQ(pngSize(mids[i]), std::make_pair(480, 320));
    }
    EXPECT_EQ(shots[0], shots[1]);
    EXPECT_EQ(mids[0], mids[1]);
    // Frames that draw, so that equal bytes mean something.
    EXPECT_GT(ZemTest::pngColourCount(shots[0]), 1);
    EXPECT_GT(ZemTest::pngColourCount(mids[0]), 1);
}

// The run is given 100 frames but ends after frame 5, the one with the key. Leaving this way is a
// normal end: the status is 0 and the last picture is still written.
TEST_F(CliTest, BackKeyEndsTheRunWhenTheGameAsksToExit) {
    std::string input = write("back.txt", "5 key back\n");
    std::string shot = tmp.file("back.png");
    CliRun r = cli("--frames 100 --input " + quote(input) + " --screenshot " + quote(shot));
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("the game asks to exit"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("zem-cli: 5 frames"), std::string::npos) << r.out;
    EXPECT_EQ(pngSize(readFile(shot)), std::make_pair(480, 320));
}

// Two purchases take the coins from 500 to 300 to 100; the third costs 200, so its line reads 100
// -> 100. The purchase after closing is the eighth line of the script and is reported under that
// number.
TEST_F(CliTest, ScriptedHostScreens) {
    std::string input = write("screens.txt",
                              "2 screen open new\n"
                              "3 screen new 5 小明\n"
                              "4 screen open store\n"
                              // The welcome gift of 500 coins buys two items at 200.
                              "5 screen store buy 0\n"
                              "6 screen store buy 0\n"
                              "7 screen store buy 0\n"
                              "8 screen close\n"
                              "9 screen store buy 0\n");  // the store is closed by now
    CliRun r = cli("--frames 10 --input " + quote(input));
    // The one failed line makes the exit status 1, yet the run still goes through all 10 frames.
    EXPECT_EQ(r.status, 1) << r.out;
    for (const char* line : {"screens: new player \"小明\" with character 5", "screens: store opens (0)",
                             "screens: buy 0: 1 (coins 100 -> 100)", "screens: store closes",
                             "line 8: screen store: the store screen is not open", "zem-cli: 10 frames"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
}

}  // namespace

// The driver: dumps of the world description in a script, and the --control mode.
class CliDriverTest : public CliTest {
protected:
    // Frames are numbered as in an input script, from 1. Lists must be in rising frame order,
    // since commands() and answers() only count forward.
    struct Tap {
        int frame, x, y;
    };
    // A first story level started as a player starts it: a tap on the pre-start screen,
    // then the tutorial (in place from frame 161) paged on with its next button and closed
    // with OK, which takes the next button's place; the level is played from frame 205 on.
    static std::vector<Tap> startTaps() { return {{2, 240, 160}, {165, 447, 160}, {168, 447, 160}, {171, 447, 160},
                                                  {174, 447, 160}, {177, 447, 160}}; }
    static std::string script(std::vector<Tap> const& taps) {
        std::string out;
        for (Tap const& t : taps) out += std::to_string(t.frame) + " tap " + std::to_string(t.x) + " " + std::to_string(t.y) + "\n";
        return out;
    }
    // The same taps as control commands (a script's tap at frame N is a control tap after frame N - 1).
    static std::string commands(std::vector<Tap> const& taps) {
        // `frame` is the number of frames already run. A control tap runs one itself, so a tap
        // meant for frame N needs N - 1 frames before it. For the start taps this gives step 1,
        // tap (now at 2), step 162, tap (now at 165), step 2 and so on.
        std::string out;
        int frame = 0;
        for (Tap const& t : taps) {
            // Left out when the taps are on neighbouring frames, because the program answers step
            // 0 with an error.
            if (t.frame - 1 > frame) out += "step " + std::to_string(t.frame - 1 - frame) + "\n";
            out += "tap " + std::to_string(t.x) + " " + std::to_string(t.y) + "\n";
            frame = t.frame;
        }
        return out;
    }
    // Tells how many answer lines commands() will cause, so that a test can skip them. Its
    // condition for a step must stay the same as the one there; the six start taps each need a
    // step, which makes 12.
    static int answers(std::vector<Tap> const& taps) {
        int n = 0, frame = 0;
        // The sum uses the frame of the tap before; only after the comma does `frame` move on to
        // this one.
        for (Tap const& t : taps) n += 1 + (t.frame - 1 > frame), frame = t.frame;
        return n;
    }
    // zem-cli with standard input from a file; standard output only (the answers).
    std::vector<std::string> control(const std::string& args, const std::string& commands, int* status) {
        // All commands are in the file before the program starts, so no answer can influence a
        // later command. The parameter hides the commands() function inside this method.
        std::string in = write("commands.txt", commands);
        // Standard error is dropped here, unlike in cli(), because tests count the lines and find
        // answers by their index.
        std::string cmd = std::string(quote(ZEM_CLI_PATH)) + " --assets " + quote(ZemTest::assetsDir()) +
                          " --data-dir " + quote(tmp.file("control-data")) + " --control " + args + " < " +
                          quote(in) + " 2>/dev/null";
        std::vector<std::string> lines;
        FILE* p = popen(cmd.c_str(), "r");
        // `*status` is not written on this path, so callers set it to -1 beforehand.
        if (!p) return lines;
        std::string out;
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        int st = pclose(p);
        *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        // A final line without a line break is kept, and a break at the very end adds no empty
        // line: "a\nb\n" moves `at` from 0 to 2 to 4, the size, and gives two lines.
        for (size_t at = 0; at < out.size();) {
            size_t nl = out.find('\n', at);
            lines.push_back(out.substr(at, nl - at));
            at = nl == std::string::npos ? out.size() : nl + 1;
        }
        return lines;
    }
};

// Plays the same taps with and without dump lines. Equal last pictures show that describing the
// world does not disturb it; the dumps of the second run are then read.
TEST_F(CliDriverTest, DumpsDescribeThePlayScreenAndChangeNothing) {
    // Past the count-down and the tutorial: taps on the field and a drag.
    const std::string taps = script(startTaps()) +
                             "220 tap 240 160\n223 tap 100 100\n226 down 0 400 150\n227 move 0 200 150\n"
                             "228 move 0 50 150\n229 up 0 50 150\n";
    const std::string dumps = "1 dump " + tmp.file("d1.json") + "\n222 dump " + tmp.file("d222.json") + "\n" +
                              "235 dump " + tmp.file("d235.json") + "\n";
    std::string shots[2];
    for (int i = 0; i < 2; ++i) {
        std::string name = i == 0 ? "plain" : "dumped";
        std::string input = write(name + ".txt", i == 0 ? taps : taps + dumps);
        std::string last = tmp.file(name + ".png");
        CliRun r = cli("--seed 9 --state 2 --frames 240 --input " + quote(input) + " --screenshot " + quote(last), name);
        ASSERT_EQ(r.status, 0) << r.out;
        shots[i] = readFile(last);
    }
    EXPECT_EQ(shots[0], shots[1]);

    // Taken at frame 1, before the first start tap at frame 2, so the level is still in its
    // opening mode.
    nlohmann::json first = nlohmann::json::parse(readFile(tmp.file("d1.json")));
    EXPECT_EQ(first["state"], 2);
    EXPECT_EQ(first["world"]["mode"], "begin");
    nlohmann::json d = nlohmann::json::parse(readFile(tmp.file("d222.json")));
    EXPECT_EQ(d["world"]["mode"], "play");
    EXPECT_EQ(d["surface"]["width"], 480);
    EXPECT_GT(d["world"]["objects"].size(), 50u);
    for (const char* key : {"id", "x", "y", "w", "h", "rotation", "type", "tags", "locked"})
        EXPECT_TRUE(d["world"]["objects"][0].contains(key)) << key;
    for (const char* key : {"clock", "stage", "maxStage", "camera", "objectives"})
        EXPECT_TRUE(d["world"].contains(key)) << key;
    EXPECT_TRUE(d["dialog"].is_null());
    // The tap of frame 220 is judged; the one of frame 223 is still to come.
    EXPECT_EQ(d["world"]["found"].get<int>() + d["world"]["wrongTaps"].get<int>(), 1);
    // The drag moved the view.
    nlohmann::json later = nlohmann::json::parse(readFile(tmp.file("d235.json")));
    // The finger went from x 400 to x 50, and dragging left carries the camera to the right.
    EXPECT_GT(later["world"]["camera"]["x"].get<float>(), 100);
}

// Thirteen commands up to and including quit follow the start taps, one answer each, errors
// included; the step after quit gets none.
TEST_F(CliDriverTest, ControlAnswersEveryCommandOnOneLine) {
    int status = -1;
    const int start = answers(startTaps());
    std::vector<std::string> all =
        control("--seed 9 --state 2", commands(startTaps()) + "step 43\ndump\ntap 240 160\ndown 0 400 150\n"
                                      "move 0 100 150\nup 0 100 150\nstep 2\nkey 82\nshot " + tmp.file("c.png") +
                                      "\nfly\nstep 0\ntap 1\nquit\nstep 5\n",
                &status);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(all.size(), size_t(start) + 13u);
    // The last start tap belongs to frame 177, so this also proves that commands() and answers()
    // agree.
    EXPECT_EQ(all[start - 1], "ok frame=177");
    // From here lines[i] answers the i-th command after the start taps, counted from 0.
    std::vector<std::string> lines(all.begin() + start, all.end());
    EXPECT_EQ(lines[0], "ok frame=220");
    nlohmann::json d = nlohmann::json::parse(lines[1]);
    EXPECT_EQ(d["state"], 2);
    EXPECT_EQ(d["world"]["mode"], "play");
    EXPECT_TRUE(d["dialog"].is_null());
    // The tap runs a frame, 220 to 221. Down, move and up run none, so step 2 ends at 223, where
    // key and shot leave it.
    EXPECT_EQ(lines[2], "ok frame=221");
    EXPECT_EQ(lines[3], "ok frame=221");
    EXPECT_EQ(lines[6], "ok frame=223");
    EXPECT_EQ(lines[7], "ok frame=223");
    EXPECT_EQ(lines[8], "ok frame=223");
    EXPECT_EQ(pngSize(readFile(tmp.file("c.png"))), std::make_pair(480, 320));
    EXPECT_EQ(lines[9], "error unknown command 'fly'");
    EXPECT_EQ(lines[10], "error step expects a frame count of 1 or more");
    EXPECT_EQ(lines[11], "error tap expects <x> <y>");
    EXPECT_EQ(lines[12], "ok bye");  // nothing is read after quit
}

// Both runs stand at frame 177 + 43 = 220 before the wait. Stepping 150 counts on to 370, while
// idling 150 counts a single frame, 221, yet the worlds must come out equal.
TEST_F(CliDriverTest, IdleAdvancesTheGameAsManyStepsAsStepDoes) {
    int status = -1;
    const int start = answers(startTaps());
    nlohmann::json world[2];
    const char* const waits[2] = {"step 150\n", "idle 150\n"};
    for (int i = 0; i < 2; ++i) {
        std::vector<std::string> lines =
            control("--seed 9 --state 2", commands(startTaps()) + "step 43\n" + waits[i] + "dump\nidle 0\nquit\n", &status);
        EXPECT_EQ(status, 0);
        ASSERT_EQ(lines.size(), size_t(start) + 5u);
        // Only the last step is drawn.
        EXPECT_EQ(lines[start + 1], i == 0 ? "ok frame=370" : "ok frame=221");
        world[i] = nlohmann::json::parse(lines[start + 2])["world"];
        EXPECT_EQ(lines[start + 3], "error idle expects a step count of 1 or more");
    }
    // Shows that the level's clock has really run down, so that the comparison below is not
    // between two worlds that stood still.
    EXPECT_LT(world[0]["timeLeft"].get<float>(), 60 - 2);
    EXPECT_EQ(world[0], world[1]);
}

TEST_F(CliDriverTest, ControlShotIsTheFrameAScriptShotTakes) {
    std::vector<Tap> taps = startTaps();
    // Control reaches this tap with step 42 from frame 177 and stands at 220 after it; the step 10
    // below then brings it to 230, the frame of the script's shot.
    taps.push_back({220, 240, 160});
    std::string input = write("shot.txt", script(taps) + "230 shot " + tmp.file("script.png") + "\n");
    CliRun r = cli("--seed 4 --state 2 --frames 230 --input " + quote(input));
    ASSERT_EQ(r.status, 0) << r.out;
    int status = -1;
    control("--seed 4 --state 2", commands(taps) + "step 10\nshot " + tmp.file("control.png") + "\nquit\n", &status);
    EXPECT_EQ(status, 0);
    std::string a = readFile(tmp.file("script.png")), b = readFile(tmp.file("control.png"));
    EXPECT_EQ(pngSize(a), std::make_pair(480, 320));
    EXPECT_EQ(a, b);
}

// The shared-device screen from the input script: two pointers, one on each half, at once.
TEST_F(CliDriverTest, TwoPointersPlayTheTwoHalvesOfTheSharedScreen) {
    // Where the halves' pause buttons are, from the description after the count-down.
    int status = -1;
    // This first run only finds the buttons. The second uses the same seed and state, so the
    // positions hold there as well.
    std::vector<std::string> lines = control("--seed 6 --state 8", "step 150\ndump\nquit\n", &status);
    ASSERT_EQ(status, 0);
    ASSERT_GE(lines.size(), 2u);
    nlohmann::json d = nlohmann::json::parse(lines[1]);
    ASSERT_EQ(d["state"], 8);
    float at[2][2] = {};
    for (int h = 0; h < 2; ++h) {
        ASSERT_EQ(d["doublePlay"]["halves"][h]["world"]["mode"], "play");
        bool found = false;
        // The buttons carry their half's number in their name, PauseBtn0 and PauseBtn1.
        for (auto const& w : d["doublePlay"]["halves"][h]["window"])
            if (w["name"] == "PauseBtn" + std::to_string(h)) at[h][0] = w["x"], at[h][1] = w["y"], found = true;
        ASSERT_TRUE(found) << h;
    }
    // The left half's button is on the left, the right half's on the right.
    EXPECT_LT(at[0][0], 240);
    EXPECT_GT(at[1][0], 240);

    // Both players press their pause buttons with a finger each, down together, up together.
    auto point = [&](int h) { return std::to_string(at[h][0]) + " " + std::to_string(at[h][1]); };
    // Frame 151 follows directly on the 150 steps after which the positions were read. The fingers
    // lift in the opposite order to their press, so each up has to be matched by its pointer
    // number.
    std::string script = "151 down 0 " + point(0) + "\n151 down 1 " + point(1) + "\n152 up 1 " + point(1) +
                         "\n152 up 0 " + point(0) + "\n153 dump " + tmp.file("both.json") + "\n";
    CliRun r = cli("--seed 6 --state 8 --frames 154 --input " + quote(write("two.txt", script)), "two");
    ASSERT_EQ(r.status, 0) << r.out;
    nlohmann::json after = nlohmann::json::parse(readFile(tmp.file("both.json")));
    EXPECT_TRUE(after["doublePlay"]["multiTouch"]);
    // Each half must have stopped and show its own menu; a press that reached only one half would
    // fail for the other.
    for (int h = 0; h < 2; ++h) {
        EXPECT_FALSE(after["doublePlay"]["halves"][h]["world"]["active"]) << h;
        bool menu = false;
        for (auto const& w : after["doublePlay"]["halves"][h]["window"]) menu = menu || w["name"] == "PauseMenu_MenuBtn";
        EXPECT_TRUE(menu) << h;
    }
}
