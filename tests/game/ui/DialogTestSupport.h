#pragma once
// The text GL fixture plus what the dialogs use: sounds recorded by id, the effect manager
// stepped by the fixed frame, the mission manager and (on demand) the game record, and
// small solid pictures for the dialog art. Every dialog, the end action and the shared
// window are dropped after each test.
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "backends/headless/RecordingAudioPlayer.h"
#include "engine/AudioEngine.h"
#include "engine/Globals.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/data/LevelInfo.h"
#include "game/data/MissionManager.h"
#include "game/data/SkillInfo.h"
#include "game/effects/EffectManager.h"
#include "game/player/GameRecord.h"
#include "game/states/State.h"
#include "game/ui/ModuleUI.h"
#include "tests/engine/TextTestSupport.h"

namespace ZemTest {

// Records every state the game asks for (id, data word); creates none, so with no current
// state each request is carried out, and recorded, at once.
class RecordingFactory : public Zem::IStateFactory {
public:
    explicit RecordingFactory(std::vector<std::pair<int, int>>* requests) : m_requests(requests) {}
    Zem::IState* createStateById(int id, void* data) override {
        m_requests->emplace_back(id, Zem::stateDataToInt(data));
        return nullptr;
    }

private:
    std::vector<std::pair<int, int>>* m_requests;
};

inline ::testing::AssertionResult closeTo(Zem::Vector2 const& got, Zem::Vector2 const& want, float tol = 0.01f) {
    if (std::fabs(got.x - want.x) <= tol && std::fabs(got.y - want.y) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.x << ", " << got.y << ") want (" << want.x << ", " << want.y
                                         << ")";
}

class DialogFixture : public TextGLFixture {
protected:
    void SetUp() override {
        TextGLFixture::SetUp();
        useBlocks();
        std::filesystem::create_directories(Zem::getUserDocDirectory());
        Zem::services().audio = &player;
        Zem::AudioEngine::create();
        for (unsigned id : {0u, 1u, 104u, 105u, 107u, 112u, 113u, 200u, 201u, 401u})
            Zem::AudioEngine::getSingleton().loadSound("s" + std::to_string(id) + ".wav", id);
        Zem::EffectManager::create();
        Zem::MissionManager::init();
        Zem::phoneSize = Zem::Vector2(480, 320);
        Zem::ModuleUI::createWindow(Zem::phoneSize);
    }
    void TearDown() override {
        Zem::ModuleUI::resetForTests();
        Zem::EffectManager::getSingleton().clearEffects();
        Zem::EffectManager::destroy();
        Zem::GameRecord::destroy();
        Zem::MissionManager::destroy();
        Zem::LevelInfoManager::destroy();
        Zem::SkillInfoManager::destroy();
        Zem::AudioEngine::destroy();
        Zem::phoneSize = Zem::Vector2(480, 320);
        TextGLFixture::TearDown();
    }

    // A fresh game record reading the (empty) writable directory.
    Zem::PlayerRecord& record() {
        if (!Zem::GameRecord::getSingletonPtr()) Zem::GameRecord::create();
        return Zem::GameRecord::getSingleton().m_playerRecord;
    }

    // Sound ids played so far, in order.
    std::vector<unsigned> sounds() const {
        std::vector<unsigned> out;
        for (std::string const& op : player.ops) {
            const auto wav = op.find(".wav");
            if (op.rfind("playEffect", 0) != 0 || wav == std::string::npos) continue;
            const auto slash = op.rfind('/', wav);
            out.push_back(unsigned(std::stoul(op.substr(slash + 2, wav - slash - 2))));
        }
        return out;
    }

    // Runs n frames of the effect manager with the fixed step.
    void frames(int n) {
        for (int i = 0; i < n; ++i) Zem::EffectManager::getSingleton().update(Zem::animationInterval);
    }

    // A solid picture of the assets folder.
    void picture(std::string const& path, unsigned char r, unsigned char g, unsigned char b, unsigned char a = 255,
                 int w = 8, int h = 8) {
        Picture pic(w, h);
        pic.fill(r, g, b, a);
        writePng(asset(path), pic);
    }

    // Taps through the shared window as the screens route them (down, then up).
    static void tapDialog(Zem::Vector2 const& p) {
        Zem::ModuleUI::touchDown(int(p.x), int(p.y));
        Zem::ModuleUI::touchUp(int(p.x), int(p.y));
    }
    static Zem::Vector2 centreOf(Zem::UIButton const* b) { return b->getPlacement().center(); }

    Zem::RecordingAudioPlayer player;
};

}  // namespace ZemTest
