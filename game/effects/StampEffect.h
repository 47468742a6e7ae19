#pragma once
// The "finished" stamp of a completed mission landing: it shrinks from twice its size at
// 5 a second, its alpha 1 / scale, over a burst of stars.
#include "engine/Geometry.h"
#include "game/effects/IEffect.h"

namespace Zem {

class IDelayDoSomething;
class UIFrame;

class StampEffect : public IEffect {
public:
    StampEffect(UIFrame* stamp, IDelayDoSomething* dialog);
    // The stamp at full size and alpha, sound 201, the dialog's onDelayTimeUp(0); nothing
    // once detached.
    ~StampEffect() override;
    bool update(float dt) override;

    // Forgets the stamp and the dialog (they are going away).
    void detach() {
        m_stamp = nullptr;
        m_dialog = nullptr;
    }
    float getScale() const { return m_scale; }

private:
    void place(float scale);

    UIFrame* m_stamp;
    IDelayDoSomething* m_dialog;
    Vector2 m_size;
    Vector2 m_centre;
    float m_scale = 2.0f;
};

}  // namespace Zem
