#pragma once
// Everything the game knows about its one player, the rules that change it, the derived
// gameplay attributes and the save file. The record's own rules neither save nor announce
// unless noted; whoever changes it saves it and announces the change.
#include <string>
#include <vector>

#include "game/data/MissionManager.h"
#include "net/Octets.h"

namespace Zem {

class OctetsStream;

typedef int SkillType;

struct PlayerSkillInfo {
    int type;
    int level;
    bool operator==(const PlayerSkillInfo& o) const { return type == o.type && level == o.level; }
};

// Record change kinds of notifyAllUIPlayerRecordChange.
enum RecordChangeKind {
    RECORD_CHANGE_CHARACTER = 0,
    RECORD_CHANGE_COIN = 1,
    RECORD_CHANGE_EXP = 2,
    RECORD_CHANGE_EYE = 3,
    RECORD_CHANGE_TIME = 4,
    RECORD_CHANGE_CLEAN = 5,
    RECORD_CHANGE_BOMB = 6,
    RECORD_CHANGE_RESTART = 7,
    RECORD_CHANGE_MISSION = 8,
    RECORD_CHANGE_UNLOCK = 9,
    RECORD_CHANGE_LEVEL = 10,
};

class PlayerRecord {
public:
    // Builds the record and reads the save: init, load, derived attributes.
    PlayerRecord();
    // A record with its initial values that reads no file.
    struct NoLoad {};
    explicit PlayerRecord(NoLoad);

    static PlayerRecord* getInstance();
    static bool isAvalible();

    void init();

    // Experience and level.
    static int getNeedExp(int level);
    float getLevelExpPercentage() const;
    int addExp(int exp);
    void setCurLevel(int level);
    static std::string getLevelString(int level);
    std::string getLevelString() const { return getLevelString(m_level); }
    std::string getStageNameString() const;

    // Items: kind 3 eye, 4 time, 5 clean, 6 bomb. Saves in every case.
    bool useItem(int kind);

    // Skills.
    int getSkillLevel(int type) const;
    // Coins to raise a skill from `level`; 0 at or above its maximum level.
    static int getSkillUpgradeCost(int type, int level);
    // Whether some skill below its maximum level costs no more than the coins at hand
    // (never while the record is new).
    bool canUpdateSkill() const;
    // Raises one skill by one level; the caller has taken the coins and saves.
    void skillLevelUp(int type);
    void clearNoNeedSkill();

    // Character and derived attributes.
    void setIconId(int id);
    void resetValue();
    void genSecondAttribute(int type, int level);
    void genSecondAttributes();
    void genSecondAttributeByIcon();
    bool isPlayerUnlock(int id) const;
    void addUnlockPlayer(int id);

    // Worlds.
    int getUnlockLevelNum() const { return static_cast<int>(m_worldProgress.size()); }
    int finishLevel(int world);
    void checkNewLevel();

    // Daily login streak: the award day, 0 (streak restarted) or -1 (nothing new).
    int checkLogin(bool firstLogin);

    void setEndlessMaxScore(int score);
    void winVS();
    void onShareScore();

    static std::string getIconFileName(int id);
    static std::string getTalkFileName(int id);
    std::string getIconFile() const { return getIconFileName(m_iconId); }
    std::string getTalkFile() const { return getTalkFileName(m_iconId); }

    // The boss of the current world (the world must be in the level catalogue).
    int getBossId() const;
    std::string getBossIconFile() const { return getIconFileName(getBossId()); }
    std::string getBossTalkFile() const { return getTalkFileName(getBossId()); }
    std::string getBossName() const;

    std::string getLocaleResPathFile(const char* file) const;

    // Ads pacing.
    bool shouldShowAds() const;
    void showFullScreenAds() const;
    void showVTimeAds() const;

    // Save files: player.rd with its copy player.bk.
    void save();
    void load();
    static bool backup();
    static void saveAudioConfig();
    static void loadAudioConfig();
    void updateExtra() {}

    // The payload of the save in its field order (missions from the mission manager).
    Octets encodePayload();
    // Reads a whole save file (envelope and payload) into this record and `missions`
    // without touching either on failure. False for an empty or cut payload.
    using SavedMissions = Zem::SavedMissions;
    bool decodeSaveFile(const unsigned char* data, size_t size, SavedMissions& missions);

    // Saved fields.
    std::string m_name;
    int m_iconId;
    int m_level;
    int m_exp;
    int m_coin;
    std::vector<PlayerSkillInfo> m_skills;
    std::vector<int> m_unlockedPlayers;
    int m_curWorld;
    int m_curStage;
    std::vector<int> m_worldProgress;
    unsigned char m_isNew;
    unsigned char m_tutorialDone;
    int m_eyeItemNum;
    int m_timeItemNum;
    int m_cleanItemNum;
    int m_bombItemNum;
    int m_restartItemNum;
    int m_vsWinNum;
    int m_bombUseNum;
    int m_eyeUseNum;
    int m_timeUseNum;
    int m_cleanUseNum;
    int m_shareNum;
    int m_endlessMaxScore;
    int m_language;
    std::string m_deviceId;
    std::vector<int> m_loginInfo;

    // Not saved: the new-player view has named this new record (once per new record).
    bool m_newPlayerChosen = false;

    // Derived attributes (never saved).
    float m_firstObjTimeBonus;
    float m_nextObjTimeBonus;
    float m_findTimeBonus;
    float m_wrongTapPenalty;
    float m_dirtTimeFactor;
    float m_itemCoolDownFactor;
    float m_dirtAttackFactor;
    float m_findCoinBonus;
    float m_boxCoinChance;
    float m_coinObjValue;
    float m_starCoinBonus;
    float m_endlessTimeCap;
    float m_rebornTime;
    int m_rebornNum;
    float m_hourglassTimeBonus;
    float m_dirtCharFactor;
    float m_treasureStartTime;
    float m_startTime;
    float m_timeItemBonus;
    bool m_dirtGivesCoin;
    bool m_dirtGivesTime;
    bool m_richMissions;
    float m_bossSkillIntervalFactor;
    float m_lowTimeFlowFactor;
    bool m_hourglassGivesCoin;
    bool m_missionCoinBonus;
};

// value + add, held within the int range (counts read from a damaged save can be huge).
int addCapped(int value, int add);

// Broadcasts a record change to the host, then to the listener (the live playfield).
void notifyAllUIPlayerRecordChange(int kind);
extern void (*recordChangeListener)(int kind);
// Day of the year (0-365) of the local time (the clock service).
int getCurrentDay();
// The full-screen ads method by the online parameters "FullAdsMethod" and "FullAdsPercent".
int getFullAdsMethod();

}  // namespace Zem
