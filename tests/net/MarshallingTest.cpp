/*
 * Checks how messages become bytes and come back. Values written to an OctetsStream land in its
 * Octets buffer low byte first, encode puts the type id in front of a message's fields, and decode
 * uses that id to find a registered prototype, from which a new message is made and filled. The
 * ConfuseData tests cover a separate run-length coding whose bytes are shifted by a key.
 * Protocol::s_protocolMap is static and outlives a test, so tests that register prototypes run in
 * ProtocolTest, which empties it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "net/ByteHelper.h"
#include "net/Octets.h"
#include "net/OctetsStream.h"
#include "net/Protocol.h"

using namespace Zem;

namespace {

std::vector<unsigned char> bytesOf(const Octets& o) { return std::vector<unsigned char>(o.begin(), o.end()); }

// A message with one int and one string field.
class Probe : public Protocol {
public:
    // With reg true the base constructor enters the object in the map under its type, unless that
    // type is taken. A probe meant to stay there is made with new, because TearDown deletes what
    // the map holds.
    explicit Probe(int type, bool reg = false) : Protocol(type, reg) {}
    void process(int playerId) override { processedBy = playerId; }
    Protocol* clone() const override { return new Probe(type); }
    OctetsStream& marshal(OctetsStream& os) const override { return os << value << text; }
    const OctetsStream& unmarshal(const OctetsStream& os) override { return os >> value >> text; }
    int32_t value = 0;
    std::string text;
    int processedBy = -1;
};

class ProtocolTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The map holds raw pointers, so clearing alone would leak the prototypes. Deleting
        // without clearing would leave the next test a dangling pointer that also blocks a new
        // registration of the same type.
        for (auto& kv : Protocol::s_protocolMap) delete kv.second;
        Protocol::s_protocolMap.clear();
    }
};

}  // namespace

TEST(OctetsStreamTest, ByteLayouts) {
    struct Case {
        const char* name;
        void (*write)(OctetsStream&);
        std::vector<unsigned char> bytes;
    };
    // A string is a four-byte length followed by its characters with no terminator, so "ab" takes
    // 6 bytes and an empty string 4.
    const Case cases[] = {
        {"u8", [](OctetsStream& os) { os << uint8_t(0xab); }, {0xab}},
        {"u16 low byte first", [](OctetsStream& os) { os << uint16_t(0x1234); }, {0x34, 0x12}},
        {"int32 little-endian", [](OctetsStream& os) { os << int32_t(0x01020304); }, {4, 3, 2, 1}},
        {"negative int32", [](OctetsStream& os) { os << int32_t(-2); }, {0xfe, 0xff, 0xff, 0xff}},
        {"string ab", [](OctetsStream& os) { os << std::string("ab"); }, {2, 0, 0, 0, 0x61, 0x62}},
        {"empty string", [](OctetsStream& os) { os << std::string(); }, {0, 0, 0, 0}},
        {"bool", [](OctetsStream& os) { os << true << false; }, {1, 0}},
    };
    for (const Case& c : cases) {
        OctetsStream os;
        c.write(os);
        EXPECT_EQ(bytesOf(os.data()), c.bytes) << c.name;
    }
}

TEST(OctetsStreamTest, ReadsBackWhatWasWritten) {
    OctetsStream os;
    // The stream carries no type tags, so the reads below must follow the same order and widths.
    // The explicit length 7 keeps the zero byte inside the string.
    os << uint8_t(7) << int16_t(-300) << int32_t(-123456789) << uint32_t(0xdeadbeef) << 1.5f
       << std::string("hello\0x", 7);
    uint8_t a;
    int16_t b;
    int32_t c;
    uint32_t d;
    float e;
    std::string f;
    os >> a >> b >> c >> d >> e >> f;
    EXPECT_EQ(a, 7);
    EXPECT_EQ(b, -300);
    EXPECT_EQ(c, -123456789);
    EXPECT_EQ(d, 0xdeadbeefu);
    EXPECT_EQ(e, 1.5f);
    EXPECT_EQ(f, std::string("hello\0x", 7));
    EXPECT_TRUE(os.atEnd());
}

// Every read past the end throws and leaves the position after the last complete read.
TEST(OctetsStreamTest, ReadPastTheEndThrowsAndKeepsPosition) {
    struct Case {
        const char* name;
        std::vector<unsigned char> data;
        void (*read)(const OctetsStream&);
    };
    // In the cut body case the length word reads whole, promises 5 characters and finds 2. The
    // length 0xffffffff would be -1 as a signed int, so a signed bounds check could let it
    // through.
    const Case cases[] = {
        {"u8 of nothing", {}, [](const OctetsStream& os) { os.pop8(); }},
        {"u16 of one byte", {1}, [](const OctetsStream& os) { os.pop16(); }},
        {"int32 of three bytes", {1, 2, 3}, [](const OctetsStream& os) { os.pop32(); }},
        {"string length word cut", {5, 0, 0}, [](const OctetsStream& os) { os.popString(); }},
        {"string body cut", {5, 0, 0, 0, 'a', 'b'}, [](const OctetsStream& os) { os.popString(); }},
        {"string length above 2^31", {0xff, 0xff, 0xff, 0xff, 'a'}, [](const OctetsStream& os) { os.popString(); }},
    };
    for (const Case& c : cases) {
        OctetsStream os;
        os << uint8_t(9);
        os.pushBytes(c.data.data(), c.data.size());
        EXPECT_EQ(os.pop8(), 9) << c.name;
        EXPECT_THROW(c.read(os), Protocol::Exception) << c.name;
        // The leading 9 puts the position at 1 before the failing read. A string read that fails
        // in its body must also give back the length word, or the position would be 5.
        EXPECT_EQ(os.position(), 1) << c.name;
    }
}

TEST(OctetsTest, CopyOnWriteLeavesTheCopyUnchanged) {
    OctetsStream a;
    a << int32_t(1);
    Octets copy = a.data();
    EXPECT_TRUE(copy.sharesWith(a.data()));
    EXPECT_EQ(copy.refCount(), 2);

    a << int32_t(2);  // grows into a new block
    EXPECT_EQ(bytesOf(copy), (std::vector<unsigned char>{1, 0, 0, 0}));
    EXPECT_EQ(a.size(), 8u);
    EXPECT_EQ(copy.refCount(), 1);

    // A shared block with spare room: the writer still gets a private clone.
    Octets big;
    // Three bytes fit easily in 64, so growth cannot be what separates the two here; only the
    // check for a shared block can.
    big.reserve(64);
    big.append("xy", 2);
    Octets shared = big;
    big.append("z", 1);
    EXPECT_EQ(std::string(shared.begin(), shared.end()), "xy");
    EXPECT_EQ(std::string(big.begin(), big.end()), "xyz");
    EXPECT_FALSE(big.sharesWith(shared));
    EXPECT_EQ(big.capacity(), 64u);
}

TEST(OctetsTest, CapacityDoublesFromOne) {
    Octets o;
    EXPECT_EQ(o.capacity(), 0u);
    std::vector<size_t> seen;
    for (int i = 0; i < 9; ++i) {
        o.append("a", 1);
        // Notes a capacity only when it changes: the sizes 1, 2, 3, 5 and 9 are the ones that
        // outgrow the block, giving 1, 2, 4, 8 and 16.
        if (seen.empty() || seen.back() != o.capacity()) seen.push_back(o.capacity());
    }
    EXPECT_EQ(seen, (std::vector<size_t>{1, 2, 4, 8, 16}));
    Octets p;
    p.append("12345", 5);
    EXPECT_EQ(p.capacity(), 8u);
}

TEST(OctetsTest, EmptyOctetsShareOneBlockAndSurviveRelease) {
    int before;
    {
        Octets a;
        // Counts a plus whatever else holds the empty block, so no fixed number is assumed. Once a
        // and b are gone c stands in a's place, and a missed or doubled release would change the
        // count.
        before = a.refCount();
        Octets b;
        EXPECT_TRUE(a.sharesWith(b));
        EXPECT_EQ(b.refCount(), before + 1);
    }
    Octets c;
    EXPECT_EQ(c.refCount(), before);
    EXPECT_TRUE(c.empty());
}

TEST(ConfuseDataTest, RunsAndLengths) {
    struct Case {
        const char* name;
        std::vector<unsigned char> input;
        std::vector<int> counts;  // the run lengths written, in order
    };
    std::vector<unsigned char> mixed = {1, 1, 2, 3, 3, 3};
    // A run stops at 200 bytes, so 300 equal bytes give 200 and 100. Exactly 200 gives one run,
    // with no empty run after it.
    const Case cases[] = {
        {"empty", {}, {}},
        {"one byte", {42}, {1}},
        {"mixed runs", mixed, {2, 1, 3}},
        {"300 equal", std::vector<unsigned char>(300, 7), {200, 100}},
        {"450 equal", std::vector<unsigned char>(450, 0), {200, 200, 50}},
        {"200 equal", std::vector<unsigned char>(200, 9), {200}},
    };
    for (const Case& c : cases) {
        int len = static_cast<int>(c.input.size());
        int runs = ByteHelper::countRuns(c.input.data(), len);
        EXPECT_EQ(runs, static_cast<int>(c.counts.size())) << c.name;
        // One key byte, then a value and a count for each run: the mixed input has 3 runs and
        // needs 7 bytes.
        std::vector<unsigned char> out(1 + 2 * runs);
        int outLen = -1;
        ByteHelper::confuseData(c.input.data(), len, out.data(), outLen);
        ASSERT_EQ(outLen, 1 + 2 * runs) << c.name;
        // Every later byte is stored with the key added modulo 256. With key 250 a count of 10 is
        // stored as 4, and the cast below turns 4 - 250 = -246 back into 10.
        unsigned char key = out[0];
        for (size_t i = 0; i < c.counts.size(); ++i)
            EXPECT_EQ(static_cast<unsigned char>(out[2 + 2 * i] - key), c.counts[i]) << c.name << " run " << i;
        Octets back = ByteHelper::restoreData(out.data(), static_cast<size_t>(outLen));
        EXPECT_EQ(bytesOf(back), c.input) << c.name;
        const std::vector<unsigned char> whole = ByteHelper::confuse(c.input.data(), len);
        ASSERT_EQ(whole.size(), size_t(1 + 2 * runs)) << c.name;
        EXPECT_EQ(bytesOf(ByteHelper::restoreData(whole.data(), whole.size())), c.input) << c.name;
    }
}

TEST(ConfuseDataTest, KeyComesFromTheGeneratorAndShiftsEveryByte) {
    // Seeding twice with the same number replays the sequence, so confuseData's first lrand48 draw
    // equals expectedKey. An extra draw before the key would break the test.
    srand48(12345);
    long expectedKey = lrand48() & 0xff;
    srand48(12345);
    unsigned char in[3] = {0x10, 0x10, 0xf0};
    unsigned char out[5];
    int outLen = 0;
    ByteHelper::confuseData(in, 3, out, outLen);
    ASSERT_EQ(outLen, 5);
    unsigned char k = static_cast<unsigned char>(expectedKey);
    EXPECT_EQ(out[0], k);
    EXPECT_EQ(out[1], static_cast<unsigned char>(0x10 + k));
    EXPECT_EQ(out[2], static_cast<unsigned char>(2 + k));
    EXPECT_EQ(out[3], static_cast<unsigned char>(0xf0 + k));
    EXPECT_EQ(out[4], static_cast<unsigned char>(1 + k));
}

TEST(ConfuseDataTest, RestoreSkipsZeroCountsAndATrailingByte) {
    // Subtracting 0x80 turns 0x85, 0x83 into value 5, count 3. The pair 0x99, 0x80 has count 0 and
    // adds nothing, but both its bytes must be stepped over to keep later pairs aligned.
    const unsigned char key = 0x80;
    // (5 x 3), a pair whose count byte equals the key, (6 x 1), then a lone byte.
    const unsigned char data[] = {key, 0x85, 0x83, 0x99, key, 0x86, 0x81, 0x42};
    Octets back = ByteHelper::restoreData(data, sizeof data);
    EXPECT_EQ(bytesOf(back), (std::vector<unsigned char>{5, 5, 5, 6}));
    const unsigned char onlyZero[] = {7, 1, 7};
    EXPECT_TRUE(ByteHelper::restoreData(onlyZero, sizeof onlyZero).empty());
    EXPECT_TRUE(ByteHelper::restoreData(data, 0).empty());
}

TEST_F(ProtocolTest, EncodeStartsWithTheTypeIdAndDecodeRoundTrips) {
    new Probe(101, true);
    Probe msg(101);
    msg.value = -5;
    msg.text = "hi";
    OctetsStream os;
    msg.encode(os);
    std::vector<unsigned char> bytes = bytesOf(os.data());
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0x65);
    EXPECT_EQ(bytes[1], 0x00);

    std::unique_ptr<Protocol> back(Protocol::decode(os));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->type, 101);
    Probe* probe = dynamic_cast<Probe*>(back.get());
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->value, -5);
    EXPECT_EQ(probe->text, "hi");
}

TEST_F(ProtocolTest, RegistryKeepsTheFirstPrototype) {
    Probe* first = new Probe(7, true);
    // Lives on the stack, so if it took the first prototype's place TearDown would delete an
    // object that was not made with new.
    Probe second(7, true);
    ASSERT_EQ(Protocol::s_protocolMap.size(), 1u);
    EXPECT_EQ(Protocol::s_protocolMap[7], first);
    std::unique_ptr<Protocol> made(Protocol::create(7));
    ASSERT_TRUE(made);
    EXPECT_NE(made.get(), first);
    EXPECT_EQ(made->type, 7);
    EXPECT_EQ(Protocol::create(8), nullptr);
}

TEST_F(ProtocolTest, FailedDecodesThrow) {
    new Probe(100, true);
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    // The unregistered case has bytes enough for both fields, so only the lookup of 0x0042 can
    // fail. The last one declares 3 characters and supplies 1.
    const Case cases[] = {
        {"no bytes", {}},
        {"half a type id", {100}},
        {"unregistered type id", {0x42, 0x00, 1, 0, 0, 0, 0, 0, 0, 0}},
        {"fields cut short", {100, 0, 1, 0, 0, 0, 3, 0, 0, 0, 'a'}},
    };
    for (const Case& c : cases) {
        OctetsStream os(c.bytes.data(), c.bytes.size());
        EXPECT_THROW(delete Protocol::decode(os), Protocol::Exception) << c.name;
    }
}
