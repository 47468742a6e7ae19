#pragma once
// The fixture of the effect tests: the offscreen GL surface with textures, texts (solid
// blocks), entity definitions, a recording audio player with every sound id registered,
// the effect manager and a 480x320 scene.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/RecordingAudioPlayer.h"
#include "engine/AudioEngine.h"
#include "engine/EntityInfo.h"
#include "engine/SceneManager.h"
#include "engine/Texture.h"
#include "game/effects/EffectManager.h"
#include "tests/engine/TextTestSupport.h"

namespace ZemTest {

constexpr float kStep = 1.0f / 30.0f;  // the game's fixed frame step

// Every sound id of the game registered on a recording player; the ids started and
// stopped, in order.
struct SoundLog {
    Zem::RecordingAudioPlayer player;
    std::map<unsigned long, int> handleIds;

    // The audio engine must exist.
    void install() {
        Zem::services().audio = &player;
        for (unsigned id = 0; id < 410; ++id)
            Zem::AudioEngine::getSingleton().loadSound("sfx/" + std::to_string(id) + ".wav", id);
        player.ops.clear();
    }
    // Ids started since the last call; stops as negative ids.
    std::vector<int> take() {
        std::vector<int> out;
        for (std::string const& op : player.ops) {
            if (op.rfind("playEffect ", 0) == 0) {
                int id = std::stoi(op.substr(op.rfind("/sfx/") + 5));
                handleIds[std::stoul(op.substr(op.rfind("-> ") + 3))] = id;
                out.push_back(id);
            } else if (op.rfind("stopEffect ", 0) == 0) {
                out.push_back(-handleIds[std::stoul(op.substr(11))]);
            }
        }
        player.ops.clear();
        return out;
    }
};

class EffectsFixture : public TextGLFixture {
protected:
    void SetUp() override {
        TextGLFixture::SetUp();
        useBlocks();
        Zem::EntityInfoManager::create();
        Zem::CacheSystem::init(16777216);
        Zem::AudioEngine::create();
        soundLog.install();
        Zem::EffectManager::create();
        scene = std::make_unique<Zem::SceneManager>("play", Zem::Vector2(0, 0), Zem::Vector2(480, 320),
                                                    Zem::Vector2(0, 0));
    }
    void TearDown() override {
        Zem::EffectManager::getSingleton().clearEffects();
        scene.reset();
        Zem::EffectManager::destroy();
        Zem::AudioEngine::destroy();
        Zem::services().audio = nullptr;
        Zem::EntityInfoManager::destroy();
        TextGLFixture::TearDown();
    }
    std::vector<int> sounds() { return soundLog.take(); }
    // A static definition `name` on a solid picture.
    void flat(std::string const& name, unsigned char r, unsigned char g, unsigned char b, int w = 4, int h = 4) {
        Picture pic(w, h);
        pic.fill(r, g, b);
        std::string file = "fx/" + name + ".png";
        writePng(asset(file), pic);
        Zem::addStaticEntity(name, file);
    }
    void update(float dt = kStep) {
        scene->update(dt);
        Zem::EffectManager::getSingleton().update(dt);
    }
    // Frames until no effect of that name is left (at most `limit`).
    int framesUntilGone(std::string const& name, int limit = 10000) {
        int n = 0;
        while (Zem::EffectManager::getSingleton().hasEffect(name) && n < limit) update(), ++n;
        return n;
    }
    Zem::EffectManager& effects() { return Zem::EffectManager::getSingleton(); }

    SoundLog soundLog;
    std::unique_ptr<Zem::SceneManager> scene;
};

}  // namespace ZemTest
