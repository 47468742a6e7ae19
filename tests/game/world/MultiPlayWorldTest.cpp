// The online playfield with the real match kit: what it sends (read back from the host's
// sendProtocol calls), what received messages do to it, the running order and its faces,
// bombs both ways, the end of a game, a peer leaving, and the QQ variant.
#include <memory>
#include <string>
#include <vector>

#include "app/MultiPlayDelegate.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/effects/BossSkillEffect.h"
#include "game/states/DescribeWorld.h"
#include "game/states/StateMainGame.h"
#include "game/states/StateManager.h"
#include "game/ui/MultiPlayerEndFrame.h"
#include "game/world/MultiPlayWorld.h"
#include "game/world/UISkillButton.h"
#include "net/MultiPlayerMatchKit.h"
#include "net/OctetsStream.h"
#include "net/Protocol.h"
#include "net/VersusMessages.h"
#include "tests/game/world/WorldTestSupport.h"
#include "tests/support/NoteStates.h"

using namespace Zem;
using Bytes = std::vector<unsigned char>;

namespace {


// Fixture for tests that drive a real playfield through a real match kit. The peers exist only as
// byte messages fed to the kit, and the host is a recorder whose calls are read back. The kit, the
// state manager and the protocol map are shared by the whole process, so they are built and torn
// down around each test.
class MultiPlayWorldTest : public ZemTest::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        tenSets();
        Protocols::initProtocols();
        MultiPlayerMatchKit::init(2, 4, KIT_PELO, new IMultiPlayerMatchDelegate);
        StateManager::create(new ZemTest::NoteFactory);
        // The list of entered states is shared between tests, so it starts empty here; tests
        // compare it whole.
        ZemTest::enteredStates().clear();
    }
    void TearDown() override {
        // A screen still up goes first: its playfield uses the engine services.
        if (EffectManager* e = EffectManager::getSingletonPtr()) e->clearEffects();
        // The state manager goes before the fixture's own teardown, and the match kit after it: a
        // playfield leaves its match when it is destroyed, so the kit has to be there longer than
        // the playfield.
        StateManager::destroy();
        WorldFixture::TearDown();
        MultiPlayerMatchKit::destroy();
        // The map holds raw pointers that are freed here. Clearing it afterwards leaves no
        // dangling entries for the next test's initProtocols.
        for (auto& kv : Protocol::s_protocolMap) delete kv.second;
        Protocol::s_protocolMap.clear();
    }

    // The online world as the play screen builds it, started and in play.
    MultiPlayWorld& online() {
        // Old objects go in the reverse order of their use: effects, then the world, then the
        // window. The scene is replaced last because the window was built on its camera and the
        // world on both.
        if (EffectManager* e = EffectManager::getSingletonPtr()) e->clearEffects();
        world.reset();
        window.reset();
        scene = std::make_unique<SceneManager>("MainScene", Vector2(0, 0), phoneSize, worldPos);
        window = std::make_unique<UIWindow>(&scene->getCamera());
        auto* w = new MultiPlayWorld(scene.get(), window.get(), 480, 240, 20.0f, 0.2f, 5, 1);
        world.reset(w);
        w->initWithNoSave();
        // Entering play announces the local player a second time, after the construction did it
        // once. Tests that count messages therefore call sent() first to drop both.
        w->setMode(LEVEL_PLAY);
        return *w;
    }
    // The messages sent so far (decoded), and forgotten.
    std::vector<std::unique_ptr<Protocol>> sent() {
        std::vector<std::unique_ptr<Protocol>> out;
        for (const auto& c : host.calls)
            if (c.method == "sendProtocol" && !c.args.empty()) {
                OctetsStream os(c.args[0].bytes.data(), c.args[0].bytes.size());
                // The caller owns what decode returns, so it goes straight into a unique_ptr.
                out.emplace_back(Protocol::decode(os));
            }
        host.calls.clear();
        return out;
    }
    // Delivers raw bytes to the kit as if they came over the network. The sender is the id under
    // which the world keeps that peer; the local player is id 0.
    void receive(const Bytes& b, int sender) {
        MultiPlayerMatchKit::getSingleton().receiveData(b.data(), b.size(), sender);
    }
    // Builds the announcement with the real encoder, so its bytes have the form that a peer's kit
    // would send.
    static Bytes info(const std::string& name, int icon, int level) {
        OctetsStream os;
        Protocols::PlayerInfo(name, icon, level).encode(os);
        return Bytes(os.data().begin(), os.data().end());
    }
    // An entity's position is its corner, so half the size is added before comparing with the face
    // positions, which are centres.
    static Vector2 centre(Entity* e) { return e->getPosition() + e->getSize() * 0.5f; }
    // The record as the save file holds it.
    bool loadSaved(PlayerRecord& out) {
        std::vector<unsigned char> bytes = readDoc("player.rd");
        PlayerRecord::SavedMissions missions;
        return out.decodeSaveFile(bytes.data(), bytes.size(), missions);
    }
};

