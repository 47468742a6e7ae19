// The desktop hosts' match client against a real match server: quick match, messages both ways
// with the game's player ids, leaving, a peer that vanishes, forged and repeated entries, and
// a bad login. Events are awaited with a deadline of seconds; nothing asserts a duration.
#include <gtest/gtest.h>
#include <hiredis/hiredis.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "hosts/common/MatchClient.h"
#include "tests/hosts/RedisServer.h"

using ZemHost::MatchClient;
using ZemTest::RedisServer;
using ZemHost::MatchServerAddress;
using Bytes = std::vector<unsigned char>;
using Kind = MatchClient::Event::Kind;

namespace {

TEST(MatchServerUrlTest, AddressesAndTheirDefaults) {
    struct Case {
        const char* url;
        bool ok;
        bool unixSocket;
        const char* hostOrPath;
        int port;
    };
    const Case cases[] = {
        {"redis://", true, false, "127.0.0.1", 6379},
        {"redis://10.0.0.5", true, false, "10.0.0.5", 6379},
        {"redis://10.0.0.5:7000", true, false, "10.0.0.5", 7000},
        {"redis://:7001/", true, false, "127.0.0.1", 7001},
        {"unix:///tmp/m/redis.sock", true, true, "/tmp/m/redis.sock", 0},
        {"unix://relative.sock", false, false, "", 0},
        {"redis://host:0", false, false, "", 0},
        {"redis://host:70000", false, false, "", 0},
        {"redis://host:12ab", false, false, "", 0},
        {"redis://user:secret@host:6379", false, false, "", 0},
        {"http://host:6379", false, false, "", 0},
        {"", false, false, "", 0},
    };
    for (const Case& c : cases) {
        MatchServerAddress a;
        std::string error;
        ASSERT_EQ(ZemHost::parseMatchServerUrl(c.url, a, error), c.ok) << c.url << " " << error;
        if (!c.ok) {
            EXPECT_FALSE(error.empty()) << c.url;
            EXPECT_EQ(error.find("secret"), std::string::npos) << "the error repeats a password: " << error;
            continue;
        }
        EXPECT_EQ(a.unixSocket, c.unixSocket) << c.url;
        EXPECT_EQ(c.unixSocket ? a.path : a.host, c.hostOrPath) << c.url;
        if (!c.unixSocket) {
            EXPECT_EQ(a.port, c.port) << c.url;
        }
    }
}

TEST(MatchPlayerIdTest, PeersAreNumberedInSeatOrderSkippingOnesOwn) {
    // (seat, own seat) -> id
    const int table[][3] = {{2, 1, 1}, {1, 2, 1}, {1, 3, 1}, {2, 3, 2}, {4, 3, 3}, {1, 4, 1}, {3, 1, 2}};
    for (const auto& row : table) EXPECT_EQ(ZemHost::matchPlayerId(row[0], row[1]), row[2]) << row[0] << "," << row[1];
}

class MatchClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.start(error, 300, 800)) << error;
        ZemHost::parseMatchServerUrl(server.url(), address, error);
    }
    std::unique_ptr<MatchClient> client(const std::string& password = "") {
        return std::make_unique<MatchClient>(address, server.user(), password.empty() ? server.password() : password);
    }
    // Drains `c` into `seen` until `done` holds or five seconds pass.
    bool await(MatchClient& c, std::vector<MatchClient::Event>& seen,
               const std::function<bool(const std::vector<MatchClient::Event>&)>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done(seen) && std::chrono::steady_clock::now() < deadline) {
            for (auto& e : c.drain()) seen.push_back(std::move(e));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done(seen);
    }
    // Both ask for a match and are seated together.
    bool seatTwo(MatchClient& a, MatchClient& b, std::vector<MatchClient::Event>& ea,
                 std::vector<MatchClient::Event>& eb) {
        a.requestMatch();
        b.requestMatch();
        return await(a, ea, has(Kind::Started)) && await(b, eb, has(Kind::Started));
    }
    static int count(const std::vector<MatchClient::Event>& events, Kind kind) {
        int n = 0;
        for (const auto& e : events) n += e.kind == kind;
        return n;
    }
    static std::function<bool(const std::vector<MatchClient::Event>&)> has(Kind kind, int n = 1) {
        return [kind, n](const std::vector<MatchClient::Event>& ev) { return count(ev, kind) >= n; };
    }
    static std::vector<Bytes> messages(const std::vector<MatchClient::Event>& events, int player = -1) {
        std::vector<Bytes> out;
        for (const auto& e : events)
            if (e.kind == Kind::Message && (player < 0 || e.player == player)) out.push_back(e.bytes);
        return out;
    }

    ZemTest::RedisServer server;
    MatchServerAddress address;
};

}  // namespace

