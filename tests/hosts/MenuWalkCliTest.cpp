// zem-cli --control driven the way a script plays: each command answered on one line, the
// targets found in the dumps. The menus walked from a fresh data folder as in process, then
// the program run again on the same folder finds the player, the settings, the language and
// the level as they were left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/MenuWalk.h"
#include "tests/support/PlayDriver.h"
#include "tests/support/TestSupport.h"

namespace {

using json = nlohmann::json;

// One zem-cli process in --control mode, spoken to through pipes, driven as the in-process
// driver drives the game: frames, the description and touches become commands.
class CliDriver : public ZemTest::PlayDriver {
public:
    explicit CliDriver(std::string const& dataDir) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            FILE* quiet = std::freopen("/dev/null", "w", stderr);
            (void)quiet;
            close(in[1]);
            close(out[0]);
            const std::string assets = ZemTest::assetsDir();
            execl(ZEM_CLI_PATH, ZEM_CLI_PATH, "--control", "--seed", "11", "--name", "Ann", "--assets", assets.c_str(),
                  "--data-dir", dataDir.c_str(), nullptr);
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        m_to = fdopen(in[1], "w");
        m_from = fdopen(out[0], "r");
    }
    ~CliDriver() override {
        if (m_to) std::fclose(m_to);
        if (m_from) std::fclose(m_from);
        if (m_pid > 0) {
            int status = 0;
            if (waitpid(m_pid, &status, WNOHANG) == 0) {
                kill(m_pid, SIGTERM);
                waitpid(m_pid, &status, 0);
            }
        }
    }
    bool alive() const { return m_to && m_from; }
    std::string command(std::string const& line) const {
        std::fprintf(m_to, "%s\n", line.c_str());
        std::fflush(m_to);
        std::string answer;
        for (int c; (c = std::fgetc(m_from)) != EOF && c != '\n';) answer += char(c);
        return answer;
    }

    void frames(int n) override {
        if (n > 0) command("step " + std::to_string(n));
    }
    json describe() const override {
        const std::string line = command("dump");
        return json::parse(line, nullptr, false);
    }
    void tap(float x, float y) override {
        command("tap " + num(x) + " " + num(y));
        frames(1);
    }
    void drag(float x0, float y0, float x1, float y1, int steps) override {
        command("down 0 " + num(x0) + " " + num(y0));
        for (int i = 1; i <= steps; ++i)
            command("move 0 " + num(x0 + (x1 - x0) * i / steps) + " " + num(y0 + (y1 - y0) * i / steps));
        command("up 0 " + num(x1) + " " + num(y1));
        frames(1);
    }

private:
    static std::string num(float v) { return std::to_string(int(v)); }

    pid_t m_pid = -1;
    FILE* m_to = nullptr;
    FILE* m_from = nullptr;
};

TEST(MenuWalkCliTest, AFreshStartWalksTheMenusAndARestartFindsThemAsLeft) {
    ZemTest::TempDir tmp;
    const std::string data = tmp.file("data");
    {
        CliDriver game(data);
        ASSERT_TRUE(game.alive());
        ZemTest::MenuWalk walk(game);
        ASSERT_TRUE(walk.reach(1, 2));
        // The host's first-start screen is answered after the frame, with the --name.
        ASSERT_TRUE(walk.walkFromAFreshStart([] {}));
        EXPECT_EQ(game.command("quit"), "ok bye");
    }
    {
        CliDriver game(data);
        ASSERT_TRUE(game.alive());
        ZemTest::MenuWalk walk(game);
        ASSERT_TRUE(walk.reach(1, 2));
        json d = game.describe();
        EXPECT_FALSE(ZemTest::MenuWalk::find(d, "name", "PlayerEditBtn").is_null());
        ASSERT_TRUE(walk.tap("caption", "Setting"));
        ASSERT_TRUE(walk.reach(7));
        d = game.describe();
        EXPECT_FALSE(ZemTest::MenuWalk::find(d, "picture", "UI/button_music_off.png").is_null());
        EXPECT_FALSE(ZemTest::MenuWalk::find(d, "picture", "UI/button_sound.png").is_null());
        EXPECT_FALSE(ZemTest::MenuWalk::find(d, "caption", "Language").is_null());
        // No welcome and no hint again: straight to the worlds, where the record stands at
        // world 1 stage 2 and the level left with Save & Quit goes on.
        ASSERT_TRUE(walk.tap("picture", "UI/button_end_menu.png"));
        ASSERT_TRUE(walk.reach(1));
        ASSERT_TRUE(walk.tap("caption", "Story Game"));
        ASSERT_TRUE(walk.reach(3));
        game.frames(40);
        d = game.describe();
        EXPECT_TRUE(d["dialog"].is_null());
        EXPECT_EQ(d["worldSelect"]["current"], 1);
        EXPECT_EQ(ZemTest::MenuWalk::find(d, "name", "SmallLevelLabel")["caption"], "Current Level:2");
        game.tapAt(ZemTest::MenuWalk::card(d, 1));
        ASSERT_TRUE(walk.answer("Load & Continue"));
        ASSERT_TRUE(walk.reach(2));
        EXPECT_TRUE(game.until([](json const& d) { return !d["world"].is_null(); }, 2));
        EXPECT_EQ(game.command("quit"), "ok bye");
    }
}

}  // namespace
