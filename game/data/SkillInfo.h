#pragma once
// The twelve skills, read from the language's "skillInfo.txt". Costs and the maximum
// level are the game's own: the file's values for them are ignored.
#include <map>
#include <string>

#include "engine/Singleton.h"

namespace Zem {

typedef int SkillType;

const int SKILL_TYPE_COUNT = 12;
const int SKILL_MAX_LEVEL = 6;

class SkillInfo {
public:
    SkillType m_type = 0;
    std::string m_name;
    std::string m_description;  // holds one "%d", see getDescription
    int m_maxLevel = SKILL_MAX_LEVEL;
    int m_baseCost = 0;
    // Read from the file and kept; the game has no use for them.
    int m_extra1 = 0;
    int m_extra2 = 0;
    int m_extra3 = 0;

    // The description with its "%d" filled with the skill's value at `level`; empty for a
    // type outside 0-11. "%%" reads as "%"; any other conversion stays as written.
    std::string getDescription(int level) const;

    // Coins for the first level of a skill type (0 outside 0-11).
    static int getBaseCost(SkillType type);
    // Factor on the base cost for raising a skill from `level` (1, 2, 4, 10, 30, 80 for
    // levels 0-5); 0 at or above the maximum level or below 0.
    static int getCostFactor(int level);
};

class SkillInfoManager : public Singleton<SkillInfoManager> {
public:
    // Creates the catalogue and loads the language's file, once.
    static void init();

    // Empties the catalogue and reads the language's file.
    void load();
    // Empties the catalogue and reads the file at a resource path (missing or empty: the
    // catalogue stays empty). Returns the number of skills stored.
    int loadFile(const char* path);
    // Reads records from text: type, name, description (spaces written as '_'), five
    // integers; a negative type ends the list. The first record of a type wins.
    int parse(const std::string& text);

    const SkillInfo* getSkillInfo(SkillType type) const;
    const std::map<SkillType, SkillInfo>& getSkills() const { return m_skills; }

private:
    std::map<SkillType, SkillInfo> m_skills;
};

}  // namespace Zem
