#pragma once
// A small picture catalogue, the engine singletons a playfield needs, a scene with its UI
// window and a fresh player record; torn down after every test.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioEngine.h"
#include "engine/Entity.h"
#include "engine/EntityInfo.h"
#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/SceneManager.h"
#include "engine/TextManager.h"
#include "engine/Texture.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/data/MissionManager.h"
#include "game/data/PicInfo.h"
#include "game/effects/EffectManager.h"
#include "game/player/GameRecord.h"
#include "game/world/PicObject.h"
#include "game/world/World.h"
#include "tests/game/player/PlayerTestSupport.h"
#include "tests/support/TestSupport.h"

namespace ZemTest {

// One catalogue picture: set number, name, pixel size, primary and secondary tags, flags.
struct TestPicture {
    int set;
    std::string name;
    int width, height;
    std::vector<std::string> tags;
    std::vector<std::string> altTags;
    int flags = 0;
};

// What a playfield test needs around the world; set up after the services are installed.
class WorldEnv {
public:
    void setUp() {
        std::filesystem::create_directories(Zem::getUserDocDirectory());
        Zem::MissionManager::init();
        Zem::LocaleManager::init();
        Zem::EffectManager::create();
        Zem::TextManager::create();
        Zem::AudioEngine::create();
        Zem::TextureManager::create();
        Zem::EntityInfoManager::create();
        Zem::GameRecord::create();
        Zem::phoneSize = Zem::Vector2(480, 320);
        srand48(7);
    }
    void tearDown() {
        // As a screen does: the effects first, they hold the world's entities.
        if (Zem::EffectManager* e = Zem::EffectManager::getSingletonPtr()) e->clearEffects();
        world.reset();
        window.reset();
        scene.reset();
        Zem::GameRecord::destroy();
        Zem::MissionManager::destroy();
        Zem::PicInfoManager::destroy();
        Zem::EffectManager::destroy();
        Zem::TextManager::destroy();
        Zem::AudioEngine::destroy();
        Zem::EntityInfoManager::destroy();
        Zem::TextureManager::destroy();
        Zem::LocaleManager::destroy();
        Zem::recordChangeListener = nullptr;
    }

    Zem::PlayerRecord& record() { return Zem::GameRecord::getSingleton().m_playerRecord; }

    // The special pictures (64 x 64 pixels: 2 x 2 cells) and the given pictures; the frames
    // of set k show the texture "set<k>.png".
    void catalogue(std::vector<TestPicture> const& pictures) {
        Zem::EntityInfoManager& infos = Zem::EntityInfoManager::getSingleton();
        std::map<int, Zem::EntityInfo> sets;
        auto frame = [](int set, int w, int h, float edge) {
            Zem::AnimationInfo a;
            a.frames.push_back(Zem::RectTexCoordInfo(0, 0, w / edge, 0, 0, h / edge, w / edge, h / edge));
            a.texture = Zem::createStringFromFormat("set%d.png", set);
            return a;
        };
        for (const char* s : {"coin", "shit", "bomb", "box", "time"}) sets[1].addAnimationInfo(s, frame(1, 64, 64, 512));
        std::string text, names;
        for (TestPicture const& p : pictures) {
            sets[p.set].addAnimationInfo(p.name, frame(p.set, p.width, p.height, 1024));
            text += Zem::createStringFromFormat("P%d_%s", p.set, p.name.c_str());
            for (auto const& t : p.tags) text += " " + t;
            if (!p.altTags.empty()) {
                text += " |";
                for (auto const& t : p.altTags) text += " " + t;
            }
            text += Zem::createStringFromFormat(" %d\n", p.flags);
            for (auto const& t : p.tags) names += t + " x " + t + " " + t + "s\n";
            for (auto const& t : p.altTags) names += t + " x " + t + " " + t + "s\n";
        }
        for (auto const& s : sets)
            for (int sheet : {1, 2, 4}) infos.addEntityInfo(Zem::createStringFromFormat("P%d_%d", s.first, sheet), s.second);
        Zem::PicInfoManager* m = Zem::PicInfoManager::create();
        m->addSpecialPics();
        m->loadCatalog(text);
        m->loadTagNames(names);
    }

    // Ten sets P2 ... P11, each with a square picture tagged "s<k>" and "all".
    void tenSets() {
        std::vector<TestPicture> pics;
        for (int k = 2; k <= 11; ++k)
            pics.push_back({k, "1", 64, 64, {Zem::createStringFromFormat("s%d", k), "all"}, {}, 0});
        catalogue(pics);
    }

    // A scene and window as the play screen builds them, and a world on them.
    Zem::World& makeWorld(int levelType, float width = 480, float height = 240, int bg = 1) {
        if (Zem::EffectManager* e = Zem::EffectManager::getSingletonPtr()) e->clearEffects();
        world.reset();
        window.reset();
        scene = std::make_unique<Zem::SceneManager>("MainScene", Zem::Vector2(0, 0), Zem::phoneSize, Zem::worldPos);
        window = std::make_unique<Zem::UIWindow>(&scene->getCamera());
        world = std::make_unique<Zem::World>(scene.get(), window.get(), width, height, 20.0f, 0.2f, levelType, bg);
        return *world;
    }

    static std::vector<Zem::PicObject*> objects(Zem::World const& w) {
        return std::vector<Zem::PicObject*>(w.m_objs.begin(), w.m_objs.end());
    }

    std::unique_ptr<Zem::SceneManager> scene;
    std::unique_ptr<Zem::UIWindow> window;
    std::unique_ptr<Zem::World> world;
};

// With the player fixture's save helpers (the record is the one WorldEnv made).
class WorldFixture : public PlayerFixture, public WorldEnv {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        setUp();
    }
    void TearDown() override {
        tearDown();
        PlayerFixture::TearDown();
    }
    using PlayerFixture::record;
};

}  // namespace ZemTest