// The two results differ only in the third byte: 1 from a peer that completed everything, 0 from
// one whose clock ran out. The first ends the game for the others, the second merely takes that
// peer out of the running.
const Bytes kPeerWon = {0x65, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};
const Bytes kPeerOutOfTime = {0x65, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

}  // namespace

TEST_F(MultiPlayWorldTest, ItStartsWithTheLocalPlayerAndAnnouncesIt) {
    // The record is filled before online() because the world reads the name, icon and level while
    // it is being built.
    record().m_name = "Ann";
    record().m_iconId = 7;
    record().m_level = 12;
    MultiPlayWorld& w = online();
    EXPECT_EQ(MultiPlayWorld::s_world, &w);
    EXPECT_EQ(Protocols::onlineWorld(), &w);
    EXPECT_FLOAT_EQ(w.m_timeLeft, 180);
    ASSERT_EQ(w.players().size(), 1u);
    const MultiPlayerInfo& me = w.players().at(0);
    EXPECT_EQ(me.name, "Ann");
    EXPECT_EQ(me.iconId, 7);
    EXPECT_EQ(me.level, 12);
    // At construction and again on entering play.
    auto messages = sent();
    ASSERT_EQ(messages.size(), 2u);
    for (auto& m : messages) {
        auto* p = dynamic_cast<Protocols::PlayerInfo*>(m.get());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->name, "Ann");
        EXPECT_EQ(p->icon, 7);
        EXPECT_EQ(p->level, 12);
    }
    EXPECT_NE(w.throwButton(), nullptr);
    EXPECT_EQ(w.throwButton()->getCount(), record().m_bombItemNum);
    EXPECT_FALSE(w.infoLabel()->isVisible());
}

TEST_F(MultiPlayWorldTest, AnnouncementsBeforeThePlayfieldArePlayedIntoItOnceItsWidgetsExist) {
    // The match is started with no playfield up, so the two announcements that follow have nowhere
    // to go yet. The kit has to hold them until online() builds the world; a count of 3 shows that
    // neither was lost.
    MultiPlayerMatchKit::getSingleton().hostMatch();
    MultiPlayerMatchKit::getSingleton().onStartMatch();
    receive(info("Bob", 5, 3), 1);
    receive(info("Cy", 9, 4), 2);
    MultiPlayWorld& w = online();
    ASSERT_EQ(w.getPlayerCount(), 3);
    EXPECT_EQ(w.players().at(1).name, "Bob");
    EXPECT_EQ(w.players().at(2).iconId, 9);
    EXPECT_EQ(w.getIndexFromID(2), 2);
    // An id that no player has gives -1, so callers must check the index before using it.
    EXPECT_EQ(w.getIndexFromID(5), -1);
}