TEST_F(MatchClientTest, TwoPlayersFindEachOtherAndExchangeMessagesAsPlayerOne) {
    auto a = client(), b = client();
    std::vector<MatchClient::Event> ea, eb;
    ASSERT_TRUE(seatTwo(*a, *b, ea, eb));
    EXPECT_EQ(ea[0].players, 2);
    EXPECT_EQ(eb[0].players, 2);

    const Bytes find = {0x64, 0x00, 0x05, 0x00, 0x00, 0x00}, bomb = {0x66, 0x00, 0x01, 0x00, 0x1e};
    a->send(find);
    b->send(bomb);
    ASSERT_TRUE(await(*b, eb, has(Kind::Message)));
    ASSERT_TRUE(await(*a, ea, has(Kind::Message)));
    EXPECT_EQ(messages(eb, 1), std::vector<Bytes>{find});
    EXPECT_EQ(messages(ea, 1), std::vector<Bytes>{bomb});
}

TEST_F(MatchClientTest, FourPlayersEachSeeTheOtherThreeAsPlayersOneToThree) {
    std::vector<std::unique_ptr<MatchClient>> clients;
    std::vector<std::vector<MatchClient::Event>> events(4);
    for (int i = 0; i < 4; ++i) {
        clients.push_back(client());
        clients.back()->requestMatch();
    }
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(await(*clients[i], events[i], has(Kind::Started))) << i;
        EXPECT_EQ(events[i][0].players, 4);
    }
    for (int i = 0; i < 4; ++i) clients[i]->send({static_cast<unsigned char>(0xa0 + i)});
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(await(*clients[i], events[i], has(Kind::Message, 3))) << i;
        std::set<int> ids;
        std::set<unsigned char> from;
        for (const auto& e : events[i])
            if (e.kind == Kind::Message) {
                ids.insert(e.player);
                from.insert(e.bytes.at(0));
            }
        EXPECT_EQ(ids, (std::set<int>{1, 2, 3})) << i;
        EXPECT_EQ(from.count(static_cast<unsigned char>(0xa0 + i)), 0u) << "its own message came back to " << i;
        EXPECT_EQ(from.size(), 3u) << i;
    }
}

TEST_F(MatchClientTest, APeerThatLeavesIsReportedOnce) {
    auto a = client(), b = client();
    std::vector<MatchClient::Event> ea, eb;
    ASSERT_TRUE(seatTwo(*a, *b, ea, eb));
    a->leave();
    ASSERT_TRUE(await(*b, eb, has(Kind::PeerLeft)));
    // Its presence also runs out later: still one report.
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));
    for (auto& e : b->drain()) eb.push_back(std::move(e));
    EXPECT_EQ(count(eb, Kind::PeerLeft), 1);
    EXPECT_EQ(eb.back().kind, Kind::PeerLeft);
    EXPECT_EQ(eb.back().player, 1);
}

