// The versus panels: the online result frame with its player rows (coins paid once and
// saved, rows by id and rank, the buttons, the QQ variant).
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/SceneManager.h"
#include "engine/ui/UIButton.h"
#include "game/states/StateManager.h"
#include "game/ui/MultiPlayerEndFrame.h"
#include "game/world/MultiPlayWorld.h"
#include "net/MultiPlayerMatchKit.h"
#include "net/OctetsStream.h"
#include "net/Protocol.h"
#include "net/VersusMessages.h"
#include "tests/game/ui/DialogTestSupport.h"

using namespace Zem;
using ZemTest::closeTo;

namespace {

// Builds the online result frame over a real scene, window and match kit, with a coin balance of
// 100 and a record that may be saved. Tests create the frame with make(), feed it players through
// refreshPlayer() and check labels, host calls and the save file.
class OnlineResultTest : public ZemTest::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // The factory notes the screens the buttons ask for in requests, as number pairs: {2, 1}
        // after a rematch, {1, 0} after leaving.
        StateManager::create(new ZemTest::RecordingFactory(&requests));
        Protocols::initProtocols();
        MultiPlayerMatchKit::init(2, 4, KIT_PELO, new IMultiPlayerMatchDelegate);
        scene = std::make_unique<SceneManager>("MainScene", Vector2(0, 0), phoneSize, Vector2(0, 40));
        // The window looks through the scene's camera by pointer, so the scene must be made first
        // and outlive it.
        window = std::make_unique<UIWindow>(&scene->getCamera());
        PlayerRecord& r = record();
        r.m_isNew = 0;  // a new record is never saved
        r.m_coin = 100;
    }
    void TearDown() override {
        // The frame was given raw pointers to the scene and the window, so it goes first, then the
        // window, then the scene whose camera the window uses.
        frame.reset();
        window.reset();
        scene.reset();
        MultiPlayerMatchKit::destroy();
        // The map holds plain pointers, so its protocols are deleted by hand. Clearing it
        // afterwards keeps dangling entries from the next SetUp().
        for (auto& kv : Protocol::s_protocolMap) delete kv.second;
        Protocol::s_protocolMap.clear();
        StateManager::destroy();
        DialogFixture::TearDown();
    }
    // Building the frame already pays the coins, so every call changes the record. A frame still
    // held is destroyed only after the new one is built; reset it first where the two must not
    // overlap.
    MultiPlayerEndFrame& make(bool won) {
        frame = std::make_unique<MultiPlayerEndFrame>(scene.get(), window.get(), won);
        return *frame;
    }
    static MultiPlayerInfo player(int id, int rank, int state, std::string name = "P") {
        MultiPlayerInfo p;
        p.id = id;
        p.rank = rank;
        p.state = state;
        p.name = std::move(name);
        // Ties the picture to the id, so a row can be recognised by its face: id 2 gets icon 3 + 2
        // = 5, "boss/5.png".
        p.iconId = id + 3;
        return p;
    }
    // The coins of the save on disk.
    int savedCoins() {
        std::ifstream in(std::string(getUserDocDirectory()) + "/player.rd", std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Decodes into a record of its own, leaving the live one untouched, so the disk is
        // compared with memory and not with itself.
        PlayerRecord saved{PlayerRecord::NoLoad{}};
        PlayerRecord::SavedMissions missions;
        // -1 stands for a save that does not decode; no case expects it, so the comparison fails.
        return saved.decodeSaveFile(bytes.data(), bytes.size(), missions) ? saved.m_coin : -1;
    }
    void tap(UIButton const* b) {
        const Vector2 c = centreOf(b);
        window->onTouchDown(c.x, c.y);
        window->onTouchUp(c.x, c.y);
    }
    // A missing label or text entry gives an empty string, so the test fails on the comparison and
    // does not crash.
    static std::string caption(UILabel const* l) { return l && l->getTextEntry() ? l->getTextEntry()->text : ""; }

    std::vector<std::pair<int, int>> requests;
    std::unique_ptr<SceneManager> scene;
    std::unique_ptr<UIWindow> window;
    std::unique_ptr<MultiPlayerEndFrame> frame;
};

