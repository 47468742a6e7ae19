/*
 * Builds and drives the field of play: entering picks a single-player or an online world and puts
 * it on a new scene and window, and each frame then advances the world and its effects. A press is
 * offered first to the module window, then to this screen's widgets, then to the world, and only a
 * press that none of them takes starts a drag of the camera. Dragging and the spring at the
 * field's edges share the camera's x and the m_dragging flag, so that they never move the view
 * together. The world is built on the scene and the window and has to be deleted before them.
 */
#include "game/states/StateMainGame.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioEngine.h"
#include "engine/Globals.h"
#include "engine/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/data/LevelInfo.h"
#include "game/effects/EffectManager.h"
#include "game/player/PlayerRecord.h"
#include "game/ui/ModuleUI.h"
#include "game/world/MultiPlayWorld.h"
#include "game/world/SingleStoryPlayWorld.h"

namespace Zem {

StateMainGame::StateMainGame(bool singlePlayer) : m_singlePlayer(singlePlayer) { adIdleInterval = 0; }

StateMainGame::~StateMainGame() { deleteWorld(); }

void StateMainGame::deleteWorld() {
    if (!m_world) return;
    // Effects hold the playfield's objects and entities, and the ends of the fades would
    // still refill and advance it: the world tears down first, then the effects go.
    m_world->beginTeardown();
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->clearEffects();
    delete m_world;
    m_world = nullptr;
}

// The first bound that fits decides, so world 7 passes the tests for 4 and 6 and gets 1.1. Numbers
// below 1 get the plain width. Only the width is scaled, never the height.
float StateMainGame::fieldFactor(int w) {
    if (w < 1) return 1.0f;
    if (w <= 4) return 1.0f;
    if (w <= 6) return 1.05f;
    if (w <= 8) return 1.1f;
    if (w <= 10) return 1.15f;
    if (w <= 13) return 1.2f;
    return 1.25f;
}

void StateMainGame::initScene(void*) {
    m_sceneManager = new SceneManager("MainScene", Vector2(0, 0), phoneSize, worldPos);
}

void StateMainGame::initUI(void*) { m_uiWindow = new UIWindow(&m_sceneManager->getCamera()); }

// The base entry has to run first, since the camera and the constructors below need the scene and
// the window. Single play without a player record creates no world, which is why the other methods
// test m_world.
void StateMainGame::onEnterState(void* data) {
    StateEnableModuleUI::onEnterState(data);
    deleteWorld();
    m_dragging = false;
    m_dragged = 0;
    m_sceneManager->getCamera().setPosition(Vector2(0, 0));
    PlayerRecord* player = PlayerRecord::getInstance();
    if (m_singlePlayer && player) {
        const int d = stateDataToInt(data);
        if (d == 10) {
            m_world = new SingleStoryPlayWorld(m_sceneManager, m_uiWindow, worldSize.x, worldSize.y, WORLD_CELL_SIZE,
                                               0.2f, 3, randomRange(1, 14));
        } else {
            const int w = player->m_curWorld;
            LevelInfoManager* levels = LevelInfoManager::getSingletonPtr();
            const int type = levels ? levels->getLevelType(w, static_cast<unsigned>(player->m_curStage)) : 0;
            m_world = new SingleStoryPlayWorld(m_sceneManager, m_uiWindow, worldSize.x * fieldFactor(w), worldSize.y,
                                               WORLD_CELL_SIZE, 0.2f, type, w);
        }
        // Resumes the saved level of this kind, or starts a fresh one.
        if (m_world->initWithSave() && m_world->m_mode == LEVEL_PLAY) {
            // A level that was resumed in play starts its own music and ends the entry here. In
            // the other cases the entry runs on to the end, where the old music is stopped and
            // none is started.
            ModuleUI::hideLoading(false);
            if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->stopAllMusic();
            m_world->playBGM();
            return;
        }
    } else if (!m_singlePlayer) {
        // A match was found: the online field.
        m_world = new MultiPlayWorld(m_sceneManager, m_uiWindow, worldSize.x, worldSize.y, WORLD_CELL_SIZE, 0.2f, 5,
                                     randomRange(1, 14));
        m_world->initWithNoSave();
    }
    ModuleUI::hideLoading(false);
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->stopAllMusic();
}

// The order follows who uses whom: the world was given the scene and the window, and the window
// was given the scene's camera. The pointers are nulled because render and the touch handlers test
// them.
void StateMainGame::onExitState() {
    deleteWorld();
    // Not covered by deleteWorld, which returns before clearing the effects when there is no
    // world.
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->clearEffects();
    delete m_uiWindow;
    m_uiWindow = nullptr;
    delete m_sceneManager;
    m_sceneManager = nullptr;
    StateEnableModuleUI::onExitState();
}

void StateMainGame::update(float dt) {
    StateEnableModuleUI::update(dt);
    if (!m_dragging) updateBorder(dt);
    if (m_world) m_world->update(dt);
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->update(dt);
}

// Later passes draw over earlier ones, so the module window covers this screen's widgets and the
// particles come on top of both.
void StateMainGame::render() {
    if (m_sceneManager) m_sceneManager->render();
    if (m_uiWindow) m_uiWindow->render();
    if (m_sceneManager) m_sceneManager->renderLast();
    if (ModuleUI::s_moduleUI && ModuleUI::s_window) ModuleUI::s_window->render();
    if (m_sceneManager) m_sceneManager->renderParticleSystems();
}

// Takes off the scene's offset on the screen and adds the camera's scroll: with worldPos.x 20 and
// the camera at 100, a touch at x 300 is scene x 380. The scene must exist.
Vector2 StateMainGame::scenePoint(int x, int y) const {
    return Vector2(static_cast<float>(x), static_cast<float>(y)) - worldPos + m_sceneManager->getCamera().getPosition();
}

void StateMainGame::onTouchDown(int x, int y) {
    m_dragged = 0;
    if (ModuleUI::s_moduleUI) {
        StateEnableModuleUI::onTouchDown(x, y);
        return;
    }
    idleTime = 0;
    if (m_uiWindow && m_uiWindow->onTouchDown(static_cast<float>(x), static_cast<float>(y))) return;
    if (m_world && m_world->onTouchDown(scenePoint(x, y))) return;
    m_dragging = true;
    m_lastX = static_cast<float>(x);
}

void StateMainGame::onTouchMove(int x, int) {
    if (!m_dragging || !m_sceneManager) return;
    // Last position minus new one: a finger going left gives a positive dx and moves the view to
    // the right.
    float dx = m_lastX - static_cast<float>(x);
    // Summed before any slowing, so a long drag is no tap even where the view hardly moves.
    m_dragged += std::fabs(dx);
    dx = getMoveDx(dx);
    const int heaps = m_world ? m_world->m_dirtHeaps : 0;
    Camera& camera = m_sceneManager->getCamera();
    // Each dirt heap makes the view heavier: with two heaps a dx of 14 is divided by 5 and moves
    // it 2 units, and a dx of 4 does not move it at all.
    const float move = std::trunc(dx / (2 * heaps + 1));
    camera.setPosition(camera.getPosition() + Vector2(move, 0));
    m_lastX = static_cast<float>(x);
    if (m_world && std::fabs(move) >= 5) m_world->shakeAllObjsOnMove();
}

void StateMainGame::onTouchUp(int x, int y) {
    m_dragging = false;
    if (ModuleUI::s_moduleUI) {
        StateEnableModuleUI::onTouchUp(x, y);
        return;
    }
    idleTime = 0;
    if (m_uiWindow && m_uiWindow->onTouchUp(static_cast<float>(x), static_cast<float>(y))) {
        m_dragged = 0;
        return;
    }
    // The world also gets releases that end a drag; the flag tells it that this was no tap. The
    // sum stays until the next press resets it.
    if (m_world) m_world->onTouchUp(scenePoint(x, y), m_dragged > TAP_DRAG_LIMIT);
}

float StateMainGame::getMoveDx(float dx) const {
    const float c = m_sceneManager->getCamera().getPosition().x;
    const float field = m_world ? m_world->m_worldWidth : phoneSize.x;
    // With a field of 600 and a screen of 480 the right edge is at 120: at 130 a dx of 10 becomes
    // 5, while a dx of -10 leads back inside and keeps its full size.
    if ((c < 0 && dx <= 0) || (c > field - phoneSize.x && dx >= 0)) return dx / 2;
    return dx;
}

void StateMainGame::updateBorder(float dt) {
    if (!m_sceneManager) return;
    Camera& camera = m_sceneManager->getCamera();
    const float W = phoneSize.x;
    const float field = m_world ? m_world->m_worldWidth : W;
    const float c = camera.getPosition().x;
    if (c < 0) {
        // The speed grows with the distance outside: with W 480 and c -48 it is 480 * 1.8 * 0.2 =
        // 172.8 units a second. The min with -c stops the view exactly at 0 after a long frame.
        camera.setPosition(camera.getPosition() + Vector2(std::min(W * (1 - 8 * c / W) * 0.2f * dt, -c), 0));
        return;
    }
    const float over = W + c - field;
    // The mirror of the left edge, where over is how far the view's right side lies beyond the
    // field.
    if (over > 0) camera.setPosition(camera.getPosition() - Vector2(std::min(W * (1 + 8 * over / W) * 0.2f * dt, over), 0));
}

}  // namespace Zem
