/*
 * Turns the whitespace-separated level text into a map of worlds by id and answers stage questions
 * from it. init() runs load(), loadFile() empties the map and passes the text to parse(), and the
 * lookups read the result. A stage number is an index into the node lists of its world, so m_nodes
 * and m_nodeKinds must grow together. Unknown worlds or stages get a default answer instead of an
 * error.
 */
#include "game/data/LevelInfo.h"

#include <sstream>

#include "engine/services/Platform.h"
#include "game/data/CatalogFiles.h"

namespace Zem {

static const char* const kWorldNames[14] = {
    "Snow World",  "Forest Adventure", "Caribbean Sea", "Spacecraft", "Halloween Magic",
    "Gangnam Dance", "Pink Life",      "Merry Christmas", "Cake Story", "Snake Island",
    "Life of Bi",  "Angry Chicken",    "For a Job",     "Hot Memory"};

const char* getWorldName(int worldId) {
    if (worldId < 1) return "So Young";
    if (worldId > 14) return "";
    return kWorldNames[worldId - 1];
}

void LevelInfoManager::init() {
    if (ms_singleton) return;
    create()->load();
}

void LevelInfoManager::load() { loadFile("data/ios/levelInfo.txt"); }

int LevelInfoManager::loadFile(const char* path) {
    m_levels.clear();
    return loadCatalogFile(path, [this](const std::string& text) { return parse(text); });
}

static int weatherFromWord(const std::string& word) {
    if (word == "Snow") return WEATHER_SNOW;
    if (word == "Rain") return WEATHER_RAIN;
    if (word == "Water") return WEATHER_WATER;
    return WEATHER_NONE;
}

int LevelInfoManager::parse(const std::string& text) {
    std::istringstream in(text);
    int stored = 0;
    int id = 0;
    while (in >> id && id > 0) {
        // File ids above 100 are stored as negative ids: 101 becomes -1 and 105 becomes -5, so
        // getWorldName() gives them "So Young".
        if (id > 100) id = 100 - id;
        LevelInfo info;
        info.m_id = id;
        info.m_name = getWorldName(id);
        std::string weather;
        if (!(in >> info.m_bossId >> weather)) break;
        info.m_weather = weatherFromWord(weather);

        std::vector<Vector2> path;
        float x = 0, y = 0;
        bool complete = false;
        while (in >> x >> y) {
            // A negative x ends the world, but x and y are read as a pair, so the end mark needs a
            // y as well.
            if (x < 0) {
                complete = true;
                break;
            }
            int kind = 0;
            if (!(in >> kind)) break;
            Vector2 point(x, y);
            path.push_back(point);
            if (kind == NODE_WAYPOINT) continue;
            if (kind == 3) kind = NODE_NORMAL;
            // The first node has no predecessor and closes no path. For node A, waypoint W, node B
            // the stored path is A, W, B, and the next path starts again at B.
            if (!info.m_nodes.empty()) info.m_paths.push_back(path);
            path.assign(1, point);
            info.m_nodes.push_back(point);
            info.m_nodeKinds.push_back(kind);
        }
        // A world cut short by the end of the text is kept with what it has.
        if (m_levels.emplace(id, info).second) ++stored;
        if (!complete) break;
    }
    return stored;
}

const LevelInfo* LevelInfoManager::getLevelInfo(int world) const {
    auto it = m_levels.find(world);
    return it == m_levels.end() ? nullptr : &it->second;
}

int LevelInfoManager::getLevelType(int world, unsigned stage) const {
    const LevelInfo* info = getLevelInfo(world);
    if (!info || stage >= info->m_nodeKinds.size()) return NODE_NORMAL;
    return info->m_nodeKinds[stage];
}

bool LevelInfoManager::isLevelEnd(int world, unsigned stage) const {
    const LevelInfo* info = getLevelInfo(world);
    // This test also keeps size() - 1 from wrapping around for an empty list. With 4 nodes, stages
    // 3 and above count as the end.
    if (!info || info->m_nodes.size() < 2) return true;
    return stage >= info->m_nodes.size() - 1;
}

}  // namespace Zem