TEST_F(MultiPlayWorldTest, AFifthPlayerAndARepeatedIdAreIgnored) {
    MultiPlayWorld& w = online();
    // The local player already holds one of the four places, so ids 1 to 3 fill the match and id 4
    // is refused. The later message from id 1 carries another name, and the old one must stay.
    for (int id = 1; id <= 4; ++id) receive(info("P" + std::to_string(id), id, 1), id);
    receive(info("again", 3, 1), 1);
    EXPECT_EQ(w.getPlayerCount(), 4);
    EXPECT_EQ(w.players().count(4), 0u);
    EXPECT_EQ(w.players().at(1).name, "P1");
    for (int index = 0; index < 4; ++index) {
        ASSERT_NE(w.face(index), nullptr);
        EXPECT_EQ(centre(w.face(index)), MultiPlayWorld::getRankEntPos(index)) << index;
    }
}

TEST_F(MultiPlayWorldTest, FacesFollowTheRunningOrderAtFiftyUnitsASecond) {
    MultiPlayWorld& w = online();
    receive(info("B", 3, 1), 1);
    receive(info("C", 4, 1), 2);
    // The same bytes are sent each time, yet every message adds one to the peer's progress: it is
    // the number of finds received that sets the order. Here players 0 and 1 reach 5 and player 2
    // reaches 7, giving the order 2, 0, 1.
    const Bytes find = {0x64, 0x00, 0x03, 0x00, 0x00, 0x00};
    for (int i = 0; i < 5; ++i) {
        w.onFindObj(nullptr);
        receive(find, 1);
    }
    for (int i = 0; i < 7; ++i) receive(find, 2);
    EXPECT_EQ(w.players().at(2).runningPlace, 0);
    EXPECT_EQ(w.players().at(0).runningPlace, 1);  // equal progress: id order
    EXPECT_EQ(w.players().at(1).runningPlace, 2);
    // Player 2's face (index 2, at y 180) heads for y 280: 100 units, two seconds.
    Entity* face2 = w.face(2);
    w.updateDynamicRank(1.0f);
    EXPECT_NEAR(centre(face2).y, 230, 0.01);  // half way
    EXPECT_NEAR(centre(w.face(0)).y, 230, 0.01);  // 280 -> 230: there
    // Three more seconds, though face 2 needs just one more to cover its last 50 units. The exact
    // comparisons below show that a face stops on its place and does not overshoot it.
    for (int i = 0; i < 90; ++i) w.updateDynamicRank(1.0f / 30);
    EXPECT_EQ(centre(face2), Vector2(20, 280));
    EXPECT_EQ(centre(w.face(0)), Vector2(20, 230));
    EXPECT_EQ(centre(w.face(1)), Vector2(20, 180));
}

TEST_F(MultiPlayWorldTest, ALocalFindSendsTheObjectivesStillToComplete) {
    MultiPlayWorld& w = online();
    sent();
    // The number sent is the last stage minus the current one, so stopping 4 short must send 4.
    // The find itself does not move the stage here; it raises the local progress and the found
    // count.
    w.m_stage = w.m_maxStage - 4;
    w.onFindObj(nullptr);
    auto messages = sent();
    ASSERT_EQ(messages.size(), 1u);
    auto* find = dynamic_cast<Protocols::FindObj*>(messages[0].get());
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->left, 4);
    EXPECT_EQ(w.players().at(0).progress, 1);
    EXPECT_EQ(w.m_foundNum, 1);
}

