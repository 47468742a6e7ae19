#pragma once
// The playable characters and bosses, read from the language's "charInfo.txt".
#include <map>
#include <string>

namespace Zem {

class CharacterInfo {
public:
    int m_id = 0;
    std::string m_name;
    std::string m_description;
    std::string m_skillDescription;
    std::string m_talkName;

    // Empties the catalogue and reads the language's file.
    static void load();
    // Empties the catalogue and reads the file at a resource path; a missing or empty
    // file leaves it empty. Returns the number of characters stored.
    static int loadFile(const char* path);
    // Reads records from text: an id line, then name, description, effect text and speaker
    // label on four whole lines; an id of 0 or less ends the list.
    static int parse(const std::string& text);
    // Inserts under the record's id; an id already present keeps its first record.
    static bool add(const CharacterInfo& info);
    // The character, or null.
    static const CharacterInfo* find(int id);

    static std::map<int, CharacterInfo> m_dataMap;
};

}  // namespace Zem
