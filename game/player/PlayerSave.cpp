// The save files player.rd and player.bk: the payload in its field order inside the
// scrambled envelope, written through the crash-safe writer.
#include <map>

#include "engine/services/Platform.h"
#include "engine/services/SaveFile.h"
#include "game/data/MissionManager.h"
#include "game/player/PlayerRecord.h"
#include "net/ByteHelper.h"
#include "net/OctetsStream.h"
#include "net/Protocol.h"

namespace Zem {

// The order of writes is the file format: values carry no names, so decodeSaveFile must read the
// same fields in the same order. Each list goes out as its count followed by its elements.
Octets PlayerRecord::encodePayload() {
    OctetsStream os;
    os << static_cast<uint8_t>(m_tutorialDone ? 1 : 0) << m_name << m_iconId << m_level << m_exp << m_coin
       << m_curWorld << m_curStage << m_eyeItemNum << m_timeItemNum << m_cleanItemNum << m_restartItemNum
       << m_deviceId;
    // Runs before the count is written, so the count and the entries after it describe the same
    // list.
    clearNoNeedSkill();
    os << static_cast<int32_t>(m_skills.size());
    for (const PlayerSkillInfo& s : m_skills) os << s.type << s.level;
    os << static_cast<int32_t>(m_unlockedPlayers.size());
    for (int id : m_unlockedPlayers) os << id;
    if (MissionManager* missions = MissionManager::getSingletonPtr()) {
        missions->saveToOctStream(os);
    } else {
        // Without a mission manager two zeros hold the place of the mission block, and the world
        // list still follows it.
        os << int32_t(0) << int32_t(0);
    }
    os << static_cast<int32_t>(m_worldProgress.size());
    for (int w : m_worldProgress) os << w;
    os << m_vsWinNum << m_bombUseNum << m_eyeUseNum << m_timeUseNum << m_cleanUseNum << m_shareNum
       << m_endlessMaxScore << m_language;
    os << static_cast<int32_t>(m_loginInfo.size());
    for (int v : m_loginInfo) os << v;
    return os.data();
}

namespace {

std::string docFile(const char* name) { return std::string(getUserDocFileName(name)); }

void readIntList(const OctetsStream& is, std::vector<int>& out) {
    int32_t count;
    is >> count;
    out.clear();
    // A zero or negative count leaves the list empty. One larger than the data ends in the
    // stream's exception, which decodeSaveFile catches.
    for (int32_t i = 0; i < count; ++i) {
        int32_t v;
        is >> v;
        out.push_back(v);
    }
}

}  // namespace

bool PlayerRecord::decodeSaveFile(const unsigned char* data, size_t size, SavedMissions& missions) {
    Octets payload = ByteHelper::restoreData(data, size);
    if (payload.empty()) return false;
    OctetsStream is(payload);
    // Reading fills copies, so an exception halfway drops them and leaves the live record alone.
    // Starting from this record also keeps the fields that the payload does not hold.
    PlayerRecord r(*this);
    SavedMissions m;
    try {
        uint8_t tutorial;
        is >> tutorial;
        r.m_tutorialDone = tutorial != 0;
        is >> r.m_name >> r.m_iconId >> r.m_level >> r.m_exp >> r.m_coin >> r.m_curWorld >> r.m_curStage >>
            r.m_eyeItemNum >> r.m_timeItemNum >> r.m_cleanItemNum >> r.m_restartItemNum >> r.m_deviceId;
        int32_t count;
        is >> count;
        std::map<int, int> skills;
        for (int32_t i = 0; i < count; ++i) {
            int32_t type, level;
            is >> type >> level;
            auto it = skills.find(type);
            // A type saved twice keeps its highest level: (2,1) and (2,3) become one entry, type 2
            // at level 3. The map also leaves the skills sorted by type.
            if (it == skills.end() || level > it->second) skills[type] = level;
        }
        r.m_skills.clear();
        for (const auto& kv : skills) r.m_skills.push_back(PlayerSkillInfo{kv.first, kv.second});
        readIntList(is, r.m_unlockedPlayers);
        MissionManager::readBlock(is, m);
        readIntList(is, r.m_worldProgress);
        is >> r.m_vsWinNum >> r.m_bombUseNum >> r.m_eyeUseNum >> r.m_timeUseNum >> r.m_cleanUseNum >>
            r.m_shareNum >> r.m_endlessMaxScore >> r.m_language;
        readIntList(is, r.m_loginInfo);
    } catch (const Protocol::Exception&) {
        return false;
    }
    *this = r;
    missions = m;
    return true;
}

// A record still marked new is not written. The backup is made only after player.rd was replaced,
// so a failed write leaves player.bk as it was.
void PlayerRecord::save() {
    if (m_isNew) return;
    Octets payload = encodePayload();
    const std::vector<unsigned char> out = ByteHelper::confuse(payload.begin(), static_cast<int>(payload.size()));
    if (!fileWriter().writeReplacing(docFile("player.rd"), out.data(), out.size())) {
        logString("save player.rd failed");
        return;
    }
    backup();
}

// Copies the bytes without decoding them; a missing or empty player.rd leaves the copy untouched.
bool PlayerRecord::backup() {
    std::vector<unsigned char> data;
    if (!fileWriter().readAll(docFile("player.rd"), data) || data.empty()) return false;
    return fileWriter().writeReplacing(docFile("player.bk"), data.data(), data.size());
}

// The first file that decodes wins, player.rd before player.bk. If neither does, the record is
// marked new, and save() then does nothing until that mark is cleared.
void PlayerRecord::load() {
    static const char* const files[2] = {"player.rd", "player.bk"};
    for (const char* name : files) {
        std::vector<unsigned char> data;
        if (!fileWriter().readAll(docFile(name), data) || data.empty()) continue;
        SavedMissions missions;
        if (!decodeSaveFile(data.data(), data.size(), missions)) {
            logString(createStringFromFormat("%s is damaged, ignored", name).c_str());
            continue;
        }
        // Decoding carries over the old mark, so it is cleared afterwards. Missions are applied
        // only now, when the whole file has been read.
        m_isNew = 0;
        if (MissionManager* manager = MissionManager::getSingletonPtr()) manager->applyBlock(missions);
        updateExtra();
        checkNewLevel();
        return;
    }
    m_isNew = 1;
}

}  // namespace Zem
