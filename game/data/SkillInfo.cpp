/*
 * Reads skill records from text into a map keyed by type and turns a skill and level into its
 * description. Loading runs from init through load and loadFile to parse, which takes names and
 * texts from the file but costs and the top level from the tables here. Loading again empties the
 * map first, so pointers handed out by getSkillInfo do not outlive a reload.
 */
#include "game/data/SkillInfo.h"

#include <algorithm>
#include <sstream>

#include "game/data/CatalogFiles.h"

namespace Zem {

static const int kBaseCosts[SKILL_TYPE_COUNT] = {800, 800, 1000, 800, 500, 500, 500, 1000, 500, 500, 1000, 1500};
static const int kCostFactors[SKILL_MAX_LEVEL] = {1, 2, 4, 10, 30, 80};

int SkillInfo::getBaseCost(SkillType type) {
    return type >= 0 && type < SKILL_TYPE_COUNT ? kBaseCosts[type] : 0;
}

int SkillInfo::getCostFactor(int level) {
    return level >= 0 && level < SKILL_MAX_LEVEL ? kCostFactors[level] : 0;
}

// The value a skill type shows in its description at a level.
// Worked out in 64 bits: a level read from a save file may be any int.
static bool descriptionValue(SkillType type, long long level, long long& v) {
    switch (type) {
        case 0: v = 8 * level; return true;
        case 1:
        case 10: v = 2 * level; return true;
        // Whole-number division: levels 0 and 1 both show 0, levels 2 and 3 show 1.
        case 2: v = level / 2; return true;
        case 3:
        case 7:
        case 9: v = level; return true;
        case 4:
        case 5:
        case 6: v = 10 * level; return true;
        case 8: v = 5 * level; return true;
        case 11: v = 20 * level; return true;
        default: return false;
    }
}

std::string SkillInfo::getDescription(int level) const {
    long long v = 0;
    if (!descriptionValue(m_type, level, v)) return std::string();
    // The description comes from a data file: only its first "%d" is filled.
    std::string out;
    bool filled = false;
    // At level 3 a type 0 text "+%d%%" becomes "+24%". The file's text is never used as a format
    // string, so a stray "%s" or a second "%d" is simply copied.
    for (size_t i = 0; i < m_description.size(); ++i) {
        char c = m_description[i];
        if (c == '%' && i + 1 < m_description.size()) {
            char n = m_description[i + 1];
            if (n == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (n == 'd' && !filled) {
                out += std::to_string(v);
                filled = true;
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

void SkillInfoManager::init() {
    if (ms_singleton) return;
    create()->load();
}

void SkillInfoManager::load() { loadFile(catalogLocalePath("skillInfo.txt").c_str()); }

int SkillInfoManager::loadFile(const char* path) {
    m_skills.clear();
    return loadCatalogFile(path, [this](const std::string& text) { return parse(text); });
}

int SkillInfoManager::parse(const std::string& text) {
    std::istringstream in(text);
    int stored = 0;
    SkillType type = 0;
    // The loop also stops at the end of the text or at a type that is not a number.
    while (in >> type && type >= 0) {
        SkillInfo info;
        info.m_type = type;
        int n[5];
        // Names and descriptions are single words to the stream, hence the underscores. A record
        // cut short ends the reading, but the records stored before it stay.
        if (!(in >> info.m_name >> info.m_description >> n[0] >> n[1] >> n[2] >> n[3] >> n[4])) break;
        std::replace(info.m_name.begin(), info.m_name.end(), '_', ' ');
        std::replace(info.m_description.begin(), info.m_description.end(), '_', ' ');
        info.m_extra1 = n[0];
        info.m_extra2 = n[2];
        info.m_extra3 = n[3];
        info.m_baseCost = SkillInfo::getBaseCost(type);
        info.m_maxLevel = SKILL_MAX_LEVEL;
        // emplace leaves an existing entry alone, so a repeated type is not counted either.
        if (m_skills.emplace(type, info).second) ++stored;
    }
    return stored;
}

const SkillInfo* SkillInfoManager::getSkillInfo(SkillType type) const {
    auto it = m_skills.find(type);
    return it == m_skills.end() ? nullptr : &it->second;
}

}  // namespace Zem
