#pragma once
// The match of two players on one device, kept across its games: both characters and names,
// each player's stock of items (taken from the device owner's) and the games each has won.
#include <string>

#include "game/ui/FastStoreUI.h"

namespace Zem {

class DoublePlayInfo : public IPlayerItemStock {
public:
    enum Item { EYE = 0, TIME = 1, CLEAN = 2, BOMB = 3 };

    // Built on first use: two different characters, empty stocks, no score.
    static DoublePlayInfo* getInstance();
    // Drops the match data (tests only).
    static void resetForTests();

    // A new match when the players left the last one: new characters, scores 0 and half
    // of each of the owner's eye, time, clean and bomb items for each player. A rematch
    // keeps everything.
    void reset();

    // Item k (Item) of player p (0 or 1); p and k outside their ranges read a spare slot.
    int& stock(int kind, int player);
    int stock(int kind, int player) const;
    int itemCount(int player, int kind) const override { return stock(kind, player); }
    void addItem(int player, int kind, int n) override;

    // The result frame's rematch: the next entry of the screen keeps the match.
    void requestRematch();
    // The screen is left: unless by a rematch, the players have left the match.
    void onScreenLeft();

    // The players left the match (true until a rematch is asked for).
    bool m_leave = true;
    int m_iconIds[2] = {1, 2};
    std::string m_names[2];
    // eye 0, eye 1, time 0, time 1, clean 0, clean 1, bomb 0, bomb 1.
    int m_items[8] = {};
    int m_scores[2] = {};
    // A rematch was asked for and the screen has not been left yet.
    bool m_rematch = false;

private:
    DoublePlayInfo();
    void drawCharacters();
    int m_spare = 0;
};

}  // namespace Zem
