#pragma once
// The end-of-level frame's own animations: the panel popping in with a decaying bounce,
// and the stars lit one a second. Each reports to the frame only when it ends by itself:
// an effect removed or cleared with the frame runs no consequence.
#include <vector>

#include "engine/Geometry.h"
#include "game/effects/IEffect.h"

namespace Zem {

class EndFrame;
class Entity;
class UIFrame;

class ShowEndFrameEffect : public IEffect {
public:
    // The panel at a tenth of its size about its centre, visible.
    ShowEndFrameEffect(UIFrame* panel, EndFrame* frame);
    // The frame's startUpdate once the bounce has died out.
    ~ShowEndFrameEffect() override;
    bool update(float dt) override;

    float getScale() const { return m_scale; }
    float getAmplitude() const { return m_amplitude; }

private:
    void place();

    UIFrame* m_panel;
    EndFrame* m_frame;
    Vector2 m_size;
    Vector2 m_centre;
    float m_scale = 0.1f;
    float m_amplitude = 0.15f;
    bool m_growing = true;
    bool m_done = false;
};

class GetStarEffect : public IEffect {
public:
    // Lights star 1 at once, then one more each second, n in all.
    GetStarEffect(EndFrame* frame, Entity** stars, int n);
    // The frame's startUpdateWithStars; every winStoryIndex-th star effect is followed by a
    // full-screen advertisement.
    ~GetStarEffect() override;
    bool update(float dt) override;

    int getCurrent() const { return m_current; }
    // Star effects shown in this process since the last advertisement.
    static int s_shownCount;

private:
    void light(int k);

    EndFrame* m_frame;
    std::vector<Entity*> m_stars;
    int m_count;
    float m_elapsed = 0.0f;
    float m_interval = 1.0f;
    int m_current = 1;
    bool m_done = false;
};

}  // namespace Zem
