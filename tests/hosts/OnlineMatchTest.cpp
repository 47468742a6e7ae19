// Online matches end to end: a real match server (redis-server on a Unix socket in a temporary
// folder) and two or four zem-cli programs, each played as a person would through --control:
// the versus menu's online button, the finds, a bomb, the result frames, leaving. Targets come
// from the description only; the players' saves are read from their data folders.
#include <gtest/gtest.h>
#include <hiredis/hiredis.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/player/PlayerRecord.h"
#include "tests/hosts/CliPlayer.h"
#include "tests/hosts/RedisServer.h"
#include "tests/support/MenuWalk.h"
#include "tests/support/TestSupport.h"

using ZemTest::CliPlayer;
using ZemTest::MenuWalk;
using ZemTest::RedisServer;
using json = nlohmann::json;

namespace {

using Clock = std::chrono::steady_clock;

class OnlineMatchTest : public ::testing::Test {
protected:
    // A player's program on its own data folder, on its start menu.
    CliPlayer& start(std::string const& name, int seed) {
        const std::string data = tmp.file(name);
        players.push_back(std::make_unique<CliPlayer>(
            ZEM_CLI_PATH,
            std::vector<std::string>{"--control", "--seed", std::to_string(seed), "--name", name, "--assets",
                                     ZemTest::assetsDir(), "--data-dir", data, "--match-server", server.url()},
            std::vector<std::string>{"ZEM_MATCH_USER=" + server.user(), "ZEM_MATCH_PASSWORD=" + server.password()},
            data + ".log"));
        return *players.back();
    }

