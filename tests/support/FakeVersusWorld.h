/*
 * Records versus events as text in `calls`, so a test can compare their exact order and arguments.
 * Queries leave no line there: they answer from public fields a test sets directly, or from the
 * player map, which the add and lose events update.
 */
#pragma once
// An online playfield that writes down what the versus messages ask of it, one line per call,
// and registers itself as the live online world while it exists.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "net/VersusMessages.h"

namespace ZemTest {

class FakeVersusWorld : public Zem::IVersusWorld {
public:
    // Players 0 (local) and `peers`.
    explicit FakeVersusWorld(std::vector<int> peers = {1}) {
        m_players[0] = false;
        for (int id : peers) m_players[id] = false;
        Zem::Protocols::setOnlineWorld(this);
    }
    ~FakeVersusWorld() override {
        // Another world may have registered since, so only this one's own registration is
        // withdrawn.
        if (Zem::Protocols::onlineWorld() == this) Zem::Protocols::setOnlineWorld(nullptr);
    }

    int getMode() const override { return mode; }
    bool isQQVariant() const override { return qq; }
    bool hasPlayer(int id) const override { return m_players.count(id) != 0; }
    void addPlayerInfo(int id, const std::string& name, int iconId, int level) override {
        note("add " + std::to_string(id) + " '" + name + "' " + std::to_string(iconId) + " " + std::to_string(level));
        // emplace keeps an existing entry, so a repeated add is logged but doesn't revive a player
        // already marked lost.
        m_players.emplace(id, false);
    }
    void playerFindObj(int id, int left) override { note("find " + std::to_string(id) + " " + std::to_string(left)); }
    void playerFinish(int id, int place) override {
        note("finish " + std::to_string(id) + " " + std::to_string(place));
    }
    void playerLose(int id) override {
        note("lose " + std::to_string(id));
        m_players[id] = true;
    }
    // Skips local player 0 and is true when there are no peers. With peers 1 and 2, losing 1 gives
    // false, then losing 2 gives true.
    bool allPeersLost() const override {
        for (const auto& p : m_players)
            if (p.first != 0 && !p.second) return false;
        return true;
    }
    void win() override {
        note("win");
        mode = 2;
    }
    void fail() override {
        note("fail");
        mode = 4;
    }
    bool isAttackedBy(int id) const override { return attackers.count(id) != 0; }
    void beThrowDirtsByPlayer(int id, int dirtType, float strength) override {
        // The strength is cut toward zero, so 2.7 is logged as 2.
        note("throw " + std::to_string(id) + " " + std::to_string(dirtType) + " " +
             std::to_string(static_cast<int>(strength)));
    }
    void onRestartGame() override { note("restart"); }
    // The player stays in the map, so a peer who left without losing still keeps allPeersLost
    // false.
    void playerDisconnect(int id) override { note("left " + std::to_string(id)); }

    int mode = 1;
    bool qq = false;
    std::set<int> attackers;
    std::vector<std::string> calls;

private:
    void note(const std::string& line) { calls.push_back(line); }
    std::map<int, bool> m_players;  // id -> lost
};

}  // namespace ZemTest
