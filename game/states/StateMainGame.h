#pragma once
// The play screen (state 2): one playfield for story and endless play, scrolled by
// dragging when the field is wider than the screen.
#include "engine/Geometry.h"
#include "game/states/StateBasicUI.h"

namespace Zem {

class World;

class StateMainGame : public StateEnableModuleUI {
public:
    explicit StateMainGame(bool singlePlayer);
    ~StateMainGame() override;

    // Data 10: an endless field; any other data: the story level of the player record.
    void onEnterState(void* data) override;
    // Clears every effect, then deletes the playfield, the window and the scene.
    void onExitState() override;
    void update(float dt) override;
    void render() override;
    void onTouchDown(int x, int y) override;
    void onTouchUp(int x, int y) override;
    void onTouchMove(int x, int y) override;
    void initScene(void* data) override;
    void initUI(void* data) override;

    // A drag that pushes the view further out of the field moves it at half speed.
    float getMoveDx(float dx) const;
    // Springs the view back into the field while no finger drags it.
    void updateBorder(float dt);

    World* getWorld() const { return m_world; }
    bool isDragging() const { return m_dragging; }

    // A drag longer than this (units, horizontal moves summed) is no tap.
    static constexpr float TAP_DRAG_LIMIT = 80.0f;

private:
    // Tears the playfield down, clears the effects, deletes it.
    void deleteWorld();
    // Width factor of a story world's field.
    static float fieldFactor(int world);
    Vector2 scenePoint(int x, int y) const;

    bool m_singlePlayer;
    World* m_world = nullptr;
    bool m_dragging = false;
    float m_lastX = 0;
    float m_dragged = 0;
};

}  // namespace Zem
