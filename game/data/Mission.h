#pragma once
// One side goal: a type with its parameter and the rewards drawn when it is created.
#include <string>

namespace Zem {

enum MissionType {
    MISSION_NONE = -1,
    MISSION_TUTORIAL = 0,
    MISSION_SHARE = 1,
    MISSION_WIN_IN_TIME = 2,
    MISSION_COINS = 3,
    MISSION_VS_FRIENDS = 4,
    MISSION_VS_ONLINE = 5,
    MISSION_NO_ERROR = 6,
    MISSION_THREE_STARS = 7,
    MISSION_VS_ITEM = 8,
    MISSION_VS_JOKER = 9,
    MISSION_BOXES = 10,
    MISSION_ENDLESS = 11,
    MISSION_ENDLESS_FINDS = 12,
    MISSION_ANY_BOSS = 13,
    MISSION_BOSS = 14,
    MISSION_UPGRADE_SKILL = 15,
    MISSION_GET_ITEM = 16,
    MISSION_UNLOCK_CHARACTER = 17,
};

struct Mission {
    // Draws the rewards (computeOutcome).
    explicit Mission(int type = MISSION_NONE, int parameter = 0);

    bool isFinish(int value) const;
    // Rewards: 30-80 experience and either 20-60 coins or (one time in ten) one item, then
    // the character and mission-type bonuses.
    void computeOutcome();
    // Whether the item reward is paid.
    bool paysItem() const { return m_specialType >= 0 && m_specialNum > 0; }
    std::string toString() const;
    std::string getRewardString() const;

    int m_type;
    int m_param;
    int m_coin;
    int m_exp;
    int m_specialType;  // -1 none, 0 eye, 1 time, 2 clean, 3 bomb, 4 restart
    int m_specialNum;
};

}  // namespace Zem