TEST_F(MultiPlayWorldTest, APeerThatFinishesFirstEndsTheGameAtOnce) {
    MultiPlayWorld& w = online();
    receive(info("B", 3, 1), 1);
    // Drops the announcements, so the submit call and the empty list of messages below can only
    // come from the peer's result.
    host.calls.clear();
    receive(kPeerWon, 1);
    EXPECT_EQ(w.m_mode, LEVEL_LOSE);  // no last chance in versus
    EXPECT_EQ(w.players().at(1).state, MultiPlayerInfo::FINISHED);
    EXPECT_EQ(w.players().at(1).rank, 0);
    EXPECT_EQ(w.players().at(0).state, MultiPlayerInfo::PLAYING);
    // A finished player ranks ahead of those still playing, so the local player gets rank 1 while
    // its state stays PLAYING.
    EXPECT_EQ(w.players().at(0).rank, 1);
    ASSERT_NE(host.last("submit"), nullptr);
    EXPECT_FALSE(host.last("submit")->args[2].b);  // the local player did not win
    EXPECT_TRUE(sent().empty());                    // nothing is sent back
    EXPECT_EQ(record().m_vsWinNum, 0);
    EXPECT_FALSE(w.throwButton()->isVisible());
    EXPECT_FALSE(w.face(0)->isVisible());
}

