// The match service's Redis Functions on their own, called as the players' ACL user against a
// real redis-server: seating, the fill window, expired presence, room traffic and its sender,
// leaving, and what the ACL user may not do. Waiting is simulated by moving join times back
// and expiry by deleting presence keys (as the admin), so nothing here sleeps.
#include <gtest/gtest.h>
#include <hiredis/hiredis.h>

#include <set>
#include <string>
#include <vector>

#include "tests/hosts/RedisServer.h"

using ZemTest::describeReply;
using ZemTest::RedisServer;

namespace {

const char* const QUEUE = "{mm}:q";

struct Seat {
    std::string room, token, stream;
    int seat = 0, count = 0;
};

Seat parseToken(const std::string& token) {
    Seat s;
    s.token = token;
    size_t a = token.find(':'), b = token.find(':', a + 1), c = token.find(':', b + 1);
    if (c == std::string::npos) return s;
    s.room = token.substr(0, a);
    s.seat = std::stoi(token.substr(a + 1, b - a - 1));
    s.count = std::stoi(token.substr(b + 1, c - b - 1));
    s.stream = "{" + s.room + "}:s";
    return s;
}

class MatchFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server.start(error)) << error;
    }

    std::string join() {
        RedisServer::Reply r = server.player({"FCALL", "spyglade_join", "1", QUEUE});
        EXPECT_TRUE(r && r->type == REDIS_REPLY_ARRAY) << describeReply(r.get());
        return r && r->type == REDIS_REPLY_ARRAY ? std::string(r->element[0]->str, r->element[0]->len) : "";
    }
    // "seated", "waiting" or the error.
    std::string wait(const std::string& ticket, Seat* seat = nullptr) {
        RedisServer::Reply r = server.player({"FCALL", "spyglade_wait", "1", QUEUE, ticket});
        if (!r || r->type != REDIS_REPLY_ARRAY) return describeReply(r.get());
        std::string state(r->element[0]->str, r->element[0]->len);
        if (state == "seated" && seat) *seat = parseToken(std::string(r->element[1]->str, r->element[1]->len));
        return state;
    }
    long long serverMs() {
        RedisServer::Reply t = server.admin({"TIME"});
        return std::stoll(t->element[0]->str) * 1000 + std::stoll(t->element[1]->str) / 1000;
    }
    static std::string qid(const std::string& ticket) { return ticket.substr(0, ticket.find(':')); }
    // As if the ticket had joined `ms` ago.
    void age(const std::string& ticket, long long ms) {
        server.admin({"ZADD", QUEUE, "XX", std::to_string(serverMs() - ms), qid(ticket)});
    }
    void expire(const std::string& ticket) { server.admin({"DEL", "{mm}:a:" + server.mac({"qa", qid(ticket)})}); }
    // Seats `n` players (the first made to have waited past the fill window for n < 4).
    std::vector<Seat> seatRoom(int n) {
        std::vector<std::string> tickets;
        for (int i = 0; i < n; ++i) tickets.push_back(join());
        if (n < 4) age(tickets[0], 20000);
        std::vector<Seat> seats(n);
        for (int i = 0; i < n; ++i) EXPECT_EQ(wait(tickets[i], &seats[i]), "seated") << i;
        return seats;
    }
    RedisServer::Reply post(const Seat& s, const std::string& bytes) {
        return server.player({"FCALL", "spyglade_post", "1", s.stream, s.token, bytes});
    }
    struct Synced {
        std::string last;
        std::vector<std::string> entries;  // "seat/seq/bytes"
        std::vector<int> gone;
        long long refused = -1;
        std::string error;
    };
    Synced sync(const Seat& s, const std::string& last = "0") {
        RedisServer::Reply r = server.player({"FCALL", "spyglade_sync", "1", s.stream, s.token, last});
        Synced out;
        if (!r || r->type != REDIS_REPLY_ARRAY) {
            out.error = describeReply(r.get());
            return out;
        }
        out.last = r->element[0]->str;
        const redisReply* e = r->element[1];
        for (size_t i = 0; i + 2 < e->elements; i += 3)
            out.entries.push_back(std::to_string(e->element[i]->integer) + "/" +
                                  std::to_string(e->element[i + 1]->integer) + "/" +
                                  std::string(e->element[i + 2]->str, e->element[i + 2]->len));
        for (size_t i = 0; i < r->element[2]->elements; ++i)
            out.gone.push_back(static_cast<int>(r->element[2]->element[i]->integer));
        out.refused = r->element[3]->integer;
        return out;
    }

    RedisServer server;
};

}  // namespace

