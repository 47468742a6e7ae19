/*
 * Parses the talk files into tables of conversations and the tips file into a list of lines, then
 * hands out entries by key or at random. Story talks are found by a number built from world, stage
 * and moment, mission talks by mission type. Both talk parsers share the helpers below, which
 * consume one stream from front to back, so each talk must be read completely even if it is not
 * kept. Once the stream fails, later reads fail too and the nested loops end.
 */
#include "game/data/LevelTalkInfo.h"

#include <cstdlib>
#include <sstream>

#include "engine/services/Platform.h"
#include "game/data/CatalogFiles.h"

namespace Zem {

namespace {

// A number and the rest of its line; a number that cannot be read counts as 0 (the end).
int readNumberLine(std::istream& in, std::string& rest) {
    int n = 0;
    rest.clear();
    if (!(in >> n)) return 0;
    // Takes the rest of the line behind a terminating number as well, so the next read starts on a
    // new line. The text keeps the blank that separates it from its number.
    std::getline(in, rest);
    return n;
}

// Lines while their number is above 0; returns the terminating number.
int readTalkLines(std::istream& in, std::vector<TalkInfo>& lines) {
    std::string rest;
    int n = readNumberLine(in, rest);
    while (n > 0) {
        lines.push_back(TalkInfo{n, rest});
        n = readNumberLine(in, rest);
    }
    return n;
}

// A count that is zero or negative reads no names, and a list cut short keeps the names read so
// far.
void readSpeakers(std::istream& in, std::vector<std::string>& speakers) {
    int n = 0;
    if (!(in >> n)) return;
    for (int i = 0; i < n; ++i) {
        std::string token;
        if (!(in >> token)) return;
        speakers.push_back(token);
    }
}

bool readInt(std::istream& in, int& v) { return bool(in >> v); }

}  // namespace

void LevelTalkInfoManager::init() {
    if (ms_singleton) return;
    create();
}

// Loading happens here, so init() only creates the object; a load() there would read the files
// twice.
LevelTalkInfoManager::LevelTalkInfoManager() { load(); }

void LevelTalkInfoManager::load() {
    m_talks.clear();
    m_missionTalks.clear();
    int lang = catalogLanguage();
    if (lang == 1 || lang == 2) loadTalk();
    loadMission();
}

// The temporary path string lives until the call returns, which keeps its c_str() valid for the
// whole load.
void LevelTalkInfoManager::loadTalk() { loadTalkFile(catalogLocalePath("start_talk.txt").c_str()); }

// Read through the relative resource path like the other locale files: the resource
// reader takes paths inside the pack only.
void LevelTalkInfoManager::loadMission() { loadMissionFile(catalogLocalePath("missionTalk.txt").c_str()); }

bool LevelTalkInfoManager::loadTalkFile(const char* path) {
    std::string text;
    if (!readCatalogText(path, text)) return false;
    parseTalk(text);
    return true;
}

bool LevelTalkInfoManager::loadMissionFile(const char* path) {
    std::string text;
    if (!readCatalogText(path, text)) return false;
    parseMission(text);
    return true;
}

void LevelTalkInfoManager::parseTalk(const std::string& text) {
    m_talks.clear();
    std::istringstream in(text);
    int world = 0;
    while (readInt(in, world) && world > 0) {
        int stage = 0;
        while (readInt(in, stage) && stage > 0) {
            LevelTalkInfo talk;
            readSpeakers(in, talk.speakers);
            int end = readTalkLines(in, talk.lines);
            // The talk is already consumed at this point, so one without a key can be dropped
            // without losing the position in the stream. World 3, stage 12 gets key 31201 before
            // the start and 31200 during play.
            const bool keyed = hasTalkKey(world, stage);
            if (!keyed)
                logString(createStringFromFormat("start_talk: world %d stage %d has no talk key, skipped", world, stage).c_str());
            if (keyed && !talk.lines.empty()) m_talks.emplace(talkKey(world, stage, true), talk);
            // The terminator -2 announces a second set of lines for the same stage, spoken during
            // play by the same speakers. Only the lines are cleared for that reason.
            if (end == -2) {
                talk.lines.clear();
                readTalkLines(in, talk.lines);
                if (keyed && !talk.lines.empty()) m_talks.emplace(talkKey(world, stage, false), talk);
            }
        }
    }
}

void LevelTalkInfoManager::parseMission(const std::string& text) {
    m_missionTalks.clear();
    std::istringstream in(text);
    int type = 0;
    // Type 0 is a valid mission type, so only a negative number ends the list, unlike the worlds
    // and stages in parseTalk().
    while (readInt(in, type) && type >= 0) {
        int more = 0;
        // The number before each talk only tells that another one follows; its value is not
        // stored.
        while (readInt(in, more) && more >= 0) {
            LevelTalkInfo talk;
            readSpeakers(in, talk.speakers);
            readTalkLines(in, talk.lines);
            m_missionTalks[type].push_back(talk);
        }
    }
}

const LevelTalkInfo* LevelTalkInfoManager::getLevelTalkInfo(int world, int stage, bool before) const {
    if (!hasTalkKey(world, stage)) return nullptr;
    auto it = m_talks.find(talkKey(world, stage, before));
    return it == m_talks.end() ? nullptr : &it->second;
}

const LevelTalkInfo* LevelTalkInfoManager::getTalkInfoFromMission(int missionType) const {
    auto it = m_missionTalks.find(missionType);
    // The check for an empty list also protects the modulo below from a zero divisor.
    if (it == m_missionTalks.end() || it->second.empty()) return nullptr;
    return &it->second[lrand48() % long(it->second.size())];
}

void TipsManager::init() {
    if (ms_singleton) return;
    create()->load();
}

void TipsManager::load() { loadFile(catalogLocalePath("tips.txt").c_str()); }

bool TipsManager::loadFile(const char* path) {
    std::string text;
    if (!readCatalogText(path, text)) return false;
    parse(text);
    return true;
}

void TipsManager::parse(const std::string& text) {
    m_tips.clear();
    size_t pos = 0;
    while (pos < text.size()) {
        size_t lf = text.find('\n', pos);
        std::string line = text.substr(pos, lf == std::string::npos ? std::string::npos : lf - pos);
        if (line.empty() || line == "End") break;
        m_tips.push_back(line);
        if (lf == std::string::npos) break;
        pos = lf + 1;
    }
}

const std::string& TipsManager::getRandomTip(int) const {
    // The function returns a reference, so the empty text must outlive the call.
    static const std::string kNoTip;
    if (m_tips.empty()) return kNoTip;
    return m_tips[lrand48() % long(m_tips.size())];
}

}  // namespace Zem