TEST_F(MultiPlayWorldTest, EveryLocalWinCountsAndIsSaved) {
    struct Case {
        const char* name;
        std::vector<int> peers;
        // How the game is won: -1 the local player completes everything, else the peers in
        // this order run out of time.
        std::vector<int> outOfTime;
        bool sentWin;
    };
    const Case cases[] = {
        {"all objectives", {1}, {}, true},
        {"the opponent's clock ran out", {1}, {1}, false},
        {"three peers ran out of time", {1, 2, 3}, {2, 3, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count is set back to 4 for each case, so 5 afterwards means exactly one win was
        // added, both in the live record and in the file.
        record().m_vsWinNum = 4;
        record().m_isNew = false;  // a named player: the record is saved
        MultiPlayWorld& w = online();
        for (int id : c.peers) receive(info("P", id, 1), id);
        sent();
        if (c.outOfTime.empty()) {
            // onSucess tells the peers about the win and the mode change then ends the game. A win
            // because the peers ran out of time goes through neither call here, and sends no
            // message.
            w.onSucess();  // as the objectives do on the last one
            w.setMode(LEVEL_WIN);
        }
        for (size_t i = 0; i < c.outOfTime.size(); ++i) {
            // One peer running out of time is not enough while another still plays. With three
            // peers the game must still be on after the first and the second result, and the mixed
            // order 2, 3, 1 shows that ids do not matter.
            EXPECT_EQ(w.m_mode, LEVEL_PLAY) << "after " << i << " peers";
            receive(kPeerOutOfTime, c.outOfTime[i]);
        }
        EXPECT_EQ(w.m_mode, LEVEL_WIN);
        EXPECT_EQ(record().m_vsWinNum, 5);
        EXPECT_EQ(w.players().at(0).state, MultiPlayerInfo::FINISHED);
        EXPECT_EQ(w.players().at(0).rank, 0);
        PlayerRecord saved((PlayerRecord::NoLoad()));
        ASSERT_TRUE(loadSaved(saved));
        EXPECT_EQ(saved.m_vsWinNum, 5);
        // Looked up before sent(), which would erase the submit call.
        ASSERT_NE(host.last("submit"), nullptr);
        EXPECT_TRUE(host.last("submit")->args[2].b);
        auto messages = sent();
        ASSERT_EQ(messages.size(), c.sentWin ? 1u : 0u);
        if (c.sentWin) {
            auto* f = dynamic_cast<Protocols::FinishGame*>(messages[0].get());
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->won, 1);
        }
    }
}

TEST_F(MultiPlayWorldTest, TheLocalClockRunningOutTellsThePeers) {
    MultiPlayWorld& w = online();
    sent();
    // Less than one frame is left (0.01 against about 0.033 seconds), so a single update runs the
    // clock out. The game is lost at once and the peers get a FinishGame with won at 0.
    w.m_timeLeft = 0.01f;
    w.updatePlay(1.0f / 30);
    EXPECT_EQ(w.m_mode, LEVEL_LOSE);
    auto messages = sent();
    ASSERT_EQ(messages.size(), 1u);
    auto* f = dynamic_cast<Protocols::FinishGame*>(messages[0].get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->won, 0);
}

TEST_F(MultiPlayWorldTest, ABombThrowsAtThePeersWithTheAttackStrength) {
    MultiPlayWorld& w = online();
    sent();
    record().m_bombItemNum = 2;
    record().m_dirtAttackFactor = 1.2f;
    // Setting the record's field tells nobody; this notification is what makes the world take up
    // the new bomb count.
    w.onRecordChange(RECORD_CHANGE_BOMB);
    w.onThrowDirtBtnClick(nullptr);
    auto messages = sent();
    ASSERT_EQ(messages.size(), 1u);
    auto* t = dynamic_cast<Protocols::ThrowDirts*>(messages[0].get());
    ASSERT_NE(t, nullptr);
    // The attack factor scales a base of 30: 30 * 1.2 = 36.
    EXPECT_EQ(t->strength, 36);
    EXPECT_LE(t->dirtType, 1);
    EXPECT_EQ(record().m_bombItemNum, 1);
    EXPECT_EQ(w.bombsUsed(), 1);
    EXPECT_EQ(w.throwButton()->getCount(), 1);

    // The world is not notified this time, so the button still shows 1. The click sends nothing
    // all the same, because the record's own count decides.
    record().m_bombItemNum = 0;
    w.onThrowDirtBtnClick(nullptr);
    EXPECT_TRUE(sent().empty());
    w.onFailSkillBtnClick(nullptr);  // the button's answer when no bomb is left
    EXPECT_FALSE(w.m_active);        // paused: the pause menu offers the store
}

TEST_F(MultiPlayWorldTest, APeersBombShowsItsFaceOncePerAttack) {
    MultiPlayWorld& w = online();
    receive(info("B", 3, 1), 1);
    receive(info("C", 4, 1), 2);
    const Bytes bomb = {0x66, 0x00, 0x01, 0x1e, 0x00};
    EffectManager& effects = EffectManager::getSingleton();
    // Counted relative to what is already running, since the effect manager is shared with the
    // rest of the playfield.
    const size_t before = effects.size();
    receive(bomb, 1);
    EXPECT_TRUE(w.isAttackedBy(1));
    EXPECT_EQ(effects.size(), before + 1);
    receive(bomb, 1);  // still on screen
    EXPECT_EQ(effects.size(), before + 1);
    // The limit is per attacker: the second bomb from player 1 added nothing, but player 2 gets a
    // face of its own while the first is still showing.
    receive(bomb, 2);
    EXPECT_EQ(effects.size(), before + 2);
}

TEST_F(MultiPlayWorldTest, APeerLeavingDuringPlayAsksToLeaveAfterTheEndItIsOnlyMarked) {
    MultiPlayWorld& w = online();
    receive(info("B", 3, 1), 1);
    host.calls.clear();
    // The kit is told as well as the world, because the plain delegate of this fixture does not
    // pass the event on.
    MultiPlayerMatchKit::getSingleton().onPlayerDisconnect(1);
    // Without a match delegate the world is told directly, as MultiPlayDelegate does.
    w.playerDisconnect(1);
    ASSERT_NE(host.last("showCustomMessageBox"), nullptr);
    EXPECT_EQ(host.last("showCustomMessageBox")->args[1].s, "Network is not stable,Connect Fail");
    EXPECT_EQ(host.last("showCustomMessageBox")->args[2].s, "OK");
    EXPECT_EQ(w.infoLabel()->getText(), "player 1 disconnect");
    answerAlertViewBox(1);
    EXPECT_TRUE(host.last("leavePelo"));
    // Answering the box only requests the new state; the state manager enters it on its next
    // update.
    StateManager::getSingleton().update(1.0f / 30);
    EXPECT_EQ(ZemTest::enteredStates(), std::vector<std::string>{"1:0"});

    MultiPlayWorld& again = online();
    receive(info("B", 3, 1), 1);
    receive(kPeerWon, 1);
    host.calls.clear();
    // The game is already decided here, so no box is shown and the player stays in the list with
    // its left flag set. The result can still show them.
    again.playerDisconnect(1);
    EXPECT_EQ(host.last("showCustomMessageBox"), nullptr);
    EXPECT_TRUE(again.players().at(1).left);
}

TEST_F(MultiPlayWorldTest, TheEndShowsTheResultFrameOncePaysOnceAndSavesTheCoins) {
    struct Case {
        const char* name;
        std::vector<int> peers;
        // -1: the local player completes everything; 0: the local clock runs out; else the
        // peer with that id finishes first.
        int end;
        bool won;
        int coins;
        // The rows in rank order: player id and what the row says.
        std::vector<std::pair<int, std::string>> rows;
    };
    const Case cases[] = {
        {"local win", {1}, -1, true, 20, {{0, "Win"}, {1, "Lose"}}},
        {"peer wins", {1, 2}, 2, false, 2, {{2, "Win"}, {0, "Lose"}, {1, "Lose"}}},
        // Nobody finished: ranks in id order, and nobody is marked as the winner.
        {"local clock", {1}, 0, false, 2, {{0, "Lose"}, {1, "Lose"}}},
    };
    addDescriptionPart("online", describeOnline);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record().m_isNew = false;
        // A round starting sum makes each payment visible: a win gives 120, and 123 after the late
        // find; a loss gives 102, then 105.
        record().m_coin = 100;
        MultiPlayWorld& w = online();
        for (int id : c.peers) receive(info("P" + std::to_string(id), id + 2, 1), id);
        EXPECT_EQ(w.resultFrame(), nullptr);
        if (c.end < 0) {
            w.onSucess();
            w.setMode(LEVEL_WIN);
        } else if (c.end == 0) {
            w.m_timeLeft = 0.01f;
            w.updatePlay(1.0f / 30);
        } else {
            receive(kPeerWon, c.end);
        }
        ASSERT_NE(w.resultFrame(), nullptr);
        EXPECT_EQ(w.resultFrame()->isWon(), c.won);
        EXPECT_EQ(record().m_coin, 100 + c.coins);
        PlayerRecord saved((PlayerRecord::NoLoad()));
        ASSERT_TRUE(loadSaved(saved));
        EXPECT_EQ(saved.m_coin, 100 + c.coins);
        ASSERT_NE(window->getButton("_leaveBtn"), nullptr);

        // The coins of a find that land after the end are kept too.
        w.addCoin(3);
        ASSERT_TRUE(loadSaved(saved));
        EXPECT_EQ(saved.m_coin, 103 + c.coins);

        // A second end, a late find's win or another peer's result, pays nothing more.
        MultiPlayerEndFrame* frame = w.resultFrame();
        // Tries each way the end could be run again: the direct calls, the mode change, a late
        // message and the per-frame updates. The same frame must remain, with no second payment; a
        // second win payment would show as 143 instead of 123.
        w.win();
        w.fail();
        w.setMode(LEVEL_WIN);
        receive(kPeerWon, 1);
        w.updateWin(1.0f / 30);
        w.updateLose(1.0f / 30);
        EXPECT_EQ(w.resultFrame(), frame);
        EXPECT_EQ(record().m_coin, 103 + c.coins);

        nlohmann::json result = describeWorldJson()["online"]["result"];
        EXPECT_EQ(result["won"], c.won);
        ASSERT_EQ(result["rows"].size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(result["rows"][i]["id"], c.rows[i].first) << i;
            EXPECT_EQ(result["rows"][i]["result"], c.rows[i].second) << i;
            PlayerRankUI* row = frame->getPlayerRankUIById(c.rows[i].first);
            ASSERT_NE(row, nullptr);
            // The row's place on screen follows its rank, not the player's id, so the loop index
            // gives the expected centre.
            EXPECT_EQ(row->getFace()->getPlacement().center(), PlayerRankUI::rowCentre(static_cast<int>(i)));
        }
    }
    // The frame goes with its playfield.
    world.reset();
    EXPECT_EQ(window->getFrame("_EndFrame"), nullptr);
    removeDescriptionPart("online");
}

