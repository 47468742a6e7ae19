#pragma once
// The missions the player holds (at most one per type), the offers, completions and
// rewards, and the mission block of the save.
#include <map>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "game/data/Mission.h"

namespace Zem {

class OctetsStream;

// The mission block as read from a save: (type, parameter) per mission and the finished
// count, before the rewards are drawn.
struct SavedMissions {
    struct Entry {
        int type;
        int param;
    };
    std::vector<Entry> missions;
    int finished = 0;
};

class MissionManager : public Singleton<MissionManager> {
public:
    static void init() { create(); }

    const Mission* getMissionByType(int type) const;
    int missionCount() const { return static_cast<int>(m_missions.size()); }
    int finishedCount() const { return m_finishedNum; }

    // Whether to offer a mission now: fewer held than a draw of 1-3.
    bool shouldGenerateMission() const;
    // The offer for the current stage (type -1 for none), with its rewards drawn.
    Mission generateMission() const;
    Mission generateNormalMission() const;
    Mission generateTresureMission() const;
    Mission generateBossMission() const;
    Mission generateStoryMission(int levelType) const;

    // Refused for type -1 or a type already held; otherwise stored, announced and saved.
    bool addMission(const Mission& mission);
    // Pays and removes the held mission of `type` when `value` meets it; otherwise returns a
    // mission of type -1 and changes nothing.
    Mission finishMission(int type, int value);
    // finishMission; when a mission was finished, its dialog (with the stamp) is queued
    // with animation and the answer is true.
    bool checkMission(int type, int value);

    std::vector<std::string> getMissionStrings() const;
    std::string getAllMissionString() const;

    // The save block: count, (type, parameter) per mission in type order, finished count.
    void saveToOctStream(OctetsStream& os) const;
    void loadFromOctStream(const OctetsStream& os);
    // Reads a block without applying it (throws Protocol::Exception when cut short).
    static void readBlock(const OctetsStream& os, SavedMissions& out);
    // Inserts the read missions with fresh rewards (a held type keeps its entry).
    void applyBlock(const SavedMissions& block);

private:
    std::map<int, Mission> m_missions;
    int m_finishedNum = 0;
};

// MissionManager::checkMission for callers outside the playfield (false without a manager).
bool checkMission(int type, int value);

}  // namespace Zem
