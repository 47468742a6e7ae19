/*
 * Drives MultiPlayerMatchKit from both sides: match requests and outgoing messages show up as
 * calls recorded by a fake host, and received bytes as calls recorded by a fake versus world.
 * While an online world is set a received message applies at once; without one it waits until
 * runTempProtocol applies the list. A match start counts only after a request. The kit and the
 * prototype map are global, so the fixture builds and destroys them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/MultiPlayerMatchKit.h"
#include "net/Protocol.h"
#include "net/VersusMessages.h"
#include "tests/support/FakeVersusWorld.h"
#include "tests/support/TestSupport.h"

using namespace Zem;
using Bytes = std::vector<unsigned char>;

namespace {

struct DelegateLog {
    std::vector<std::string> events;
    bool deleted = false;
};

class RecordingDelegate : public IMultiPlayerMatchDelegate {
public:
    explicit RecordingDelegate(DelegateLog& log) : m_log(log) {}
    ~RecordingDelegate() override { m_log.deleted = true; }
    void onStartMatch() override { m_log.events.push_back("start"); }
    void onPlayerDisconnectMatch(int id) override { m_log.events.push_back("left " + std::to_string(id)); }

private:
    DelegateLog& m_log;
};

// A message that notes its deletion.
class Tracked : public Protocol {
public:
    // Passes false for registration, so this object stays out of the prototype map and its null
    // clone is not used. Whoever sends it must delete it, which the flag reports.
    explicit Tracked(bool& deleted) : Protocol(100, false), m_deleted(deleted) {}
    ~Tracked() override { m_deleted = true; }
    void process(int) override {}
    Protocol* clone() const override { return nullptr; }
    OctetsStream& marshal(OctetsStream& os) const override { return os << int32_t(5); }
    const OctetsStream& unmarshal(const OctetsStream& os) override { return os; }

private:
    bool& m_deleted;
};

// Type id 100 in two bytes, then the int 3 in four, low byte first.
const Bytes kFind3 = {0x64, 0x00, 0x03, 0x00, 0x00, 0x00};
const Bytes kInfo = {0x63, 0x00, 0x01, 0x00, 0x00, 0x00, 'Z', 0x04, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00};

class MatchKitTest : public ZemTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        Protocols::initProtocols();
        kit = MultiPlayerMatchKit::init(2, 4, KIT_PELO, new RecordingDelegate(delegate));
    }
    void TearDown() override {
        // The kit goes first, while the prototypes and services still exist. One test destroys the
        // kit itself, so destroy must accept being called with none left.
        MultiPlayerMatchKit::destroy();
        for (auto& kv : Protocol::s_protocolMap) delete kv.second;
        Protocol::s_protocolMap.clear();
        ServicesFixture::TearDown();
    }
    void receive(const Bytes& b, int sender) { kit->receiveData(b.data(), b.size(), sender); }

    DelegateLog delegate;
    MultiPlayerMatchKit* kit = nullptr;
};

}  // namespace

TEST_F(MatchKitTest, InitTwiceKeepsTheFirstKitAndItsDelegate) {
    DelegateLog second;
    // init takes over the delegate it is given even when a kit exists: it deletes the spare one
    // and returns the first kit.
    EXPECT_EQ(MultiPlayerMatchKit::init(3, 3, KIT_PELO, new RecordingDelegate(second)), kit);
    EXPECT_TRUE(second.deleted);
    kit->hostMatch();
    kit->onStartMatch();
    EXPECT_EQ(delegate.events, std::vector<std::string>{"start"});
    MultiPlayerMatchKit::destroy();
    EXPECT_TRUE(delegate.deleted);  // owned by the implementation
}

TEST_F(MatchKitTest, EachRequestReachesItsHostMethod) {
    struct Case {
        void (*call)(MultiPlayerMatchKit&);
        const char* method;
    };
    // For a KIT_PELO kit, hosting and instant matching end in the same host call.
    const Case cases[] = {{[](MultiPlayerMatchKit& k) { k.hostMatch(); }, "initPelo"},
                          {[](MultiPlayerMatchKit& k) { k.instantMatch(); }, "initPelo"},
                          {[](MultiPlayerMatchKit& k) { k.cancelMath(); }, "cancelPelo"},
                          {[](MultiPlayerMatchKit& k) { k.disconnect(); }, "leavePelo"}};
    for (const Case& c : cases) {
        host.calls.clear();
        c.call(*kit);
        ASSERT_EQ(host.calls.size(), 1u) << c.method;
        EXPECT_EQ(host.calls[0].cls, HOST_GAME_LOGIC);
        EXPECT_EQ(host.calls[0].method, c.method);
        EXPECT_EQ(host.calls[0].sig, "()V");
    }
    EXPECT_TRUE(log.contains("jni host match call"));
}

TEST_F(MatchKitTest, SendingEncodesTheMessageForTheHostAndDeletesIt) {
    // The kit takes ownership of the message. Its 5 bytes are the id 102 in two bytes, 1 in one
    // byte and 36 in two, low byte first.
    kit->sendProtocolToAllPlayer(new Protocols::ThrowDirts(1, 36u));
    ASSERT_TRUE(host.last("sendProtocol"));
    EXPECT_EQ(host.last("sendProtocol")->sig, "([B)V");
    EXPECT_EQ(host.last("sendProtocol")->args, (HostArgs{HostValue::ofBytes({0x66, 0x00, 0x01, 0x24, 0x00})}));
    EXPECT_TRUE(log.contains("=====send msg size is: ====\n5"));

    // No host at all: the message still goes.
    services().host = nullptr;
    bool deleted = false;
    kit->sendProtocolToAllPlayer(new Tracked(deleted));
    EXPECT_TRUE(deleted);
    deleted = false;
    kit->sendProtocolToPlayer(new Tracked(deleted), 2);
    EXPECT_TRUE(deleted);
}

TEST_F(MatchKitTest, MessagesBeforeThePlayfieldWaitAndApplyInArrivalOrderWithTheirSenders) {
    kit->hostMatch();
    kit->onStartMatch();
    // These must arrive after onStartMatch, which empties the list. The two finds carry equal
    // bytes and differ only in sender, so the expected order 2 then 1 shows that each message kept
    // its own.
    receive(kInfo, 2);
    receive(kFind3, 2);
    receive(kFind3, 1);
    EXPECT_EQ(kit->pendingCount(), 3u);
    ZemTest::FakeVersusWorld world({1});
    EXPECT_TRUE(world.calls.empty());
    kit->runTempProtocol();
    EXPECT_EQ(world.calls, (std::vector<std::string>{"add 2 'Z' 4 2", "find 2 3", "find 1 3"}));
    EXPECT_EQ(kit->pendingCount(), 0u);
    EXPECT_TRUE(log.contains("runTempProtocol"));

    // With the playfield up a message applies at once.
    receive(kFind3, 1);
    EXPECT_EQ(world.calls.back(), "find 1 3");
    EXPECT_EQ(kit->pendingCount(), 0u);
    EXPECT_TRUE(log.contains("protocol type is 100"));
}

TEST_F(MatchKitTest, BytesThatAreNotExactlyOneMessageAreDropped) {
    const Bytes cases[] = {
        {0x64},                                      // no whole type id
        {0x64, 0x00, 0x03},                          // short field
        {0x70, 0x00, 0x00, 0x00},                    // no such message
        {0x64, 0x00, 0x03, 0x00, 0x00, 0x00, 0x99},  // a byte left over
        {0x62, 0x00, 0x62, 0x00},                    // two messages in one array
    };
    ZemTest::FakeVersusWorld world({1});
    world.mode = 2;
    for (const Bytes& b : cases) receive(b, 1);
    kit->receiveData(nullptr, 6, 1);
    kit->receiveData(kFind3.data(), 0, 1);
    EXPECT_TRUE(world.calls.empty());
    // Repeats the arrays with no world set: a bad one must be dropped on arrival, not stored to
    // fail later in runTempProtocol.
    Protocols::setOnlineWorld(nullptr);
    for (const Bytes& b : cases) receive(b, 1);
    EXPECT_EQ(kit->pendingCount(), 0u);
}

TEST_F(MatchKitTest, ThePendingListIsClearedWhenAMatchBeginsOrEndsAndIsCapped) {
    struct Case {
        const char* name;
        void (*action)(MultiPlayerMatchKit&);
    };
    const Case cases[] = {
        {"host match", [](MultiPlayerMatchKit& k) { k.hostMatch(); }},
        {"instant match", [](MultiPlayerMatchKit& k) { k.instantMatch(); }},
        {"match start", [](MultiPlayerMatchKit& k) { k.hostMatch(); k.onStartMatch(); }},
        {"cancel", [](MultiPlayerMatchKit& k) { k.cancelMath(); }},
        {"disconnect", [](MultiPlayerMatchKit& k) { k.disconnect(); }},
    };
    for (const Case& c : cases) {
        // No world is set, so both messages wait. The cases share one kit, and each must leave the
        // list empty for the next one's count of 2 to hold.
        receive(kFind3, 1);
        receive(kFind3, 1);
        ASSERT_EQ(kit->pendingCount(), 2u) << c.name;
        c.action(*kit);
        EXPECT_EQ(kit->pendingCount(), 0u) << c.name;
    }
    // A late message of the old match does not reach the next one's playfield.
    kit->hostMatch();
    // Arrives after hostMatch has emptied the list, so only the clearing in onStartMatch can
    // remove it before runTempProtocol.
    receive(kFind3, 1);
    kit->onStartMatch();
    ZemTest::FakeVersusWorld world({1});
    kit->runTempProtocol();
    EXPECT_TRUE(world.calls.empty());
    // With the world unset messages queue again; otherwise the flood below would apply at once and
    // not reach the limit.
    Protocols::setOnlineWorld(nullptr);

    for (size_t i = 0; i < MultiPlayerMatchKit::MAX_PENDING + 10; ++i) receive(kFind3, 1);
    EXPECT_EQ(kit->pendingCount(), MultiPlayerMatchKit::MAX_PENDING);
}

TEST_F(MatchKitTest, AMatchStartIsTakenOnlyWhileThePlayerWaitsForOne) {
    kit->onStartMatch();
    EXPECT_TRUE(delegate.events.empty());  // nobody asked for a match

    kit->hostMatch();
    kit->cancelMath();
    kit->onStartMatch();
    EXPECT_TRUE(delegate.events.empty());  // the player cancelled

    kit->hostMatch();
    {
        // A start during play is ignored without using up the request, so the same request still
        // serves the start after this scope ends.
        ZemTest::FakeVersusWorld live({1});
        kit->onStartMatch();
        EXPECT_TRUE(delegate.events.empty());  // a match is being played
    }
    kit->onStartMatch();
    EXPECT_EQ(delegate.events, std::vector<std::string>{"start"});
    EXPECT_TRUE(log.contains("=======delegate onStartMatch====="));
    kit->onStartMatch();  // a repeated start does not rebuild the match
    EXPECT_EQ(delegate.events.size(), 1u);
    // Taking the start cleared the request, so the repeated start above had nothing to answer.
    EXPECT_FALSE(kit->matchRequested());
}

TEST_F(MatchKitTest, APeerLeavingReachesTheDelegate) {
    // Needs no earlier request or running match: the id goes on to the delegate unchanged.
    kit->onPlayerDisconnect(2);
    EXPECT_EQ(delegate.events, std::vector<std::string>{"left 2"});
}