TEST_F(MultiPlayWorldTest, AResultArrivingAfterTheEndMovesTheRows) {
    MultiPlayWorld& w = online();
    receive(info("B", 3, 1), 1);
    receive(info("C", 4, 1), 2);
    w.m_timeLeft = 0.01f;
    w.updatePlay(1.0f / 30);
    ASSERT_NE(w.resultFrame(), nullptr);
    EXPECT_EQ(w.resultFrame()->getRows().size(), 3u);
    // With nobody finished the rows stood in id order: 0, 1, 2. The late result puts player 2 on
    // top and pushes player 0 to the second row. The frame rearranges the rows it has, so there
    // are still three.
    w.playerFinish(2, 0);
    PlayerRankUI* row = w.resultFrame()->getPlayerRankUIById(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getResultLabel()->getText(), "Win");
    EXPECT_EQ(row->getFace()->getPlacement().center(), PlayerRankUI::rowCentre(0));
    EXPECT_EQ(w.resultFrame()->getPlayerRankUIById(0)->getFace()->getPlacement().center(), PlayerRankUI::rowCentre(1));
    EXPECT_EQ(w.resultFrame()->getRows().size(), 3u);
}

TEST_F(MultiPlayWorldTest, TheResultFramesLeaveButtonLeavesTheMatchAndOpensTheStartMenu) {
    MultiPlayWorld& w = online();
    receive(info("B", 3, 1), 1);
    receive(kPeerWon, 1);
    ASSERT_NE(w.resultFrame(), nullptr);
    host.calls.clear();
    UIButton const* leave = w.resultFrame()->getLeaveButton();
    ASSERT_NE(leave, nullptr);
    const Vector2 at = leave->getPlacement().center();
    // The press goes through the window at the button's centre rather than to its handler, so this
    // also checks that the button can be reached by touch. Down and up at the same point make the
    // click.
    window->onTouchDown(at.x, at.y);
    window->onTouchUp(at.x, at.y);
    EXPECT_TRUE(host.last("leavePelo"));
    StateManager::getSingleton().update(1.0f / 30);
    EXPECT_EQ(ZemTest::enteredStates(), std::vector<std::string>{"1:0"});
}