TEST_F(MatchClientTest, APeerThatStopsAnsweringIsReportedGoneWithinSeconds) {
    auto a = client();
    std::vector<MatchClient::Event> ea;
    a->requestMatch();
    // A peer that joins, takes its seat, syncs once and is never heard of again.
    RedisServer::Reply joined = server.player({"FCALL", "spyglade_join", "1", "{mm}:q"});
    ASSERT_TRUE(joined && joined->type == REDIS_REPLY_ARRAY);
    const std::string ticket(joined->element[0]->str, joined->element[0]->len);
    ASSERT_TRUE(await(*a, ea, has(Kind::Started)));
    RedisServer::Reply seat = server.player({"FCALL", "spyglade_wait", "1", "{mm}:q", ticket});
    ASSERT_EQ(std::string(seat->element[0]->str), "seated");
    const std::string token(seat->element[1]->str, seat->element[1]->len);
    const std::string stream = "{" + token.substr(0, token.find(':')) + "}:s";
    server.player({"FCALL", "spyglade_sync", "1", stream, token, "0"});
    ASSERT_TRUE(await(*a, ea, has(Kind::PeerLeft)));
    EXPECT_EQ(ea.back().player, 1);
}

TEST_F(MatchClientTest, ForgedAndRepeatedEntriesNeverReachTheGame) {
    auto a = client(), b = client();
    std::vector<MatchClient::Event> ea, eb;
    ASSERT_TRUE(seatTwo(*a, *b, ea, eb));
    const Bytes first = {0x64, 0x00, 0x01, 0x00, 0x00, 0x00};
    a->send(first);
    ASSERT_TRUE(await(*b, eb, has(Kind::Message)));

    // The stream of their room, and a copy of a's entry written into it again.
    RedisServer::Reply keys = server.admin({"KEYS", "{r*}:s"});
    ASSERT_EQ(keys->elements, 1u);
    const std::string stream = keys->element[0]->str;
    RedisServer::Reply entry = server.admin({"XRANGE", stream, "-", "+", "COUNT", "1"});
    std::vector<std::string> copy = {"XADD", stream, "*"};
    const redisReply* fields = entry->element[0]->element[1];
    for (size_t i = 0; i < fields->elements; ++i) copy.emplace_back(fields->element[i]->str, fields->element[i]->len);
    server.admin(copy);
    server.admin({"XADD", stream, "*", "f", copy[4] == "1" ? "2" : "1", "n", "9", "d", "\x65\x00\x01\x00\x00\x00\x00",
                  "m", "forged"});
    server.admin({"XADD", stream, "*", "f", copy[4], "n", "10", "l", "1", "m", "forged"});

    const Bytes second = {0x64, 0x00, 0x00, 0x00, 0x00, 0x00};
    a->send(second);
    ASSERT_TRUE(await(*b, eb, has(Kind::Message, 2)));
    EXPECT_EQ(messages(eb), (std::vector<Bytes>{first, second}));
    EXPECT_EQ(count(eb, Kind::PeerLeft), 0);
}

TEST_F(MatchClientTest, AWrongPasswordOrNoServerFailsWithoutSayingThePassword) {
    const std::string wrong = "not-" + server.password();
    auto a = client(wrong);
    std::vector<MatchClient::Event> ea;
    a->requestMatch();
    ASSERT_TRUE(await(*a, ea, has(Kind::Failed)));
    EXPECT_NE(ea[0].text.find("refused the login"), std::string::npos) << ea[0].text;
    EXPECT_EQ(ea[0].text.find(wrong), std::string::npos);

    MatchServerAddress nowhere;
    nowhere.unixSocket = true;
    nowhere.path = server.socketPath() + ".none";
    MatchClient c(nowhere, server.user(), server.password());
    std::vector<MatchClient::Event> ec;
    c.requestMatch();
    ASSERT_TRUE(await(c, ec, has(Kind::Failed)));
    EXPECT_NE(ec[0].text.find("cannot reach"), std::string::npos) << ec[0].text;
    EXPECT_EQ(count(ec, Kind::Started), 0);
}
