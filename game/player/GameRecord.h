#pragma once
// The process-wide owner of the player record and of the local achievement map (record.rd).
#include <map>
#include <string>

#include "engine/Singleton.h"
#include "game/player/PlayerRecord.h"

namespace Zem {

class GameRecord : public Singleton<GameRecord> {
public:
    // Builds the record (reading the save; the mission manager must exist), fixes the path
    // of record.rd and reads it.
    GameRecord();

    void unlockAchievement(const char* id);
    void saveLocal();
    void loadLocal();
    void syncWithNet() {}

    PlayerRecord m_playerRecord;
    std::map<int, int> m_localAchievements;
    std::string m_localPath;
};

}  // namespace Zem
