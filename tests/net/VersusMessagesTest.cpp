/*
 * Checks the messages that players in a match send each other: the bytes each one turns into, the
 * bytes that are refused, and what a received one does to the match. The encode and decode helpers
 * carry a message through an OctetsStream, and process(sender) then acts on the current online
 * world. That world is a FakeVersusWorld, which becomes current when constructed and records each
 * call made on it as text. The message types sit in a static map, so the fixture registers them
 * before a test and empties the map after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/OctetsStream.h"
#include "net/Protocol.h"
#include "net/VersusMessages.h"
#include "tests/support/FakeVersusWorld.h"

using namespace Zem;
using namespace Zem::Protocols;
using Bytes = std::vector<unsigned char>;

namespace {

Bytes encode(const Protocol& p) {
    OctetsStream os;
    p.encode(os);
    return Bytes(os.data().begin(), os.data().end());
}

// The caller owns the returned message, as Protocol::decode hands out a raw pointer. The atEnd
// check makes a decoder that reads too few bytes fail here, even if the fields it did read are
// right.
std::unique_ptr<Protocol> decode(const Bytes& bytes) {
    OctetsStream os(bytes.data(), bytes.size());
    std::unique_ptr<Protocol> p(Protocol::decode(os));
    EXPECT_TRUE(os.atEnd());
    return p;
}

class VersusMessagesTest : public ::testing::Test {
protected:
    void SetUp() override { initProtocols(); }
    void TearDown() override {
        // The map holds owning raw pointers, so the entries are deleted before the map is cleared.
        // Clearing matters as much as deleting: initProtocols keeps entries that are already
        // there, so a deleted pointer left in the map would be used by the next test.
        for (auto& kv : Protocol::s_protocolMap) delete kv.second;
        Protocol::s_protocolMap.clear();
    }
};

}  // namespace

// A message starts with its type in two bytes, low byte first, so 0x62 0x00 is type 98. Integers
// take four bytes in the same order, flags one, strengths two, and a string is a four-byte length
// followed by its bytes. Strength 300 is 0x012c and goes out as 2c 01; -2 goes out as fe ff ff ff.
TEST_F(VersusMessagesTest, WireLayoutsByteByByte) {
    struct Case {
        const char* name;
        std::shared_ptr<Protocol> message;
        Bytes bytes;
    };
    const Case cases[] = {
        {"restart", std::make_shared<RestartGame>(), {0x62, 0x00}},
        {"player info",
         std::make_shared<PlayerInfo>("ab", 3, 12),
         {0x63, 0x00, 0x02, 0x00, 0x00, 0x00, 'a', 'b', 0x03, 0x00, 0x00, 0x00, 0x0c, 0x00, 0x00, 0x00}},
        {"find with 7 objectives left", std::make_shared<FindObj>(7), {0x64, 0x00, 0x07, 0x00, 0x00, 0x00}},
        {"find, negative left", std::make_shared<FindObj>(-2), {0x64, 0x00, 0xfe, 0xff, 0xff, 0xff}},
        {"win at rank 0", std::make_shared<FinishGame>(true, 0), {0x65, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {"loss at rank 2", std::make_shared<FinishGame>(false, 2), {0x65, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}},
        {"bomb of strength 30", std::make_shared<ThrowDirts>(1, 30u), {0x66, 0x00, 0x01, 0x1e, 0x00}},
        {"dirt of strength 300", std::make_shared<ThrowDirts>(0, 300u), {0x66, 0x00, 0x00, 0x2c, 0x01}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(encode(*c.message), c.bytes);
        // Decoding gives the same class with the same fields back.
        std::unique_ptr<Protocol> back = decode(c.bytes);
        // Stops the test here on a null result, as the lines below dereference it.
        ASSERT_TRUE(back);
        EXPECT_EQ(back->type, c.message->type);
        // typeid of the dereferenced pointers compares the real classes. Equal type numbers alone
        // would not show that the right class was made.
        EXPECT_EQ(typeid(*back), typeid(*c.message));
        // Encoding the decoded message again compares all its fields at once, without needing an
        // equality operator on each class.
        EXPECT_EQ(encode(*back), c.bytes);
    }
}

// Covers input that ends inside the type, inside a field or before one, and types just past the
// last known one (0x67 is 103) or far off (00 01 is 256). The name case claims 0x7fffffff bytes
// while one remains, so the length has to be checked against the data left.
TEST_F(VersusMessagesTest, ShortOrUnknownBytesDoNotDecode) {
    const Bytes cases[] = {
        {},
        {0x64},
        {0x64, 0x00, 0x07, 0x00, 0x00},                    // left cut short
        {0x63, 0x00, 0xff, 0xff, 0xff, 0x7f, 'a'},         // name longer than the data
        {0x65, 0x00, 0x01},                                // rank missing
        {0x66, 0x00, 0x01, 0x1e},                          // strength cut short
        {0x67, 0x00},                                      // no such type
        {0x00, 0x01, 0x00},
    };
    for (const Bytes& b : cases) {
        OctetsStream os(b.data(), b.size());
        // The delete runs only if decoding unexpectedly succeeds; it keeps a failing case from
        // leaking the message.
        EXPECT_THROW(delete Protocol::decode(os), Protocol::Exception) << b.size() << " bytes";
    }
}

TEST_F(VersusMessagesTest, InitProtocolsRegistersEachTypeOnce) {
    // Remembered across the second initProtocols call: the same pointer afterwards shows that the
    // entry was kept, not replaced.
    const Protocol* first = Protocol::s_protocolMap.at(FIND_OBJ);
    initProtocols();
    EXPECT_EQ(Protocol::s_protocolMap.size(), 5u);
    EXPECT_EQ(Protocol::s_protocolMap.at(FIND_OBJ), first);
    for (int t = 98; t <= 102; ++t) EXPECT_EQ(Protocol::s_protocolMap.count(static_cast<uint16_t>(t)), 1u) << t;
}

TEST_F(VersusMessagesTest, ReceivedMessagesAreCheckedBeforeTheyReachThePlayfield) {
    // One received message and the world it arrives in. The defaults describe a running match
    // against the single peer 1, with the local player as id 0. Fields are filled by position, so
    // a row that sets attackers must also spell out peers, mode and qq.
    struct Case {
        const char* name;
        Bytes bytes;
        int sender;
        std::vector<std::string> expected;
        std::vector<int> peers = {1};
        // In these rows 1 is a match being played, while 2 and 4 are ends of a match: attacks and
        // results are then ignored and a rematch is accepted.
        int mode = 1;
        bool qq = false;
        // Ids whose attack is still on screen. A further attack from the same id is dropped, while
        // one from another peer still lands.
        std::vector<int> attackers = {};
    };
    const Bytes find4 = {0x64, 0x00, 0x04, 0x00, 0x00, 0x00};
    const Bytes won = {0x65, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};
    const Bytes lost = {0x65, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00};
    const Bytes bomb30 = {0x66, 0x00, 0x01, 0x1e, 0x00};
    const Bytes info = {0x63, 0x00, 0x03, 0x00, 0x00, 0x00, 'B', 'o', 'b', 0x05, 0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x00};
    const Bytes restart = {0x62, 0x00};
    // An empty expected list means the message must have no effect at all. Strength is the
    // exception to refusing bad values: 0xffff is lowered to 72 and the throw still happens. A
    // lost message leads to a local win only when no peer is left, which is why the same bytes
    // give three calls with one peer and one call with two.
    const Case cases[] = {
        {"a peer's find", find4, 1, {"find 1 4"}},
        {"a find claimed by the local id", find4, 0, {}},
        {"a find from a negative id", find4, -3, {}},
        {"a find from a player not in the match", find4, 2, {}},
        {"a peer that wins makes the local world fail", won, 1, {"finish 1 0", "fail"}},
        {"a win from the local id", won, 0, {}},
        {"a win from a stranger ends nothing", won, 3, {}},
        {"a win after the end", won, 1, {}, {1}, 2},
        {"the only peer runs out of time", lost, 1, {"lose 1", "finish 0 0", "win"}},
        {"one of two peers runs out of time", lost, 1, {"lose 1"}, {1, 2}},
        {"a loss from the local id", lost, 0, {}, {1}},
        {"won is neither 0 nor 1", {0x65, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00}, 1, {}},
        {"a bomb", bomb30, 1, {"throw 1 1 30"}},
        {"dirt at the strongest honest throw", {0x66, 0x00, 0x00, 0x48, 0x00}, 1, {"throw 1 0 72"}},
        {"an impossible strength is held at the strongest", {0x66, 0x00, 0x00, 0xff, 0xff}, 1, {"throw 1 0 72"}},
        {"an unknown dirt type", {0x66, 0x00, 0x02, 0x1e, 0x00}, 1, {}},
        {"a second attack while the first is on screen", bomb30, 1, {}, {1}, 1, false, {1}},
        {"another peer's attack while one is on screen", bomb30, 2, {"throw 2 1 30"}, {1, 2}, 1, false, {1}},
        {"a bomb after the end", bomb30, 1, {}, {1}, 4},
        {"a bomb from a stranger", bomb30, 2, {}},
        {"a new player announces itself", info, 2, {"add 2 'Bob' 5 9"}},
        {"player info in the QQ variant", info, 1, {}, {1}, 1, true},
        {"player info claiming the local id", info, 0, {}},
        {"a rematch after the end", restart, 1, {"restart"}, {1}, 2},
        {"a rematch after a loss", restart, 1, {"restart"}, {1}, 4},
        {"a rematch while playing", restart, 1, {}, {1}, 1},
        {"a rematch from a stranger", restart, 2, {}, {1}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world has to exist before process runs, because the message finds it through
        // onlineWorld() and is not given it as an argument.
        ZemTest::FakeVersusWorld world(c.peers);
        world.mode = c.mode;
        world.qq = c.qq;
        world.attackers.insert(c.attackers.begin(), c.attackers.end());
        decode(c.bytes)->process(c.sender);
        EXPECT_EQ(world.calls, c.expected);
    }
}

// The peers drop out in the order 2, 1, 3, so the win has to depend on how many are left and not
// on their ids. The later win claim by peer 1 must leave the list at its five entries.
TEST_F(VersusMessagesTest, TheLocalWorldWinsOnceEveryPeerHasRunOutOfTime) {
    ZemTest::FakeVersusWorld world({1, 2, 3});
    FinishGame lost(false, 0);
    lost.process(2);
    lost.process(1);
    EXPECT_EQ(world.calls, (std::vector<std::string>{"lose 2", "lose 1"}));
    lost.process(3);
    EXPECT_EQ(world.calls, (std::vector<std::string>{"lose 2", "lose 1", "lose 3", "finish 0 0", "win"}));
    FinishGame(true, 0).process(1);  // the game is over
    EXPECT_EQ(world.calls.size(), 5u);
}

TEST_F(VersusMessagesTest, WithoutAnOnlineWorldMessagesChangeNothing) {
    // Makes sure that no world from an earlier test is still installed; otherwise the messages
    // below would reach it.
    ASSERT_EQ(onlineWorld(), nullptr);
    for (const Bytes& b : {Bytes{0x62, 0x00}, Bytes{0x64, 0x00, 1, 0, 0, 0}, Bytes{0x65, 0x00, 0, 0, 0, 0, 0},
                           Bytes{0x66, 0x00, 1, 30, 0}, Bytes{0x63, 0x00, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}})
        decode(b)->process(1);
    // A world created afterwards must have an empty list, which shows that messages processed
    // without a world are dropped and not kept for later.
    ZemTest::FakeVersusWorld world;
    EXPECT_EQ(onlineWorld(), &world);
    EXPECT_TRUE(world.calls.empty());
}

// Names are cut to at most 32 bytes without splitting a character: eleven three-byte characters
// are 33 bytes, so ten of them, 30 bytes, remain. Each byte that is not part of valid UTF-8
// becomes one question mark. Icons 1 to 22 are kept, and the others tried here (0, 23 and -1)
// become 2.
TEST_F(VersusMessagesTest, PeerNamesAndIconsAreHeldToWhatTheGameShows) {
    struct Case {
        const char* name;
        std::string text;
        int icon;
        std::string shownName;
        int shownIcon;
    };
    const std::string han = "\xe4\xb8\xad";  // one character, three bytes
    std::string elevenHan;
    for (int i = 0; i < 11; ++i) elevenHan += han;
    const Case cases[] = {
        {"plain", "Max", 7, "Max", 7},
        {"40 ASCII bytes", std::string(40, 'x'), 22, std::string(32, 'x'), 22},
        {"33 bytes of Chinese: no character is split", elevenHan, 1, elevenHan.substr(0, 30), 1},
        {"a 4-byte character", "a\xf0\x9f\x90\xb1", 3, "a\xf0\x9f\x90\xb1", 3},
        {"malformed bytes", "a\xff" "b\x80", 0, "a?b?", 2},
        {"an overlong form and a surrogate", "\xc0\x80\xed\xa0\x80", 23, "?????", 2},
        {"a sequence cut off at the end", "ok\xe4\xb8", -1, "ok??", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ZemTest::FakeVersusWorld world;
        PlayerInfo(c.text, c.icon, 4).process(2);
        ASSERT_EQ(world.calls.size(), 1u);
        EXPECT_EQ(world.calls[0], "add 2 '" + c.shownName + "' " + std::to_string(c.shownIcon) + " 4");
    }
}