TEST_F(OnlineResultTest, TheCoinsArePaidOnceWhenTheFrameIsBuiltAndSaved) {
    struct Case {
        bool won;
        int coins;
        const char* text;
    } const cases[] = {{true, 120, "You Win! +20 Coins!"}, {false, 102, "You Lose! +2 Coins!"}};
    for (Case const& c : cases) {
        SCOPED_TRACE(c.won);
        // Without the reset the losing case would start from the 120 left by the winning one and
        // end at 122, not 102.
        record().m_coin = 100;
        // Drops the previous case's calls, so the onRecordChange found below must come from this
        // frame.
        host.calls.clear();
        MultiPlayerEndFrame& f = make(c.won);
        EXPECT_EQ(record().m_coin, c.coins);
        EXPECT_EQ(savedCoins(), c.coins);
        ASSERT_NE(host.last("onRecordChange"), nullptr);
        EXPECT_EQ(host.last("onRecordChange")->args[0].i, RECORD_CHANGE_COIN);
        EXPECT_EQ(caption(f.getResultLabel()), c.text);
        // Rows, refreshes, hiding and the frame's end pay nothing more.
        for (int i = 0; i < 3; ++i) {
            MultiPlayerInfo p = player(i, i, MultiPlayerInfo::PLAYING);
            // The first refresh of an id adds its row, the second finds it there; neither may pay.
            f.refreshPlayer(&p);
            f.refreshPlayer(&p);
        }
        f.update(1);
        f.hide();
        f.show();
        // Destroyed before the last checks so that they cover the destructor too, and so the next
        // case's frame is not built beside this one.
        frame.reset();
        EXPECT_EQ(record().m_coin, c.coins);
        EXPECT_EQ(savedCoins(), c.coins);
    }
}

TEST_F(OnlineResultTest, RowsAreKeptByIdAndPlacedAndLabelledByRank) {
    MultiPlayerEndFrame& f = make(false);
    MultiPlayerInfo me = player(0, 0, MultiPlayerInfo::PLAYING, "Ann");
    MultiPlayerInfo peer = player(2, 1, MultiPlayerInfo::PLAYING, "Bob");
    f.refreshPlayer(&me);
    f.refreshPlayer(&peer);
    ASSERT_EQ(f.getRows().size(), 2u);
    PlayerRankUI* mine = f.getPlayerRankUIById(0);
    PlayerRankUI* theirs = f.getPlayerRankUIById(2);
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(f.getPlayerRankUIById(1), nullptr);
    // Rank 0 but not finished: no win yet.
    EXPECT_EQ(caption(mine->getResultLabel()), "Lose");
    EXPECT_EQ(caption(mine->getNameLabel()), "Ann");
    // Each rank lies 50 lower: rank 0 at y 210, rank 1 at 160. The name is centred 20 below the
    // face and the result 70 to its right.
    EXPECT_TRUE(closeTo(mine->getFace()->getPlacement().center(), Vector2(256, 210)));
    EXPECT_TRUE(closeTo(theirs->getFace()->getPlacement().center(), Vector2(256, 160)));
    EXPECT_TRUE(closeTo(theirs->getNameLabel()->getPlacement().center(), Vector2(256, 140)));
    EXPECT_TRUE(closeTo(theirs->getResultLabel()->getPlacement().center(), Vector2(326, 160)));
    EXPECT_EQ(theirs->getFace()->getTextureName(), "boss/5.png");

    // The peer finishes first: its row moves up and wins, mine moves down; no row is added.
    peer.rank = 0;
    peer.state = MultiPlayerInfo::FINISHED;
    me.rank = 1;
    // Until the next call the frame has been told rank 0 for both players. Rows are found by id,
    // so the shared rank must not mix them up.
    f.refreshPlayer(&peer);
    f.refreshPlayer(&me);
    ASSERT_EQ(f.getRows().size(), 2u);
    // Read through the pointers taken before the ranks changed: refreshing updates a row in place
    // and does not replace it. "Win" needs both rank 0 and FINISHED.
    EXPECT_EQ(caption(theirs->getResultLabel()), "Win");
    // The colours are 256ths, here 237, 25 and 65, which a float holds exactly, so plain equality
    // works.
    EXPECT_EQ(theirs->getResultLabel()->getStyleTextInfo().color, Color(0.92578125f, 0.09765625f, 0.25390625f, 1));
    EXPECT_TRUE(closeTo(theirs->getFace()->getPlacement().center(), Vector2(256, 210)));
    EXPECT_EQ(caption(mine->getResultLabel()), "Lose");
    EXPECT_EQ(mine->getResultLabel()->getStyleTextInfo().color, Color(0.5390625f, 0.36328125f, 0.09765625f, 1));
    EXPECT_TRUE(closeTo(mine->getFace()->getPlacement().center(), Vector2(256, 160)));

    // A row added while the frame is hidden stays hidden until it is shown.
    f.hide();
    MultiPlayerInfo late = player(3, 2, MultiPlayerInfo::PLAYING);
    f.refreshPlayer(&late);
    EXPECT_FALSE(f.getPlayerRankUIById(3)->getFace()->isVisible());
    f.show();
    EXPECT_TRUE(f.getPlayerRankUIById(3)->getFace()->isVisible());
    EXPECT_TRUE(f.getPlayerRankUIById(3)->getResultLabel()->isVisible());
}

