#pragma once
// Story conversations per stage and the talks that introduce missions, read from the
// language's "start_talk.txt" and "missionTalk.txt".
#include <map>
#include <string>
#include <vector>

#include "engine/Singleton.h"

namespace Zem {

struct TalkInfo {
    int speaker = 0;  // 1-based index into the talk's speakers
    std::string text;
};

struct LevelTalkInfo {
    // "player", "boss" or a character id in decimal.
    std::vector<std::string> speakers;
    std::vector<TalkInfo> lines;
};

class LevelTalkInfoManager : public Singleton<LevelTalkInfoManager> {
public:
    // Creates the catalogue, which loads the language's files; once.
    static void init();

    LevelTalkInfoManager();

    // Empties both tables; story talks are read only for the Chinese languages.
    void load();
    void loadTalk();
    void loadMission();
    // The same from given resource paths. A missing or empty file leaves its table as it
    // was; otherwise the table is replaced. Return false for a missing or empty file.
    bool loadTalkFile(const char* path);
    bool loadMissionFile(const char* path);
    void parseTalk(const std::string& text);
    void parseMission(const std::string& text);

    // The story talk of a stage: before it starts (level map) or during play.
    const LevelTalkInfo* getLevelTalkInfo(int world, int stage, bool before) const;
    // One of the mission type's talks, chosen at random; null when the type has none.
    const LevelTalkInfo* getTalkInfoFromMission(int missionType) const;

    // Keys of story talks. A stage number of 100 or more would take the key of a stage of
    // the next world, and a world number beyond MAX_TALK_WORLD would not fit an int: such
    // talks are read past but not stored, and never found.
    static constexpr int MAX_TALK_STAGE = 99;
    static constexpr int MAX_TALK_WORLD = 200000;
    static bool hasTalkKey(int world, int stage) {
        return stage >= 0 && stage <= MAX_TALK_STAGE && world >= -MAX_TALK_WORLD && world <= MAX_TALK_WORLD;
    }
    static int talkKey(int world, int stage, bool before) { return world * 10000 + stage * 100 + (before ? 1 : 0); }

    const std::map<int, LevelTalkInfo>& getStoryTalks() const { return m_talks; }
    const std::map<int, std::vector<LevelTalkInfo>>& getMissionTalks() const { return m_missionTalks; }

private:
    std::map<int, LevelTalkInfo> m_talks;
    std::map<int, std::vector<LevelTalkInfo>> m_missionTalks;
};

class TipsManager : public Singleton<TipsManager> {
public:
    // Creates the list and loads the language's tips, once.
    static void init();

    void load();
    // A missing or empty file keeps the list as it was; false then.
    bool loadFile(const char* path);
    // One tip per line, up to a line "End", an empty line or the end of the text.
    void parse(const std::string& text);

    // A tip chosen at random; the argument has no effect. An empty list yields an empty
    // text and draws no random number.
    const std::string& getRandomTip(int) const;

    const std::vector<std::string>& getTips() const { return m_tips; }

private:
    std::vector<std::string> m_tips;
};

}  // namespace Zem