TEST_F(MatchFunctionsTest, FourAreSeatedAtOnceTwoOrThreeOnlyAfterTheFillWindow) {
    struct Case {
        int players;
        long long firstWaitedMs;
        int seated;  // players seated together, 0 none
    };
    const Case cases[] = {{2, 0, 0},    {2, 9000, 0}, {2, 10500, 2}, {3, 0, 0},
                          {3, 12000, 3}, {4, 0, 4},    {5, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.players) + " players, the first waiting " + std::to_string(c.firstWaitedMs));
        server.admin({"FLUSHALL"});
        std::vector<std::string> tickets;
        for (int i = 0; i < c.players; ++i) tickets.push_back(join());
        age(tickets[0], c.firstWaitedMs);
        std::set<std::string> rooms, tokens;
        for (int i = 0; i < c.players; ++i) {
            Seat s;
            const std::string state = wait(tickets[i], &s);
            if (i < c.seated) {
                ASSERT_EQ(state, "seated") << i;
                EXPECT_EQ(s.seat, i + 1);  // in join order
                EXPECT_EQ(s.count, c.seated);
                rooms.insert(s.room);
                tokens.insert(s.token);
            } else {
                EXPECT_EQ(state, "waiting") << i;
            }
        }
        EXPECT_EQ(rooms.size(), c.seated ? 1u : 0u);
        EXPECT_EQ(tokens.size(), static_cast<size_t>(c.seated));
    }
}

TEST_F(MatchFunctionsTest, APlayerWhosePresenceExpiredIsSkippedAndDropped) {
    const std::string a = join(), b = join(), c = join();
    expire(a);
    const std::string d = join();
    for (const std::string& t : {b, c, d}) EXPECT_EQ(wait(t), "waiting");  // three left: the window runs
    const std::string e = join();
    Seat sb, se;
    EXPECT_EQ(wait(b, &sb), "seated");
    EXPECT_EQ(wait(e, &se), "seated");
    EXPECT_EQ(sb.seat, 1);
    EXPECT_EQ(se.seat, 4);
    EXPECT_EQ(se.count, 4);
    EXPECT_EQ(wait(a), "ERR ticket expired");
    EXPECT_EQ(server.admin({"ZCARD", QUEUE})->integer, 0);
}

TEST_F(MatchFunctionsTest, ForgedTicketsAndTokensAreRefused) {
    std::vector<Seat> room = seatRoom(2);
    std::vector<Seat> other = seatRoom(2);
    const std::string ticket = join();
    std::string otherQid = ticket;
    otherQid[0] = otherQid[0] == 'a' ? 'b' : 'a';
    Seat claimed = room[0];
    claimed.token[claimed.token.find(':') + 1] = '2';  // seat 1 claiming seat 2
    Seat crossed = other[0];
    crossed.stream = room[0].stream;  // a valid token posting into another room
    struct Case {
        const char* name;
        std::vector<std::string> call;
        std::string error;
    };
    const Case cases[] = {
        {"a made-up ticket", {"FCALL", "spyglade_wait", "1", QUEUE, "abc:def"}, "ERR bad ticket"},
        {"another id under a real MAC", {"FCALL", "spyglade_wait", "1", QUEUE, otherQid}, "ERR bad ticket"},
        {"a queue call on another key", {"FCALL", "spyglade_join", "1", "{mm}:x"}, "ERR bad queue"},
        {"a seat number changed in the token", {"FCALL", "spyglade_post", "1", claimed.stream, claimed.token, "x"},
         "ERR bad token"},
        {"a token used on another room", {"FCALL", "spyglade_post", "1", crossed.stream, crossed.token, "x"},
         "ERR bad token"},
        {"a sync with a changed token", {"FCALL", "spyglade_sync", "1", claimed.stream, claimed.token, "0"},
         "ERR bad token"},
        {"an empty message", {"FCALL", "spyglade_post", "1", room[0].stream, room[0].token, ""},
         "ERR bad message size"},
        {"a message past 1024 bytes",
         {"FCALL", "spyglade_post", "1", room[0].stream, room[0].token, std::string(1025, 'x')},
         "ERR bad message size"},
    };
    for (const Case& c : cases) {
        RedisServer::Reply r = server.player(c.call);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->type, REDIS_REPLY_ERROR) << c.name;
        EXPECT_EQ(describeReply(r.get()), c.error) << c.name;
    }
    EXPECT_TRUE(sync(room[1]).entries.empty());
}

