/*
 * Runs a match of two players on one device, each with a scene, window and world turned a quarter
 * towards their side. The halves are built anew on entry and torn down on exit, and the base's
 * single scene stays unused. A touch is first mapped to a half and its local coordinates, then
 * offered to that half's window, then to its world, and what neither takes drags the camera.
 * Between drags updateBorder pulls a camera that is past the field's edge back in.
 */
#include "game/states/StateDoublePlay.h"

#include <algorithm>
#include <cmath>

#include "engine/AudioEngine.h"
#include "engine/Globals.h"
#include "engine/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/effects/BossSkillEffect.h"
#include "game/effects/EffectManager.h"
#include "game/states/DescribeWorld.h"
#include "game/states/StateManager.h"
#include "game/ui/ModuleUI.h"
#include "game/ui/VSOneDeviceEndFrame.h"
#include "game/world/DoublePlayInfo.h"
#include "game/world/DoublePlayWorld.h"
#include "platform/HostPlatform.h"

namespace Zem {

// Zero keeps the base's idle advertisement off during a match.
StateDoublePlay::StateDoublePlay() { adIdleInterval = 0; }

StateDoublePlay::~StateDoublePlay() {
    deleteHalves();
    // The strip's widgets live in the screen's window, which the base deletes.
    delete m_strip;
    m_strip = nullptr;
}

void StateDoublePlay::deleteHalves() {
    // Effects hold the playfields' objects and entities.
    if (m_worlds[0] || m_worlds[1])
        if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->clearEffects();
    // Both worlds go before any window or scene: they were built on these and point at each other
    // through m_rival.
    for (int i = 0; i < 2; ++i) {
        delete m_worlds[i];
        m_worlds[i] = nullptr;
    }
    for (int i = 0; i < 2; ++i) {
        // The window uses its scene's camera, so it is deleted first. The nulls let initScene and
        // initUI build the half again.
        delete m_windows[i];
        m_windows[i] = nullptr;
        delete m_scenes[i];
        m_scenes[i] = nullptr;
        m_dragging[i] = false;
        m_dragged[i] = 0;
    }
}

void StateDoublePlay::initScene(void*) {
    const bool phone = isIPhone();
    const float W = phoneSize.x, H = phoneSize.y;
    for (int i = 0; i < 2; ++i) {
        // onEnterState can come here twice, once through the base and once directly; an existing
        // half is kept.
        if (m_scenes[i]) continue;
        m_scenes[i] = new SceneManager(createStringFromFormat("Scene%d", i), Vector2(0, 0), phoneSize,
                                       Vector2(0, phone ? 50.0f : 40.0f));
        Camera& camera = m_scenes[i]->getCamera();
        camera.setScale(phone ? 2.0f / 3.0f : 0.75f);
        // Opposite quarter turns, with offsets that put the local origin at the top left of the
        // screen for half 0 and at the bottom right for half 1. getPosWorldIndex is the matching
        // way back, so the two must change together.
        camera.setRotation(i == 0 ? -90.0f : 90.0f);
        camera.setOffset(i == 0 ? Vector2(0, H) : Vector2(W, 0));
    }
}

void StateDoublePlay::initUI(void*) {
    // Runs after initScene, since each window is made on its scene's camera.
    for (int i = 0; i < 2; ++i)
        if (!m_windows[i] && m_scenes[i]) m_windows[i] = new UIWindow(&m_scenes[i]->getCamera());
    // The strip and its window exist on wide screens only, so other code checks both for null.
    if (isWideScreen() && !m_uiWindow) {
        m_uiWindow = new UIWindow(phoneSize);
        m_strip = new UIWideScreenVSInfo(m_uiWindow);
    }
}

void StateDoublePlay::onEnterState(void* data) {
    DoublePlayInfo* info = DoublePlayInfo::getInstance();
    // The match data is reset before the strip and the worlds read it.
    info->reset();
    deleteHalves();
    StateEnableModuleUI::onEnterState(data);
    // The screen is built on entry: the base builds the halves only when there is no window,
    // and on a phone the screen has none of its own.
    initScene(data);
    initUI(data);
    if (m_strip) m_strip->update();

    const int a = randomRange(1, 14);
    const long r = lrand48();
    // Picks a second world between 1 and 14 that differs from the first: it lies 2 to 13 places
    // ahead, wrapping after 14, and 14 places would be needed to meet again. From 5, a remainder
    // of 0 gives 7 and 11 gives 4.
    const int b = static_cast<int>((r % 12 + a + 1) % 14) + 1;
    const bool phone = isIPhone();
    for (int i = 0; i < 2; ++i) {
        m_scenes[i]->getCamera().setPosition(Vector2(0, 0));
        // The cell factor undoes the camera scale, 1.5 x 2/3 = 1 on phones and 1.3333 x 0.75 = 1
        // on tablets, so a change to one needs the other.
        auto* world = new DoublePlayWorld(m_scenes[i], m_windows[i], 1920, phone ? 260.0f : 240.0f,
                                          WORLD_CELL_SIZE * (phone ? 1.5f : 1.3333334f), 0.2f, 6, i == 0 ? a : b, i,
                                          info);
        world->m_worldIndex = i;
        m_worlds[i] = world;
        world->initWithNoSave();
    }
    // Linked only when both worlds exist, so initWithNoSave runs without the rival set.
    m_worlds[0]->m_rival = m_worlds[1];
    m_worlds[1]->m_rival = m_worlds[0];
    ModuleUI::hideLoading(false);
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->stopAllMusic();
    // Both players touch at the same time; onExitState turns this off again for the other screens.
    setEnableMultiTouch(true);
}

void StateDoublePlay::onExitState() {
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->clearEffects();
    deleteHalves();
    setEnableMultiTouch(false);
    // Its widgets live in m_uiWindow, so the strip goes first. Both pointers are cleared so that
    // the next entry builds them again.
    delete m_strip;
    m_strip = nullptr;
    delete m_uiWindow;
    m_uiWindow = nullptr;
    // Any way out but a rematch ends the match: the next one draws new players.
    DoublePlayInfo::getInstance()->onScreenLeft();
    StateEnableModuleUI::onExitState();
}

void StateDoublePlay::update(float dt) {
    StateEnableModuleUI::update(dt);
    for (int i = 0; i < 2; ++i) {
        if (m_scenes[i]) m_scenes[i]->update(dt);
        // The pull back to the field waits while the player holds the strip of ground, or the two
        // would work against each other.
        if (!m_dragging[i]) updateBorder(i, dt);
        if (m_worlds[i]) m_worlds[i]->update(dt);
    }
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->update(dt);
}

// Draws everything itself instead of calling the base, because the order differs: the side strip,
// both halves, the dialog over them, and the particles of both scenes on top.
void StateDoublePlay::render() {
    if (m_uiWindow) m_uiWindow->render();
    for (int i = 0; i < 2; ++i) {
        if (!m_scenes[i]) continue;
        m_scenes[i]->render();
        if (m_windows[i]) m_windows[i]->render();
        m_scenes[i]->renderLast();
    }
    if (ModuleUI::s_moduleUI && ModuleUI::s_window) ModuleUI::s_window->render();
    for (SceneManager* scene : m_scenes)
        if (scene) scene->renderParticleSystems();
}

// ---- touches

int StateDoublePlay::getPosWorldIndex(int x, int y, int& localX, int& localY) const {
    const float W = phoneSize.x, H = phoneSize.y;
    // The middle line belongs to half 0. The top left corner (0, H) becomes (0, 0) for half 0 and
    // the bottom right corner (W, 0) becomes (0, 0) for half 1, with local y growing towards the
    // middle.
    if (static_cast<float>(x) <= W / 2) {
        localX = static_cast<int>((H - static_cast<float>(y)) * VS_ONE_DEVICE_RATIO_X);
        localY = static_cast<int>(static_cast<float>(x) * VS_ONE_DEVICE_RATIO_Y);
        return 0;
    }
    localX = static_cast<int>(static_cast<float>(y) * VS_ONE_DEVICE_RATIO_X);
    localY = static_cast<int>((W - static_cast<float>(x)) * VS_ONE_DEVICE_RATIO_Y);
    return 1;
}

Vector2 StateDoublePlay::scenePoint(int half, int localX, int localY) const {
    // A half's view point is its scene point seen from the camera's origin (position minus
    // its own anchor, which is not the play screen's).
    Camera const& camera = m_scenes[half]->getCamera();
    // With an anchor of (0, 50) and the camera at (100, 0), the local point (30, 80) is the scene
    // point (130, 30).
    return Vector2(static_cast<float>(localX), static_cast<float>(localY)) - camera.getAnchor() + camera.getPosition();
}

void StateDoublePlay::onTouchDown(int x, int y) {
    int lx = 0, ly = 0;
    const int half = getPosWorldIndex(x, y, lx, ly);
    // Cleared before the dialog check, so each touch measures its own travel.
    m_dragged[half] = 0;
    if (ModuleUI::s_moduleUI) {
        StateEnableModuleUI::onTouchDown(x, y);
        return;
    }
    idleTime = 0;
    if (!m_scenes[half]) return;
    if (m_windows[half] && m_windows[half]->onTouchDown(static_cast<float>(lx), static_cast<float>(ly))) return;
    if (m_worlds[half] && m_worlds[half]->onTouchDown(scenePoint(half, lx, ly))) return;
    m_dragging[half] = true;
    m_lastX[half] = static_cast<float>(lx);
}

void StateDoublePlay::onTouchMove(int x, int y) {
    int lx = 0, ly = 0;
    const int half = getPosWorldIndex(x, y, lx, ly);
    if (!m_dragging[half] || !m_scenes[half]) return;
    // Last minus current: a finger going to lower x moves the camera to higher x, so the field
    // follows the finger.
    float dx = m_lastX[half] - static_cast<float>(lx);
    // Counts the finger's full travel before any slowing, so a heavily slowed drag is still not
    // taken for a tap.
    m_dragged[half] += std::fabs(dx);
    dx = getMoveDx(half, dx);
    const int heaps = m_worlds[half] ? m_worlds[half]->m_dirtHeaps : 0;
    Camera& camera = m_scenes[half]->getCamera();
    // Dirt heaps make the field heavier: with 2 heaps the divisor is 5, so a dx of 20 moves the
    // camera 4 units, too little to shake the objects.
    const float move = std::trunc(dx / (2 * heaps + 1));
    camera.setPosition(camera.getPosition() + Vector2(move, 0));
    m_lastX[half] = static_cast<float>(lx);
    if (m_worlds[half] && std::fabs(move) >= 5) m_worlds[half]->shakeAllObjsOnMove();
}

void StateDoublePlay::onTouchUp(int x, int y) {
    int lx = 0, ly = 0;
    const int half = getPosWorldIndex(x, y, lx, ly);
    // Cleared before the dialog check, so a drag interrupted by a dialog still ends and
    // updateBorder can work again.
    m_dragging[half] = false;
    if (ModuleUI::s_moduleUI) {
        StateEnableModuleUI::onTouchUp(x, y);
        return;
    }
    idleTime = 0;
    if (m_windows[half] && m_windows[half]->onTouchUp(static_cast<float>(lx), static_cast<float>(ly))) {
        m_dragged[half] = 0;
        return;
    }
    // The world gets the release after a drag too, with a flag telling whether the finger
    // travelled too far for a tap.
    if (m_worlds[half]) m_worlds[half]->onTouchUp(scenePoint(half, lx, ly), m_dragged[half] > TAP_DRAG_LIMIT);
}

float StateDoublePlay::getMoveDx(int half, float dx) const {
    if (!m_scenes[half]) return dx;
    const float c = m_scenes[half]->getCamera().getPosition().x;
    const float field = m_worlds[half] ? m_worlds[half]->m_worldWidth : HALF_WIDTH;
    // Halves a move only when it leads further out. At c = -10 a dx of -6 becomes -3, while 6
    // counts in full.
    if ((c < 0 && dx <= 0) || (c > field - HALF_WIDTH && dx >= 0)) return dx / 2;
    return dx;
}

void StateDoublePlay::updateBorder(int half, float dt) {
    if (!m_scenes[half]) return;
    Camera& camera = m_scenes[half]->getCamera();
    const float W = HALF_WIDTH;
    const float field = m_worlds[half] ? m_worlds[half]->m_worldWidth : W;
    const float c = camera.getPosition().x;
    if (c < 0) {
        // The speed is 0.2 x W plus 1.6 times the distance outside, so 100 units out adds 160 a
        // second. The smaller of step and distance is taken, so the camera stops exactly on the
        // edge.
        camera.setPosition(camera.getPosition() + Vector2(std::min(W * (1 - 8 * c / W) * 0.2f * dt, -c), 0));
        return;
    }
    // How far the view's right edge lies beyond the field; the pull mirrors the left side.
    const float over = W + c - field;
    if (over > 0)
        camera.setPosition(camera.getPosition() - Vector2(std::min(W * (1 + 8 * over / W) * 0.2f * dt, over), 0));
}

// ---- the description

nlohmann::json describeDoublePlay() {
    using nlohmann::json;
    StateManager const* states = StateManager::getSingletonPtr();
    auto const* screen = dynamic_cast<StateDoublePlay const*>(states ? states->currentState() : nullptr);
    // Gives a JSON null when another state, or none, is current.
    if (!screen) return nullptr;
    DoublePlayInfo const* info = DoublePlayInfo::getInstance();
    json players = json::array();
    for (int p = 0; p < 2; ++p)
        players.push_back({{"icon", info->m_iconIds[p]},
                           {"name", info->m_names[p]},
                           {"score", info->m_scores[p]},
                           {"items",
                            {{"eye", info->stock(DoublePlayInfo::EYE, p)},
                             {"time", info->stock(DoublePlayInfo::TIME, p)},
                             {"clean", info->stock(DoublePlayInfo::CLEAN, p)},
                             {"bomb", info->stock(DoublePlayInfo::BOMB, p)}}}});
    json halves = json::array();
    for (int i = 0; i < 2; ++i) {
        DoublePlayWorld const* w = screen->getWorld(i);
        UIWindow const* window = screen->getWindow(i);
        json half;
        half["player"] = i;
        // A half without a world or window still gets an entry, so the position in the array stays
        // the player's number.
        half["world"] = w ? describeWorldOf(*w) : json(nullptr);
        half["window"] = window ? describeWindow(*window) : json::array();
        half["attacked"] = BossSkillEffect::instance[i] != nullptr;
        half["bombsUsed"] = w ? w->m_bombsUsed : 0;
        halves.push_back(half);
    }
    return {{"match", {{"leave", info->m_leave}, {"players", players}}},
            {"multiTouch", isMultiTouchEnabled()},
            {"halves", halves}};
}

}  // namespace Zem
