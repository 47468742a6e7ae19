// scripts/match-server.sh as a LAN host runs it: it refuses to start without the players'
// password or with a bad option; started on a Unix socket in a temporary folder it serves the
// match Functions to the players' user with that password, keeps the password only hashed,
// keeps a fresh admin password readable by its owner alone, and takes its redis-server with it
// when it is stopped.
#include <gtest/gtest.h>
#include <hiredis/hiredis.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/hosts/RedisServer.h"
#include "tests/support/TestSupport.h"

using ZemTest::describeReply;

namespace {

struct Script {
    pid_t pid = -1;
    std::string log;
};

// Starts the script with the players' password (none when empty) and its output in `log`.
Script startScript(const std::string& password, const std::vector<std::string>& args, const std::string& log) {
    Script s;
    s.log = log;
    const pid_t parent = getpid();
    s.pid = fork();
    if (s.pid == 0) {
        // Should the test die, the script's exit trap still stops its server.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent) _exit(1);
        if (password.empty())
            unsetenv("ZEM_MATCH_PASSWORD");
        else
            setenv("ZEM_MATCH_PASSWORD", password.c_str(), 1);
        freopen(log.c_str(), "w", stdout);
        dup2(fileno(stdout), 2);
        std::vector<std::string> argv = {"bash", ZemTest::sourceDir() + "/scripts/match-server.sh"};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargv;
        for (std::string& a : argv) cargv.push_back(a.data());
        cargv.push_back(nullptr);
        execvp("bash", cargv.data());
        _exit(127);
    }
    return s;
}

// The exit status, or -1 when it has not ended within `seconds`.
int waitExit(pid_t pid, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int status = 0;
    while (std::chrono::steady_clock::now() < end) {
        if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return -1;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Context {
    redisContext* c = nullptr;
    ~Context() {
        if (c) redisFree(c);
    }
    ZemTest::RedisServer::Reply call(std::vector<std::string> const& argv) {
        std::vector<const char*> args;
        std::vector<size_t> lens;
        for (const std::string& a : argv) args.push_back(a.data()), lens.push_back(a.size());
        return ZemTest::RedisServer::Reply(
            static_cast<redisReply*>(redisCommandArgv(c, int(args.size()), args.data(), lens.data())));
    }
};

class MatchServerScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string templ = std::filesystem::temp_directory_path().string() + "/zem-ms-XXXXXX";
        ASSERT_NE(mkdtemp(templ.data()), nullptr);
        folder = templ;
    }
    void TearDown() override {
        if (script.pid > 0) {
            kill(script.pid, SIGTERM);
            waitExit(script.pid, 10);
        }
        if (server > 0 && kill(server, 0) == 0) kill(server, SIGKILL);  // a script that left it
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::string folder;
    Script script;
    pid_t server = -1;
};

}  // namespace

TEST_F(MatchServerScriptTest, ItRefusesToStartWithoutThePlayersPasswordOrWithABadOption) {
    struct Case {
        const char* what;
        std::string password;
        std::vector<std::string> args;
        const char* says;
    };
    const Case cases[] = {
        {"no password", "", {"--unix-only"}, "set ZEM_MATCH_PASSWORD"},
        {"unknown option", "pw", {"--password", "pw"}, "unknown option --password"},
        {"port not a number", "pw", {"--port", "63x"}, "not a number: 63x"},
        {"user with a space", "pw", {"--user", "a b"}, "a user name of letters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--dir", folder + "/server"});
        script = startScript(c.password, args, folder + "/log");
        EXPECT_EQ(waitExit(script.pid, 10), 2);
        script.pid = -1;
        EXPECT_NE(readFile(folder + "/log").find(c.says), std::string::npos) << readFile(folder + "/log");
        EXPECT_FALSE(std::filesystem::exists(folder + "/server/redis.sock"));
    }
}

TEST_F(MatchServerScriptTest, AStartedServerServesThePlayersUserAndGoesWithTheScript) {
    const std::string dir = folder + "/server", password = "lan-party-secret";
    script = startScript(password, {"--unix-only", "--dir", dir, "--fill-ms", "0", "--user", "players"},
                         folder + "/log");
    for (int i = 0; i < 500 && readFile(folder + "/log").find("match-server: ready") == std::string::npos; ++i) {
        ASSERT_EQ(waitExit(script.pid, 0.02), -1) << readFile(folder + "/log");
    }
    ASSERT_NE(readFile(folder + "/log").find("ready at unix://" + dir + "/redis.sock for user players"),
              std::string::npos)
        << readFile(folder + "/log");

    // The players' password is kept only as its hash; the admin's is readable by its owner alone.
    EXPECT_EQ(readFile(dir + "/redis.conf").find(password), std::string::npos);
    struct stat st {};
    ASSERT_EQ(stat((dir + "/admin.pass").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(dir.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    Context anonymous, wrong, players, admin;
    for (Context* c : {&anonymous, &wrong, &players, &admin}) {
        c->c = redisConnectUnix((dir + "/redis.sock").c_str());
        ASSERT_TRUE(c->c && !c->c->err);
    }
    EXPECT_EQ(describeReply(anonymous.call({"PING"}).get()).rfind("NOAUTH", 0), 0u);
    EXPECT_EQ(wrong.call({"AUTH", "players", "not-" + password})->type, REDIS_REPLY_ERROR);
    ASSERT_EQ(describeReply(players.call({"AUTH", "players", password}).get()), "OK");
    // The library is loaded: with no fill window two players are seated together at once.
    std::vector<std::string> tickets;
    for (int i = 0; i < 2; ++i) {
        ZemTest::RedisServer::Reply r = players.call({"FCALL", "spyglade_join", "1", "{mm}:q"});
        ASSERT_TRUE(r && r->type == REDIS_REPLY_ARRAY) << describeReply(r.get());
        tickets.push_back(r->element[0]->str);
    }
    for (const std::string& t : tickets) {
        ZemTest::RedisServer::Reply r = players.call({"FCALL", "spyglade_wait", "1", "{mm}:q", t});
        ASSERT_TRUE(r && r->type == REDIS_REPLY_ARRAY) << describeReply(r.get());
        EXPECT_EQ(std::string(r->element[0]->str), "seated");
    }
    EXPECT_EQ(describeReply(players.call({"FUNCTION", "LIST"}).get()).rfind("NOPERM", 0), 0u);

    std::string adminPassword = readFile(dir + "/admin.pass");
    adminPassword.erase(adminPassword.find_last_not_of('\n') + 1);
    ASSERT_EQ(describeReply(admin.call({"AUTH", adminPassword}).get()), "OK");
    ZemTest::RedisServer::Reply info = admin.call({"INFO", "server"});
    ASSERT_TRUE(info && info->type == REDIS_REPLY_STRING);
    const std::string text(info->str, info->len);
    const size_t at = text.find("process_id:");
    ASSERT_NE(at, std::string::npos);
    server = std::atoi(text.c_str() + at + 11);
    ASSERT_GT(server, 0);

    // Stopped (as Ctrl-C would), the script takes its server and the admin password with it.
    kill(script.pid, SIGINT);
    EXPECT_EQ(waitExit(script.pid, 10), 130);
    script.pid = -1;
    bool gone = false;
    for (int i = 0; i < 250 && !gone; ++i) {
        gone = kill(server, 0) != 0;
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(gone) << "redis-server " << server << " still runs";
    EXPECT_FALSE(std::filesystem::exists(dir + "/admin.pass"));
}