TEST_F(MatchFunctionsTest, EachEntryCarriesTheSeatOfItsTokenAndForgedEntriesAreRefused) {
    std::vector<Seat> room = seatRoom(3);
    const std::string find("\x64\x00\x05\x00\x00\x00", 6), binary("\x00\xff\x0a", 3);
    ASSERT_EQ(post(room[0], find)->type, REDIS_REPLY_STRING);
    ASSERT_EQ(post(room[2], binary)->type, REDIS_REPLY_STRING);
    Synced b = sync(room[1]);
    EXPECT_EQ(b.entries, (std::vector<std::string>{"1/1/" + find, "3/1/" + binary}));
    EXPECT_EQ(b.refused, 0);
    EXPECT_EQ(sync(room[0]).entries, std::vector<std::string>{"3/1/" + binary});  // not its own

    // Entries written into the stream directly, not through post.
    RedisServer::Reply valid = server.admin({"XRANGE", room[0].stream, "-", "+", "COUNT", "1"});
    const redisReply* f = valid->element[0]->element[1];
    std::vector<std::string> copy = {"XADD", room[0].stream, "*"};
    for (size_t i = 0; i < f->elements; ++i) copy.emplace_back(f->element[i]->str, f->element[i]->len);
    std::vector<std::string> otherSeat = copy;
    otherSeat[4] = "2";  // f: the MAC of seat 1's entry under seat 2
    std::vector<std::string> otherData = copy;
    otherData[8] = "\x66\x00\x01\xff\xff";
    server.admin({"XADD", room[0].stream, "*", "f", "2", "n", "5", "d", "x"});  // no MAC at all
    server.admin(otherSeat);
    server.admin(otherData);
    server.admin({"XADD", room[0].stream, "*", "f", "2", "n", "6", "l", "1", "m", "00"});  // a forged leave
    server.admin(copy);  // a copy of seat 1's real entry
    Synced later = sync(room[1], b.last);
    EXPECT_EQ(later.refused, 4);
    // The copy passes here (its MAC is real); its sequence number repeats, which the client refuses.
    EXPECT_EQ(later.entries, std::vector<std::string>{"1/1/" + find});
    EXPECT_TRUE(later.gone.empty());
}

TEST_F(MatchFunctionsTest, ALeaveEntryOrAVanishedPresenceMarksTheSeatGone) {
    std::vector<Seat> room = seatRoom(3);
    Synced first = sync(room[1]);
    EXPECT_TRUE(first.gone.empty());
    sync(room[0]);
    sync(room[2]);
    EXPECT_TRUE(sync(room[1]).gone.empty());

    RedisServer::Reply left = server.player({"FCALL", "spyglade_leave", "1", room[0].stream, room[0].token});
    EXPECT_EQ(describeReply(left.get()), "OK");
    Synced after = sync(room[1], first.last);
    EXPECT_EQ(after.entries, std::vector<std::string>{"1/1/"});  // the leave, no bytes

    // Seat 3 vanishes: seen once the room is older than one presence lifetime.
    server.admin({"DEL", "{" + room[2].room + "}:a:" + server.mac({"sa", room[2].room, "3"})});
    EXPECT_TRUE(sync(room[1], after.last).gone.empty());
    server.admin({"SET", "{" + room[0].room + "}:t", std::to_string(serverMs() - 3500)});
    EXPECT_EQ(sync(room[1], after.last).gone, (std::vector<int>{1, 3}));
}

TEST_F(MatchFunctionsTest, ASeatThatNeverSyncsIsGoneOnePresenceAfterTheRoomBegan) {
    std::vector<Seat> room = seatRoom(2);
    EXPECT_TRUE(sync(room[0]).gone.empty());
    server.admin({"SET", "{" + room[0].room + "}:t", std::to_string(serverMs() - 3500)});
    EXPECT_EQ(sync(room[0]).gone, std::vector<int>{2});
}

TEST_F(MatchFunctionsTest, ThePlayersUserCanCallTheFunctionsAndNothingElseOfUse) {
    std::vector<Seat> room = seatRoom(2);
    const std::vector<std::vector<std::string>> refused = {
        {"FUNCTION", "LIST", "WITHCODE"}, {"FUNCTION", "DUMP"},       {"KEYS", "*"},
        {"SCAN", "0"},                    {"CONFIG", "GET", "*"},     {"FLUSHALL"},
        {"EVAL", "return 1", "0"},        {"ACL", "LIST"},            {"GET", "elsewhere"},
        {"XREAD", "STREAMS", room[0].stream, "0"},                    {"SHUTDOWN"},
    };
    for (const auto& call : refused) {
        RedisServer::Reply r = server.player(call);
        ASSERT_TRUE(r) << call[0];
        EXPECT_EQ(r->type, REDIS_REPLY_ERROR) << call[0] << " " << describeReply(r.get());
        EXPECT_EQ(describeReply(r.get()).rfind("NOPERM", 0), 0u) << describeReply(r.get());
    }
}