TEST_F(MultiPlayWorldTest, TheWorldLeavesTheMatchWhenItGoes) {
    online();
    // Forgets the calls made while the world was built, so the leavePelo found below comes from
    // its destruction.
    host.calls.clear();
    world.reset();
    // Both ways to reach the current world must give null afterwards; otherwise a later message
    // would be played into a destroyed one.
    EXPECT_EQ(MultiPlayWorld::s_world, nullptr);
    EXPECT_EQ(Protocols::onlineWorld(), nullptr);
    EXPECT_TRUE(host.last("leavePelo"));
}

TEST_F(MultiPlayWorldTest, TheQQVariantHasItsOwnOpponentAndAShortClock) {
    // The host's answer has to be in place before online(), because the world picks the clock and
    // the opponent while it is being built. The clock is 60 seconds instead of 180.
    host.add(HOST_GAME_LOGIC, "isQQ", "()Z", [](const HostArgs&) { return HostValue::ofBool(true); });
    record().m_iconId = 4;
    MultiPlayWorld& w = online();
    EXPECT_FLOAT_EQ(w.m_timeLeft, 60);
    ASSERT_EQ(w.getPlayerCount(), 2);
    EXPECT_EQ(w.players().at(1).name, "enemy");
    // The opponent needs no announcement: it is there from the start, and local icon 4 gives it
    // icon 5.
    EXPECT_EQ(w.players().at(1).iconId, 5);
    receive(info("Bob", 3, 1), 2);
    EXPECT_EQ(w.getPlayerCount(), 2);  // received announcements add no one
    sent();
    w.onFindObj(nullptr);
    EXPECT_TRUE(sent().empty());  // finds go per completed objective
}

