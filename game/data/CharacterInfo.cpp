/*
 * Fills a static catalogue, keyed by id, from a line-based text file. Loading empties the map
 * before parsing, whereas parse alone adds to what is there.
 */
#include "game/data/CharacterInfo.h"

#include <sstream>

#include "game/data/CatalogFiles.h"

namespace Zem {

std::map<int, CharacterInfo> CharacterInfo::m_dataMap;

void CharacterInfo::load() { loadFile(catalogLocalePath("charInfo.txt").c_str()); }

int CharacterInfo::loadFile(const char* path) {
    m_dataMap.clear();
    return loadCatalogFile(path, parse);
}

int CharacterInfo::parse(const std::string& text) {
    std::istringstream in(text);
    std::string rest;
    int added = 0;
    int id = 0;
    while (in >> id && id > 0) {
        // Consumes the rest of the id line; otherwise the name would be read as that empty
        // remainder.
        std::getline(in, rest);
        CharacterInfo info;
        info.m_id = id;
        if (!std::getline(in, info.m_name) || !std::getline(in, info.m_description) ||
            !std::getline(in, info.m_skillDescription) || !std::getline(in, info.m_talkName))
            break;  // a record cut short by the end of the text is dropped
        // Repeated ids are not counted: 1, 2, 2 gives 2.
        if (add(info)) ++added;
    }
    return added;
}

bool CharacterInfo::add(const CharacterInfo& info) { return m_dataMap.emplace(info.m_id, info).second; }

// The pointer leads into the map and is invalid after the next load.
const CharacterInfo* CharacterInfo::find(int id) {
    auto it = m_dataMap.find(id);
    return it == m_dataMap.end() ? nullptr : &it->second;
}

}  // namespace Zem