TEST_F(OnlineResultTest, RematchSendsRestartToThePeersAndOpensAStoryLevel) {
    MultiPlayerEndFrame& f = make(true);
    // Building the frame has already called the host; clearing leaves only what the tap causes.
    host.calls.clear();
    tap(f.getRematchButton());
    ASSERT_EQ(host.count("sendProtocol"), 1);
    // Decodes the bytes handed to the host, so the message is checked as a peer would read it.
    // Decoding relies on the protocols set up in SetUp().
    OctetsStream os(host.last("sendProtocol")->args[0].bytes.data(), host.last("sendProtocol")->args[0].bytes.size());
    std::unique_ptr<Protocol> sent(Protocol::decode(os));
    EXPECT_NE(dynamic_cast<Protocols::RestartGame*>(sent.get()), nullptr);
    ASSERT_NE(host.last("logEvent"), nullptr);
    EXPECT_EQ(host.last("logEvent")->args[0].s, "restart_vs");
    // Comparing the whole list also proves that just one screen was asked for.
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(host.count("leavePelo"), 0);
    // A second tap before the screen changes sends nothing more.
    tap(f.getRematchButton());
    EXPECT_EQ(host.count("sendProtocol"), 1);
}

TEST_F(OnlineResultTest, LeaveDisconnectsAndOpensTheStartMenu) {
    MultiPlayerEndFrame& f = make(false);
    host.calls.clear();
    EXPECT_TRUE(closeTo(centreOf(f.getLeaveButton()), Vector2(30, 250)));
    tap(f.getLeaveButton());
    EXPECT_EQ(host.count("leavePelo"), 1);
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{1, 0}}));
    ASSERT_NE(host.last("logEventWithLabelAndAcc"), nullptr);
    EXPECT_EQ(host.last("logEventWithLabelAndAcc")->args[0].s, "quit_vs");
    EXPECT_EQ(host.last("logEventWithLabelAndAcc")->args[1].s, "end_view");
    EXPECT_EQ(host.count("sendProtocol"), 0);
}

TEST_F(OnlineResultTest, TheQQVariantHasNoRematchAndNoResultLabels) {
    // Set before the frame is built, so the answer is in place whenever the frame asks.
    host.add(HOST_GAME_LOGIC, "isQQ", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    MultiPlayerEndFrame& f = make(true);
    // First and finished, the state that reads "Win" elsewhere, so the label is hidden by the
    // variant and not for lack of a result.
    MultiPlayerInfo p = player(0, 0, MultiPlayerInfo::FINISHED);
    f.refreshPlayer(&p);
    EXPECT_FALSE(f.getRematchButton()->isVisible());
    EXPECT_FALSE(f.getPlayerRankUIById(0)->getResultLabel()->isVisible());
    f.hide();
    // show() must not simply turn every widget on: the rematch button and result labels stay
    // hidden, while the faces and the leave button return.
    f.show();
    EXPECT_FALSE(f.getRematchButton()->isVisible());
    EXPECT_FALSE(f.getPlayerRankUIById(0)->getResultLabel()->isVisible());
    EXPECT_TRUE(f.getPlayerRankUIById(0)->getFace()->isVisible());
    EXPECT_TRUE(f.getLeaveButton()->isVisible());
}

}  // namespace