    // Rounds of `step` frames for every live program until `done` holds for each one's
    // description (index, description), at most `seconds` of real time: messages travel
    // through the server meanwhile.
    bool until(std::function<bool(size_t, json const&)> const& done, double seconds, int step = 2) {
        const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        for (;;) {
            bool all = true;
            for (size_t i = 0; i < players.size(); ++i) {
                if (!players[i]->alive()) continue;
                all = done(i, players[i]->describe()) && all;
            }
            if (all) return true;
            if (Clock::now() > deadline) return false;
            for (auto& p : players)
                if (p->alive()) p->frames(step);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // A new player's way to the versus menu: the story first (the host's first-start screen
    // names the player, the world selection welcomes him), back, then the versus game.
    static bool toVersusMenu(CliPlayer& p) {
        MenuWalk walk(p);
        return walk.reach(1, 2) && walk.tap("caption", "Story Game") && walk.reach(3) && walk.answer("OK") &&
               walk.dialogsClosed() && walk.tap("name", "returnBtn") && walk.reach(1) &&
               walk.tap("caption", "VS Game") && walk.reach(9);
    }

    // Every program walks to the versus menu and taps its online button; then until each
    // plays an online field with `count` players.
    bool matchUp(size_t count) {
        for (auto& p : players)
            if (!toVersusMenu(*p)) return false;
        for (auto& p : players) {
            MenuWalk walk(*p);
            if (!walk.tap("caption", "Online VS")) return false;
        }
        return until(
            [count](size_t, json const& d) {
                return d["state"] == 2 && !d["world"].is_null() && d["world"]["mode"] == "play" &&
                       d["online"]["players"].size() == count;
            },
            30);
    }

    // One move of a player who is after the objectives: a tap on each picture on screen that
    // answers an objective not yet answered by this move's taps, else a drag towards the
    // nearest answering picture, else a few frames. False when the field is not in play.
    static bool playOneMove(CliPlayer& p) {
        json d = p.describe();
        if (d["world"].is_null() || d["world"]["mode"] != "play") return false;
        std::set<std::string> open;
        for (json const& o : d["world"]["objectives"]) open.insert(o["tag"].get<std::string>());
        auto answers = [&open](json const& obj) {
            if (obj["locked"] || obj["type"] != "normal") return false;
            for (json const& t : obj["tags"])
                if (open.count(t.get<std::string>())) return true;
            return false;
        };
        // The heads-up display takes the touches over it.
        auto covered = [&d](json const& obj) {
            for (json const& w : d["window"])
                if (std::abs(obj["x"].get<float>() - w["x"].get<float>()) < w["w"].get<float>() / 2 &&
                    std::abs(obj["y"].get<float>() - w["y"].get<float>()) < w["h"].get<float>() / 2)
                    return true;
            return false;
        };
        bool tapped = false;
        const float middle = d["surface"]["width"].get<float>() / 2;
        json nearest;
        for (json const& obj : d["world"]["objects"]) {
            if (!answers(obj)) continue;
            if (obj["onScreen"] && !covered(obj)) {
                p.command("tap " + std::to_string(obj["x"].get<int>()) + " " + std::to_string(obj["y"].get<int>()));
                for (json const& t : obj["tags"]) open.erase(t.get<std::string>());
                tapped = true;
            } else if (nearest.is_null() ||
                       std::abs(obj["x"].get<float>() - middle) < std::abs(nearest["x"].get<float>() - middle)) {
                nearest = obj;
            }
        }
        if (tapped) {
            p.frames(2);
        } else if (!nearest.is_null()) {
            const float dx = std::max(-middle * 0.8f, std::min(middle * 0.8f, nearest["x"].get<float>() - middle));
            p.drag(middle + dx / 2, 160, middle - dx / 2, 160, 8);
        } else {
            p.frames(4);
        }
        return true;
    }

    // The coins of the record saved in a player's data folder; -1 without a readable save.
    int savedCoins(std::string const& name) {
        std::ifstream in(tmp.file(name) + "/player.rd", std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Zem::PlayerRecord saved{Zem::PlayerRecord::NoLoad{}};
        Zem::PlayerRecord::SavedMissions missions;
        return !bytes.empty() && saved.decodeSaveFile(bytes.data(), bytes.size(), missions) ? saved.m_coin : -1;
    }

    static json player(json const& d, int id) {
        for (json const& p : d["online"]["players"])
            if (p["id"] == id) return p;
        return json();
    }
    static std::vector<std::string> captions(json const& d) {
        std::vector<std::string> out;
        for (json const& w : d["window"]) out.push_back(w["caption"].get<std::string>());
        return out;
    }
    static bool shows(json const& d, std::string const& caption) {
        for (std::string const& c : captions(d))
            if (c == caption) return true;
        return false;
    }

    // The one room's stream, as the server's administrator finds it.
    std::string roomStream() {
        RedisServer::Reply r = server.admin({"KEYS", "{r*}:s"});
        if (!r || r->type != REDIS_REPLY_ARRAY || r->elements != 1) return "";
        return std::string(r->element[0]->str, r->element[0]->len);
    }

    void TearDown() override {
        // Each program still running ends cleanly (no sanitizer report either).
        for (auto& p : players) {
            if (!p->alive()) continue;
            const int status = p->quit();
            std::ifstream in(p->logFile());
            const std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(status, 0) << log.substr(log.size() > 4000 ? log.size() - 4000 : 0);
        }
    }

    RedisServer server;
    ZemTest::TempDir tmp;
    std::vector<std::unique_ptr<CliPlayer>> players;
};

}  // namespace

TEST_F(OnlineMatchTest, TwoProgramsPlayAMatchToItsResult) {
    std::string error;
    ASSERT_TRUE(server.start(error, 200)) << error;
    CliPlayer& ann = start("Ann", 5);
    CliPlayer& bob = start("Bob", 8);
    ASSERT_TRUE(matchUp(2));
    // Each sees the other as player 1, with the name it announced.
    EXPECT_EQ(player(ann.describe(), 1)["name"], "Bob");
    EXPECT_EQ(player(bob.describe(), 1)["name"], "Ann");
    const int annCoins = savedCoins("Ann"), bobCoins = savedCoins("Bob");

    // Bob finds a thing; Ann sees it.
    for (int i = 0; i < 60 && bob.describe()["world"]["found"] == 0; ++i) ASSERT_TRUE(playOneMove(bob));
    const json bobFound = bob.describe()["world"]["found"];
    ASSERT_GT(bobFound.get<int>(), 0);
    ASSERT_TRUE(until([&](size_t i, json const& d) { return i != 0 || player(d, 1)["progress"] == bobFound; }, 10));

    // Ann throws a bomb: on Bob's field her face comes in and the dirt lands.
    json throwButton = MenuWalk::find(ann.describe(), "name", "VSThrowBtn");
    ASSERT_FALSE(throwButton.is_null());
    ann.tapAt(throwButton);
    EXPECT_EQ(ann.describe()["online"]["bombsUsed"], 1);
    ASSERT_TRUE(until([](size_t i, json const& d) { return i != 1 || d["online"]["attackedBy"] == json::array({1}); },
                      10));
    ASSERT_TRUE(until([](size_t i, json const& d) { return i != 1 || d["world"]["dirts"].get<int>() > 0; }, 15));

    // Someone holding the players' password writes straight into the room's stream as either
    // seat: "I won". Then each finds one more thing and sees the other's find: the forged
    // entries came before those in the stream, so both have read them, and neither took them.
    const std::string stream = roomStream();
    ASSERT_FALSE(stream.empty());
    for (const char* seat : {"1", "2"}) {
        RedisServer::Reply r = server.player({"XADD", stream, "*", "f", seat, "n", "9999", "d",
                                              std::string("\x65\x00\x01\x00\x00\x00\x00", 7), "m", "0"});
        ASSERT_TRUE(r && r->type == REDIS_REPLY_STRING) << ZemTest::describeReply(r.get());
    }
    for (CliPlayer* p : {&ann, &bob}) {
        const int before = p->describe()["world"]["found"];
        for (int i = 0; i < 60 && p->describe()["world"]["found"] == before; ++i) ASSERT_TRUE(playOneMove(*p));
    }
    const json annFound = ann.describe()["world"]["found"], bobFound2 = bob.describe()["world"]["found"];
    ASSERT_TRUE(until(
        [&](size_t i, json const& d) { return player(d, 1)["progress"] == (i == 0 ? bobFound2 : annFound); }, 10));
    for (CliPlayer* p : {&ann, &bob}) {
        json d = p->describe();
        EXPECT_EQ(d["world"]["mode"], "play");
        EXPECT_EQ(player(d, 1)["state"], "playing");
    }

    // Ann plays on to the end; Bob's program runs on meanwhile.
    for (int move = 0; move < 400 && playOneMove(ann); ++move) bob.frames(2);
    json a = ann.describe();
    ASSERT_EQ(a["world"]["mode"], "win") << "Ann found " << a["world"]["found"];
    ASSERT_TRUE(until([](size_t i, json const& d) { return i != 1 || d["world"]["mode"] == "lose"; }, 10));
    json b = bob.describe();
    // Every find of Ann's reached Bob before her result.
    EXPECT_EQ(player(b, 1)["progress"], a["world"]["found"]);

    // Both result frames say who won; the coins are paid once and saved.
    EXPECT_EQ(a["online"]["result"], json::parse(R"({"won":true,"rows":[{"id":0,"result":"Win"},{"id":1,"result":"Lose"}]})"));
    EXPECT_EQ(b["online"]["result"], json::parse(R"({"won":false,"rows":[{"id":1,"result":"Win"},{"id":0,"result":"Lose"}]})"));
    EXPECT_TRUE(shows(a, "You Win! +20 Coins!")) << a["window"].dump();
    EXPECT_TRUE(shows(b, "You Lose! +2 Coins!")) << b["window"].dump();
    // On top of the coins picked up on the field (the last ones land after the end).
    for (auto& p : players) p->frames(90);
    const int annPaid = annCoins + ann.describe()["world"]["coinsGot"].get<int>() + 20;
    const int bobPaid = bobCoins + bob.describe()["world"]["coinsGot"].get<int>() + 2;
    EXPECT_EQ(savedCoins("Ann"), annPaid);
    EXPECT_EQ(savedCoins("Bob"), bobPaid);

    // Bob leaves from his frame: he is on the start menu, and Ann sees him gone, without an
    // alert now that the game is decided.
    json leave = MenuWalk::find(b, "name", "_leaveBtn");
    ASSERT_FALSE(leave.is_null());
    bob.tapAt(leave);
    ASSERT_TRUE(until([](size_t i, json const& d) { return i == 1 ? d["state"] == 1 : player(d, 1)["left"] == true; },
                      10));
    EXPECT_TRUE(ann.describe()["hostAlert"].is_null());
    EXPECT_EQ(savedCoins("Ann"), annPaid);
    EXPECT_EQ(savedCoins("Bob"), bobPaid);
}

TEST_F(OnlineMatchTest, FourProgramsAreSeatedTogetherAndOneWins) {
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    const std::vector<std::string> names = {"Ann", "Bob", "Cy", "Dee"};
    for (size_t i = 0; i < names.size(); ++i) start(names[i], 20 + static_cast<int>(i));
    ASSERT_TRUE(matchUp(4));
    for (size_t i = 0; i < players.size(); ++i) {
        json d = players[i]->describe();
        std::set<std::string> seen;
        for (int id = 1; id <= 3; ++id) seen.insert(player(d, id)["name"].get<std::string>());
        std::set<std::string> others(names.begin(), names.end());
        others.erase(names[i]);
        EXPECT_EQ(seen, others) << names[i];
    }

    CliPlayer& cy = *players[2];
    for (int move = 0; move < 400 && playOneMove(cy); ++move)
        for (size_t i = 0; i < players.size(); ++i)
            if (i != 2) players[i]->frames(2);
    ASSERT_EQ(cy.describe()["world"]["mode"], "win");
    ASSERT_TRUE(until([](size_t i, json const& d) { return i == 2 || d["world"]["mode"] == "lose"; }, 10));
    for (size_t i = 0; i < players.size(); ++i) {
        json d = players[i]->describe();
        json rows = d["online"]["result"]["rows"];
        ASSERT_EQ(rows.size(), 4u) << names[i];
        // Cy first, in every program's numbering; the others after her.
        int cyId = 0;
        for (json const& p : d["online"]["players"])
            if (p["name"] == "Cy") cyId = p["id"];
        EXPECT_EQ(rows[0], json({{"id", cyId}, {"result", "Win"}})) << names[i];
        for (size_t r = 1; r < 4; ++r) EXPECT_EQ(rows[r]["result"], "Lose") << names[i];
    }

    // Cy asks for a rematch: every program goes on to a story level.
    ASSERT_TRUE(MenuWalk(cy).tap("name", "_restartBtn"));
    EXPECT_TRUE(until(
        [](size_t, json const& d) { return d["state"] == 2 && !d["world"].is_null() && d["world"]["levelType"] != 5; },
        15));
}

TEST_F(OnlineMatchTest, APlayerKilledMidMatchIsSeenToLeaveWithinSeconds) {
    std::string error;
    ASSERT_TRUE(server.start(error, 200, 1500)) << error;
    CliPlayer& ann = start("Ann", 5);
    CliPlayer& bob = start("Bob", 8);
    ASSERT_TRUE(matchUp(2));
    for (int i = 0; i < 5; ++i) playOneMove(ann);
    bob.kill();
    const auto killed = Clock::now();
    ASSERT_TRUE(until([](size_t, json const& d) { return player(d, 1)["left"] == true; }, 10));
    EXPECT_LT(Clock::now() - killed, std::chrono::seconds(6));
    json d = ann.describe();
    ASSERT_FALSE(d["hostAlert"].is_null());
    EXPECT_EQ(d["hostAlert"]["message"], "Network is not stable,Connect Fail");
    // The alert's answer leaves the match for the start menu.
    EXPECT_EQ(ann.command("alert ok").rfind("ok", 0), 0u);
    ASSERT_TRUE(until([](size_t, json const& d) { return d["state"] == 1; }, 5));
}

TEST_F(OnlineMatchTest, BackingOutOfTheVersusMenuWhileWaitingLeavesTheQueue) {
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    CliPlayer& ann = start("Ann", 5);
    ASSERT_TRUE(toVersusMenu(ann));
    MenuWalk walk(ann);
    ASSERT_TRUE(walk.tap("caption", "Online VS"));
    auto queued = [this] { return server.admin({"ZCARD", "{mm}:q"})->integer; };
    ASSERT_TRUE(until([&](size_t, json const&) { return queued() == 1; }, 10));
    ASSERT_TRUE(walk.tap("picture", "UI/button_end_menu.png"));
    ASSERT_TRUE(walk.reach(1));
    EXPECT_TRUE(until([&](size_t, json const&) { return queued() == 0; }, 10));
    EXPECT_EQ(ann.describe()["online"]["match"]["requested"], false);
}
