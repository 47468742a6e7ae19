// The shared host runtime with --match-server: the match host methods reach the match client,
// and what the client learns reaches the library's match entries before a frame, on the frame
// thread. The library side is the real match kit with a recording delegate and a stand-in
// online playfield; the other player is driven by hand through the Functions.
#include <gtest/gtest.h>
#include <hiredis/hiredis.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/Services.h"
#include "hosts/common/HostOptions.h"
#include "hosts/common/HostRuntime.h"
#include "net/MultiPlayerMatchKit.h"
#include "net/Protocol.h"
#include "net/VersusMessages.h"
#include "platform/HostMethods.h"
#include "tests/hosts/RedisServer.h"
#include "tests/support/FakeVersusWorld.h"
#include "tests/support/TestSupport.h"

using namespace Zem;
using ZemTest::RedisServer;

namespace {

// Turns the callbacks into strings in the order they arrive, so a test can compare the whole
// history of a match with one vector.
class NotingDelegate : public IMultiPlayerMatchDelegate {
public:
    // Only a reference is kept, so the vector must outlive the callbacks.
    explicit NotingDelegate(std::vector<std::string>& events) : m_events(events) {}
    void onStartMatch() override { m_events.push_back("start"); }
    void onPlayerDisconnectMatch(int id) override { m_events.push_back("left " + std::to_string(id)); }

private:
    std::vector<std::string>& m_events;
};

class MatchRuntimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.start(error, 300, 800)) << error;
        options.assets = ZemTest::assetsDir();
        options.dataDir = tmp.file("data");
        options.matchServer = server.url();
        // A value inherited from the developer's shell would otherwise decide which login the
        // runtime uses.
        unsetenv("ZEM_MATCH_PASSWORD");
        unsetenv("ZEM_MATCH_USER");
        Protocols::initProtocols();
    }
    void TearDown() override {
        unsetenv("ZEM_MATCH_PASSWORD");
        MultiPlayerMatchKit::destroy();
        // The map holds raw pointers, so its values are deleted before clear(), which would only
        // drop them.
        for (auto& kv : Protocol::s_protocolMap) delete kv.second;
        Protocol::s_protocolMap.clear();
    }
    // Runs frames (beforeFrame only) until `done` holds or five seconds pass.
    bool frames(ZemHost::HostRuntime& runtime, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tested before the first frame, so one that already holds runs no frame
        // at all.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            runtime.beforeFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // Asked once more after the loop, so a condition met during the last sleep still counts.
        // Predicates that send commands must therefore tolerate an extra call.
        return done();
    }
    // ZCARD answers 0 for a missing key, so an emptied database reads as an empty queue.
    long long queued() { return server.admin({"ZCARD", "{mm}:q"})->integer; }

    RedisServer server;
    ZemTest::TempDir tmp;
    ZemHost::HostOptions options;
};

}  // namespace

