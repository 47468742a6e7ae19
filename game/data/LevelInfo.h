#pragma once
// The story worlds: for each world its boss, weather, map nodes and the paths between
// them, read once at start-up from "data/ios/levelInfo.txt".
#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Singleton.h"

namespace Zem {

enum WeatherType { WEATHER_NONE = 0, WEATHER_SNOW = 1, WEATHER_RAIN = 2, WEATHER_WATER = 3 };

// Node kinds (also the level type of the stage played there).
enum NodeKind {
    NODE_NORMAL = 0,
    NODE_TREASURE = 1,
    NODE_BOSS = 2,
    NODE_WAYPOINT = 4,      // only in the file: extends the current path
    NODE_STORY_BASE = 1000  // and above: the stage's story talk is always shown
};

// Display name of a world before translation: "Snow World" ... "Hot Memory" for 1-14,
// "So Young" below 1. Ids above 14 have no name (empty).
const char* getWorldName(int worldId);

struct LevelInfo {
    int m_id = 0;
    int m_bossId = 0;
    int m_weather = WEATHER_NONE;
    std::string m_name;
    std::vector<Vector2> m_nodes;
    // Path i runs from node i through its waypoints to node i + 1.
    std::vector<std::vector<Vector2>> m_paths;
    std::vector<int> m_nodeKinds;

    // Stages are 1 .. nodes - 1; node 0 is the start.
    int getStageCount() const { return m_nodes.size() > 1 ? int(m_nodes.size()) - 1 : 0; }
};

class LevelInfoManager : public Singleton<LevelInfoManager> {
public:
    // Creates the catalogue and loads the shipped file, once.
    static void init();

    void load();
    // Reads a level file at a resource path; a missing or empty file leaves the catalogue
    // empty. Returns the number of worlds stored.
    int loadFile(const char* path);
    // Parses the file's text (whitespace-separated tokens, world after world).
    int parse(const std::string& text);

    // The world, or null when the catalogue has no such id.
    const LevelInfo* getLevelInfo(int world) const;
    // Node kind of the stage; 0 for an unknown world or a stage without a node.
    int getLevelType(int world, unsigned stage) const;
    // True when the stage is the world's last one (or the world has no stage at all).
    bool isLevelEnd(int world, unsigned stage) const;

    const std::map<int, LevelInfo>& getLevels() const { return m_levels; }

private:
    std::map<int, LevelInfo> m_levels;
};

}  // namespace Zem
