#pragma once
// The playfield fixture with an offscreen GL surface, solid pictures for the effects'
// definitions, the special pictures' explosion animations and a sound log: a small test
// world whose objects the effects work on.
#include <GLES/gl.h>

#include <memory>
#include <string>

#include "engine/QuadRenderer.h"
#include "game/effects/EffectHelpers.h"
#include "tests/game/effects/EffectTestSupport.h"
#include "tests/game/world/WorldTestSupport.h"

namespace ZemTest {

class WorldEffectsFixture : public WorldFixture {
protected:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 320;

    void SetUp() override {
        WorldFixture::SetUp();
        ASSERT_TRUE(gl.create(kWidth, kHeight)) << gl.error();
        glViewport(0, 0, kWidth, kHeight);
        assets = std::make_unique<TempDir>();
        useAssets(assets->path());
        host.add(Zem::HOST_RENDERER, "getIsSupportNPOT", "()Z",
                 [](const Zem::HostArgs&) { return Zem::HostValue::ofBool(true); });
        Zem::QuadRenderer::create()->restoreGLState();
        Zem::QuadRenderer::getSingleton().disableBlend();
        Zem::CacheSystem::init(16777216);
        soundLog.install();
        tenSets();
        for (auto [name, r, g, b] : {std::tuple{"Shit_Effect_1", 255, 0, 0}, {"BombSmoke", 0, 255, 0},
                                      {"Coin", 255, 255, 0}, {"Time", 0, 255, 255}, {"UI/wrong.png", 255, 0, 255},
                                      {"UI/objCard.png", 0, 0, 255}, {"FindEffect", 255, 255, 255}})
            flat(name, r, g, b);
        explosions(5, 5, 4);
    }
    void TearDown() override {
        // As a screen does when it is left: the effects go before the world and scene.
        Zem::EffectManager::getSingleton().clearEffects();
        WorldFixture::TearDown();
        Zem::CacheSystem::destroy();
        Zem::QuadRenderer::destroy();
        gl.destroyContext();
    }

    // Frame counts of shitExplode, bombExplode and boxOpen on the P1 copies (-1: absent).
    void explosions(int shit, int bomb, int box) {
        Zem::EntityInfoManager& infos = Zem::EntityInfoManager::getSingleton();
        for (int sheet : {1, 2, 4}) {
            std::string name = Zem::createStringFromFormat("P1_%d", sheet);
            Zem::EntityInfo copy = *infos.getEntityInfo(name);
            copy.clear();
            for (auto const& a : infos.getEntityInfo(name)->getAnimations())
                if (a.first != "shitExplode" && a.first != "bombExplode" && a.first != "boxOpen")
                    copy.addAnimationInfo(a.first, a.second);
            auto strip = [](int n) {
                Zem::AnimationInfo a;
                a.texture = "test.png";
                for (int i = 0; i < n; ++i) a.frames.push_back(Zem::RectTexCoordInfo::One);
                return a;
            };
            if (shit >= 0) copy.addAnimationInfo("shitExplode", strip(shit));
            if (bomb >= 0) copy.addAnimationInfo("bombExplode", strip(bomb));
            if (box >= 0) copy.addAnimationInfo("boxOpen", strip(box));
            infos.addEntityInfo(name, copy);
        }
    }
    void flat(std::string const& name, int r, int g, int b) {
        Picture pic(4, 4);
        pic.fill(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b));
        std::string file = "fx/" + std::to_string(++m_flats) + ".png";
        writePng(assets->file(file), pic);
        Zem::addStaticEntity(name, file);
    }

    // A world in play on a 480 x 320 screen with the HUD built.
    Zem::World& playWorld(int levelType, float width = 960, float height = 240) {
        Zem::World& w = makeWorld(levelType, width, height);
        w._createUIs();
        w.m_mode = Zem::LEVEL_PLAY;
        w.m_screenWidth = 480;
        w.m_screenHeight = 320;
        return w;
    }
    // The first catalogue picture of a kind, placed with its 2 x 2 box at `cell`.
    Zem::PicObject* place(Zem::World& w, Zem::PicObjType type, int cell) {
        for (Zem::PicInfo* p : Zem::PicInfoManager::getSingleton().allPics)
            if (p->type == type) {
                if (!w.tryPutBox(cell, 2, 2, p)) return nullptr;
                return w.m_cells[static_cast<size_t>(cell)];
            }
        return nullptr;
    }
    // Objects are found by creation number: a deleted object's address may be reused.
    bool hasSerial(Zem::World const& w, int serial) const {
        for (Zem::PicObject* o : w.m_objs)
            if (o->m_serial == serial) return true;
        return false;
    }
    bool isDirt(Zem::World const& w, Zem::IEffect const* e) const {
        for (Zem::IEffect* d : w.m_dirts)
            if (d == e) return true;
        return false;
    }
    Zem::EffectManager& effects() { return Zem::EffectManager::getSingleton(); }
    Zem::IEffect* add(Zem::IEffect* e) {
        EXPECT_TRUE(effects().addEffect(e));
        return e;
    }
    // One frame as the play screen runs it: the scene, then the effects.
    void update(float dt = kStep) {
        scene->update(dt);
        effects().update(dt);
    }
    std::vector<int> sounds() { return soundLog.take(); }
    void clear() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Pixel at design point (x, y), y up.
    std::vector<unsigned char> at(int x, int y) const {
        unsigned char p[4] = {0, 0, 0, 0};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2], p[3]};
    }

    Zem::HeadlessGL gl;
    std::unique_ptr<TempDir> assets;
    SoundLog soundLog;

private:
    int m_flats = 0;
};

}  // namespace ZemTest