TEST_F(MatchRuntimeTest, ThePasswordComesFromTheEnvironmentOrTheSettingsFile) {
    struct Case {
        const char* name;
        bool env, setting;
        bool loggedIn;
    };
    const Case cases[] = {{"environment", true, false, true},
                          {"settings file", false, true, true},
                          {"neither", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A ticket left by the previous case would make queued() 1 before this case had logged in.
        server.admin({"FLUSHALL"});
        // Removes the settings file of the previous case, which would give "neither" a password.
        std::filesystem::remove_all(options.dataDir);
        std::filesystem::create_directories(options.dataDir);
        // The stream is a temporary, closed at the end of the statement, so the line is on disk
        // before the runtime is built.
        if (c.setting) std::ofstream(options.dataDir + "/settings.txt") << "MatchServerPassword\t" << server.password() << "\n";
        if (c.env)
            setenv("ZEM_MATCH_PASSWORD", server.password().c_str(), 1);
        else
            unsetenv("ZEM_MATCH_PASSWORD");
        // Declared before the runtime, so it is destroyed after it.
        ZemTest::CaptureLog log;
        ZemHost::HostRuntime runtime(options, nullptr, nullptr);
        std::string error;
        ASSERT_TRUE(runtime.install(error)) << error;
        services().log = &log;
        EXPECT_TRUE(HostApi::enableOnlineVS());
        HostApi::initPelo();
        // Either outcome ends the wait. A refused login never queues, so waiting for the ticket
        // alone would use up the five seconds.
        EXPECT_TRUE(frames(runtime, [&] { return queued() == 1 || !log.lines.empty(); }));
        EXPECT_EQ(queued(), c.loggedIn ? 1 : 0);
        bool refused = false;
        for (const auto& line : log.lines) {
            EXPECT_EQ(line.text.find(server.password()), std::string::npos) << line.text;
            // rfind at position 0 is a prefix test. NOAUTH is the Redis answer to a command on a
            // connection that has not logged in.
            refused = refused || line.text.rfind("quick match refused: NOAUTH", 0) == 0;
        }
        EXPECT_EQ(refused, !c.loggedIn);
    }
}

TEST_F(MatchRuntimeTest, AMatchReachesTheKitAndItsMessagesFlowBothWays) {
    setenv("ZEM_MATCH_PASSWORD", server.password().c_str(), 1);
    ZemHost::HostRuntime runtime(options, nullptr, nullptr);
    std::string error;
    ASSERT_TRUE(runtime.install(error)) << error;
    std::vector<std::string> events;
    MultiPlayerMatchKit* kit = MultiPlayerMatchKit::init(2, 4, KIT_PELO, new NotingDelegate(events));
    kit->hostMatch();  // the versus menu's button: initPelo on the host

    // The other player.
    RedisServer::Reply joined = server.player({"FCALL", "spyglade_join", "1", "{mm}:q"});
    const std::string ticket(joined->element[0]->str, joined->element[0]->len);
    ASSERT_TRUE(frames(runtime, [&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    RedisServer::Reply seat = server.player({"FCALL", "spyglade_wait", "1", "{mm}:q", ticket});
    ASSERT_EQ(std::string(seat->element[0]->str), "seated");
    const std::string token(seat->element[1]->str, seat->element[1]->len);
    // The part of the token before its first colon names the room: a token starting "r7:" gives
    // the stream "{r7}:s".
    const std::string stream = "{" + token.substr(0, token.find(':')) + "}:s";

    ZemTest::FakeVersusWorld world({1});
    // The explicit length keeps the zero bytes; without it the string would end after its first
    // byte.
    server.player({"FCALL", "spyglade_post", "1", stream, token, std::string("\x64\x00\x05\x00\x00\x00", 6)});
    ASSERT_TRUE(frames(runtime, [&] { return !world.calls.empty(); }));
    EXPECT_EQ(world.calls, std::vector<std::string>{"find 1 5"});

    kit->sendProtocolToAllPlayer(new Protocols::FindObj(3));
    std::string got;
    // The result is ignored because the comparison below reports a timeout as an empty string.
    // These syncs are also the other player's last calls, which lets his presence run out
    // afterwards.
    frames(runtime, [&] {
        RedisServer::Reply r = server.player({"FCALL", "spyglade_sync", "1", stream, token, "0"});
        const redisReply* e = r->element[1];
        // With fewer than three elements there is no message yet, so got stays empty and the
        // polling goes on.
        if (e->elements >= 3) got.assign(e->element[2]->str, e->element[2]->len);
        return !got.empty();
    });
    EXPECT_EQ(got, std::string("\x64\x00\x03\x00\x00\x00", 6));

    // The other player stops answering: gone within a presence lifetime, reported once.
    ASSERT_TRUE(frames(runtime, [&] { return events.size() >= 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "left 1"}));

    // Leaving posts the leave.
    kit->disconnect();
    std::string leftSeat;
    frames(runtime, [&] {
        RedisServer::Reply r = server.admin({"XREVRANGE", stream, "+", "-", "COUNT", "1"});
        // XREVRANGE with COUNT 1 returns the newest entry as an id and a flat list of fields. The
        // earlier posts guarantee that there is one.
        const redisReply* f = r->element[0]->element[1];
        // Names and values alternate, so steps of two look at names only: in f, 1, l, 1 the match
        // comes at i = 2, and a value "l" would not count.
        for (size_t i = 0; i + 1 < f->elements; i += 2)
            if (std::string(f->element[i]->str) == "l") leftSeat = "yes";
        return !leftSeat.empty();
    });
    EXPECT_EQ(leftSeat, "yes");
}
