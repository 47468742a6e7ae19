#pragma once
// A writable directory, a recording host, the mission manager and (on demand) the game
// record, torn down after every test; helpers to read what the record reported.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/services/Platform.h"
#include "engine/services/SaveFile.h"
#include "game/data/CharacterInfo.h"
#include "game/data/LevelInfo.h"
#include "game/data/MissionManager.h"
#include "game/data/SkillInfo.h"
#include "game/player/GameRecord.h"
#include "game/player/PlayerRecord.h"
#include "platform/SocialGameEngine.h"
#include "tests/support/TestSupport.h"

namespace ZemTest {

class PlayerFixture : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        std::filesystem::create_directories(Zem::getUserDocDirectory());
        Zem::MissionManager::init();
        Zem::SocialGameEngine::create("", "", "Spyglade");
    }
    void TearDown() override {
        Zem::GameRecord::destroy();
        Zem::MissionManager::destroy();
        Zem::LevelInfoManager::destroy();
        Zem::SkillInfoManager::destroy();
        Zem::CharacterInfo::m_dataMap.clear();
        Zem::SocialGameEngine::destroy();
        ServicesFixture::TearDown();
    }

    // The record's day of the year from now on.
    void today(int day) {
        calendar.day = day;
        Zem::services().clock = &calendar;
    }

    // A fresh game record that reads the files of the writable directory.
    Zem::PlayerRecord& record() {
        if (!Zem::GameRecord::getSingletonPtr()) Zem::GameRecord::create();
        return Zem::GameRecord::getSingleton().m_playerRecord;
    }
    // Ends the record and the missions as a restart would, then builds them again.
    Zem::PlayerRecord& restart() {
        Zem::GameRecord::destroy();
        Zem::MissionManager::destroy();
        Zem::MissionManager::init();
        return record();
    }

    std::string docFile(const std::string& name) const { return std::string(Zem::getUserDocDirectory()) + "/" + name; }
    std::vector<unsigned char> readDoc(const std::string& name) const {
        std::ifstream in(docFile(name), std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void writeDoc(const std::string& name, const std::vector<unsigned char>& bytes) const {
        std::ofstream out(docFile(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    bool docExists(const std::string& name) const { return std::filesystem::exists(docFile(name)); }

    // String arguments of every host call of `method`, in order.
    std::vector<std::string> stringArgs(const std::string& method, size_t index = 0) const {
        std::vector<std::string> out;
        for (const auto& c : host.calls)
            if (c.method == method && c.args.size() > index) out.push_back(c.args[index].s);
        return out;
    }
    std::vector<int> intArgs(const std::string& method, size_t index = 0) const {
        std::vector<int> out;
        for (const auto& c : host.calls)
            if (c.method == method && c.args.size() > index) out.push_back(c.args[index].i);
        return out;
    }
    std::vector<std::string> achievements() const { return stringArgs("unlockAchievement"); }
};

}  // namespace ZemTest
