#include "game/player/GameRecord.h"

#include <fstream>
#include <sstream>

#include "engine/services/Platform.h"
#include "engine/services/SaveFile.h"
#include "platform/SocialGameEngine.h"

namespace Zem {

GameRecord::GameRecord() {
    m_localPath = createStringFromFormat("%s/record.rd", getUserDocDirectory());
    loadLocal();
    syncWithNet();
}

void GameRecord::unlockAchievement(const char* id) {
    if (!id || !*id) {
        logString("unlock null Achievement");
        return;
    }
    if (SocialGameEngine* social = SocialGameEngine::getSingletonPtr()) social->unlockAchievement(id, true);
    logString(createStringFromFormat("unlock Achievement:%s\n", id).c_str());
}

// The count line, then one "key value" line per entry. A line that does not parse is
// skipped; an unreadable count leaves the map empty.
void GameRecord::loadLocal() {
    std::ifstream in(m_localPath);
    if (!in) return;
    std::string line;
    long count = 0;
    if (!std::getline(in, line) || !(std::istringstream(line) >> count)) {
        logString("record.rd: unreadable count");
        return;
    }
    for (long i = 0; i < count && std::getline(in, line); ++i) {
        std::istringstream fields(line);
        int key, value;
        if (!(fields >> key >> value)) {
            logString("record.rd: unreadable line skipped");
            continue;
        }
        m_localAchievements.insert(std::make_pair(key, value));
    }
}

// Replaced whole like the save, so a crash mid-write keeps the previous file.
void GameRecord::saveLocal() {
    std::ostringstream out;
    out << m_localAchievements.size() << "\n";
    for (const auto& kv : m_localAchievements) out << kv.first << " " << kv.second << "\n";
    const std::string text = out.str();
    if (!fileWriter().writeReplacing(m_localPath, reinterpret_cast<const unsigned char*>(text.data()), text.size()))
        logString("save record.rd failed");
}

}  // namespace Zem
