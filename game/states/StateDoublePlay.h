#pragma once
// The screen of a game for two players on one device (state 8): the screen split into two
// halves turned to face each player, each with its own scene, window and playfield, and on
// wide screens a strip between them with both players' scores.
#include <nlohmann/json.hpp>

#include "engine/Geometry.h"
#include "game/states/StateBasicUI.h"

namespace Zem {

class DoublePlayWorld;
class UIWideScreenVSInfo;

class StateDoublePlay : public StateEnableModuleUI {
public:
    StateDoublePlay();
    ~StateDoublePlay() override;

    // A new match unless a rematch was asked for; two fields on different backgrounds.
    void onEnterState(void* data) override;
    // Clears every effect, then deletes both fields, windows and scenes. Leaving other than by
    // a rematch ends the match.
    void onExitState() override;
    void update(float dt) override;
    void render() override;
    void onTouchDown(int x, int y) override;
    void onTouchUp(int x, int y) override;
    void onTouchMove(int x, int y) override;
    void initScene(void* data) override;
    void initUI(void* data) override;

    // The half a screen point belongs to (x <= W/2: 0), with the point in that half's own
    // view (480 x 360 units, origin bottom-left as its player sees it).
    int getPosWorldIndex(int x, int y, int& localX, int& localY) const;
    // A drag that pushes a half's view further out of its field moves it at half speed.
    float getMoveDx(int half, float dx) const;
    // Springs a half's view back into its field while no finger drags it.
    void updateBorder(int half, float dt);

    DoublePlayWorld* getWorld(int half) const { return half == 0 || half == 1 ? m_worlds[half] : nullptr; }
    SceneManager* getScene(int half) const { return half == 0 || half == 1 ? m_scenes[half] : nullptr; }
    UIWindow* getWindow(int half) const { return half == 0 || half == 1 ? m_windows[half] : nullptr; }
    UIWideScreenVSInfo* getScoreStrip() const { return m_strip; }
    bool isDragging(int half) const { return (half == 0 || half == 1) && m_dragging[half]; }

    static constexpr float VS_ONE_DEVICE_RATIO_X = 1.5f;
    static constexpr float VS_ONE_DEVICE_RATIO_Y = 1.5f;
    // A drag longer than this (units, moves summed) is no tap.
    static constexpr float TAP_DRAG_LIMIT = 80.0f;
    // The width of a half's own view.
    static constexpr float HALF_WIDTH = 480.0f;

private:
    Vector2 scenePoint(int half, int localX, int localY) const;
    void deleteHalves();

    SceneManager* m_scenes[2] = {};
    UIWindow* m_windows[2] = {};
    DoublePlayWorld* m_worlds[2] = {};
    bool m_dragging[2] = {};
    float m_lastX[2] = {};
    float m_dragged[2] = {};
    // Wide screens: the strip between the halves, in the screen's own window (m_uiWindow).
    UIWideScreenVSInfo* m_strip = nullptr;
};

// The "doublePlay" part of the world description while the shared-device screen is up
// (null otherwise): "match" (the players' "icon", "name", "score" and item stocks, "leave"),
// "multiTouch", and per half in "halves" its "player", "world" (as the "world" key) and
// "window" (its visible widgets), all positions in surface pixels as the halves are drawn.
nlohmann::json describeDoublePlay();

}  // namespace Zem