namespace {

// Supplies the real play screen for state 2, where the fixture's factory only notes which states
// were entered. Any other id gives null, so a test using it must not go to another state.
class PlayScreens : public IStateFactory {
public:
    IState* createStateById(int id, void* data) override {
        return id == 2 ? new StateMainGame(stateDataToInt(data) != 9999) : nullptr;
    }
};

}  // namespace

TEST_F(MultiPlayWorldTest, AFormedMatchOpensThePlayScreenOnTheOnlineField) {
    // Both singletons are replaced, as the fixture's versions would neither open a screen nor
    // react to the match start. TearDown later destroys these replacements in the same way.
    StateManager::destroy();
    StateManager::create(new PlayScreens);
    MultiPlayerMatchKit::destroy();
    MultiPlayerMatchKit* kit = MultiPlayerMatchKit::init(2, 4, KIT_PELO, new MultiPlayDelegate);
    kit->hostMatch();
    kit->onStartMatch();
    // The start only leaves a request with the state manager; the screen and its world are created
    // during this update.
    StateManager::getSingleton().update(1.0f / 30);
    ASSERT_NE(MultiPlayWorld::s_world, nullptr);
    EXPECT_EQ(MultiPlayWorld::s_world->m_levelType, 5);
    auto* screen = dynamic_cast<StateMainGame*>(StateManager::getSingleton().currentState());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getWorld(), MultiPlayWorld::s_world);
    kit->onStartMatch();  // a second start changes nothing
    EXPECT_FALSE(StateManager::getSingleton().hasPendingRequest());
}

TEST_F(MultiPlayWorldTest, TheDescriptionShowsThePlayersTheirOrderAndAttacks) {
    addDescriptionPart("online", describeOnline);
    MultiPlayerMatchKit::getSingleton().hostMatch();
    // Before a playfield exists the description has the match part alone. The players entry must
    // be absent, not empty, so a reader can tell the two situations apart.
    nlohmann::json d = describeWorldJson()["online"];
    EXPECT_EQ(d["match"]["requested"], true);
    EXPECT_FALSE(d.contains("players"));

    MultiPlayWorld& w = online();
    receive(info("Bob", 3, 1), 1);
    // One find puts Bob at progress 1 against 0 for the local player, so he takes place 0 and the
    // local player place 1.
    receive({0x64, 0x00, 0x03, 0x00, 0x00, 0x00}, 1);
    receive({0x66, 0x00, 0x00, 0x1e, 0x00}, 1);
    d = describeWorldJson()["online"];
    ASSERT_EQ(d["players"].size(), 2u);
    EXPECT_EQ(d["players"][1]["name"], "Bob");
    EXPECT_EQ(d["players"][1]["progress"], 1);
    EXPECT_EQ(d["players"][1]["place"], 0);
    EXPECT_EQ(d["players"][0]["place"], 1);
    EXPECT_EQ(d["attackedBy"], nlohmann::json::array({1}));
    receive(kPeerWon, 1);
    d = describeWorldJson()["online"];
    EXPECT_EQ(d["players"][1]["state"], "finished");
    // Place is the running order during play and rank the final result; they are separate entries,
    // and the rank is checked only once the game has ended.
    EXPECT_EQ(d["players"][1]["rank"], 0);
    EXPECT_EQ(d["players"][0]["rank"], 1);
    EXPECT_EQ(d["won"], false);
    EXPECT_EQ(w.m_mode, LEVEL_LOSE);
    removeDescriptionPart("online");
}
