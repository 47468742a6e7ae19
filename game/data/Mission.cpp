/*
 * Draws the rewards of a side goal, decides whether a reported value meets it and builds its
 * texts. The constructor calls computeOutcome(), so each newly built mission, even one of type -1,
 * consumes random numbers and has rewards before anyone shows or pays it. The type selects the
 * finish rule, the reward bonus and the text, while the parameter is the target number or boss id.
 */
#include "game/data/Mission.h"

#include <cstdio>
#include <cstdlib>

#include "engine/LocaleManager.h"
#include "game/player/PlayerRecord.h"

namespace Zem {

namespace {

// Gives 0 to n - 1, because lrand48() is never negative; n must be above 0.
int draw(int n) { return static_cast<int>(lrand48() % n); }

// Indexed by mission type, so the order must follow the MissionType values.
const char* const MISSION_TEXTS[18] = {
    "Finish study of the tutorial",
    "Twitter Master: Share to twitter",
    "Sharp Eye: Win a game in %d time",
    "Coin Hunter: Find more than %d coin in a game",
    "Fun Dude: Play multiplay game with friends %d times",
    "Winner: Play multiplay game %d times",
    "Win a game without any error",
    "Win a game with 3 stars score",
    "Use a PK Item in VS Match",
    "Be a special joker in a VS Game",
    "Risk-taker: Open %d boxes in a game",
    "Challenge: Play a Endless Mode Game",
    "Find at least %d things in a Endless Mode Game",
    "Big winner: Defeat a Boss",
    "Your Fate: Defeat %s",
    "Upgrade one of your skills",
    "Get or Buy a item",
    "Unlock a new character",
};

// Indexed by m_specialType, in the order eye, time, clean, bomb, restart.
const char* const ITEM_NAMES[5] = {"Smart Eye", "Reverse Clock", "Super Broom", "Super Bomb", "Reborn"};

}  // namespace

Mission::Mission(int type, int parameter) : m_type(type), m_param(parameter) { computeOutcome(); }

bool Mission::isFinish(int value) const {
    switch (m_type) {
        case 0: case 1: case 4: case 5: case 6: case 11: case 13: case 15: case 16: case 17:
            return true;
        case 14:
            return value == m_param;
        // For time the parameter is an upper limit: with 40, a value of 40 passes and 41 does not.
        // The default case treats it as a minimum.
        case 2:
            return value <= m_param;
        default:
            return value >= m_param;
    }
}

void Mission::computeOutcome() {
    m_coin = 0;
    m_exp = 0;
    m_specialType = -1;
    m_specialNum = 0;
    m_exp = (draw(6) + 3) * 10;
    if (draw(100) <= 9) {
        m_specialType = draw(5);
        m_specialNum = 1;
    } else {
        m_coin = (draw(5) + 2) * 10;
    }
    const PlayerRecord* record = PlayerRecord::getInstance();
    // This draws experience and coins anew, 30 to 90 each in steps of 15, so an item reward comes
    // with coins too. Without an item the raised count pays nothing, since paysItem() also needs a
    // type.
    if (record && record->m_richMissions) {
        m_exp = (draw(5) + 2) * 15;
        m_specialNum += 1;
        m_coin = (draw(5) + 2) * 15;
    }
    // Multipliers work on the amounts drawn above: 60 experience becomes 300, and a single item
    // becomes three.
    if (m_type == MISSION_ANY_BOSS || m_type == MISSION_BOSS || m_type == MISSION_UNLOCK_CHARACTER) {
        m_exp *= 5;
        m_coin *= 5;
        m_specialNum += 2;
    } else if (m_type == MISSION_UPGRADE_SKILL) {
        m_exp *= 2;
        m_specialNum += draw(2);
        m_coin *= 3;
    }
    // Added after the multipliers, so the bonus stays exactly 100 for every mission type.
    if (record && record->m_missionCoinBonus) m_coin += 100;
}

std::string Mission::toString() const {
    if (m_type < 0 || m_type > 17) return "Error Mission";
    std::string text = getLocaleFormat(MISSION_TEXTS[m_type]);
    char out[1024];
    // The placeholder is looked for in the localized text, and it decides whether the boss name or
    // the parameter is filled in.
    if (text.find("%s") != std::string::npos) {
        const PlayerRecord* record = PlayerRecord::getInstance();
        std::string boss = record ? record->getBossName() : std::string();
        snprintf(out, sizeof out, text.c_str(), boss.c_str());
        return out;
    }
    if (text.find("%d") != std::string::npos) {
        snprintf(out, sizeof out, text.c_str(), m_param);
        return out;
    }
    return text;
}

std::string Mission::getRewardString() const {
    char head[1024];
    snprintf(head, sizeof head, getLocaleFormat("%s\nExp+%d;").c_str(), toString().c_str(), m_exp);
    char tail[256];
    if (paysItem() && m_specialType < 5) {
        snprintf(tail, sizeof tail, "%s:+%d", getLocaleString(ITEM_NAMES[m_specialType]).c_str(),
                 m_specialNum);
    } else {
        snprintf(tail, sizeof tail, getLocaleFormat("Coins:+%d").c_str(), m_coin);
    }
    return std::string(head) + tail;
}

}  // namespace Zem
