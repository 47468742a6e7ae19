#pragma once
// Size pulses that never end by themselves: a badge beside a button, a button, an entity.
// Their creators remove them by name, or the screen clears all effects when it is left.
#include <string>

#include "engine/Geometry.h"
#include "game/effects/EffectHelpers.h"
#include "game/effects/IEffect.h"

namespace Zem {

class Entity;
class UIButton;
class UIFrame;
class UIWindow;

// A badge frame added to the window one depth step above the button, pulsing between
// 0.9 and 1.1 of its size about its centre. The destructor removes the frame.
class BtnNotificationEffect : public IEffect {
public:
    // "UI/notify.png" at (left + 0.2 width, bottom + 0.8 height) of the button.
    BtnNotificationEffect(UIWindow* window, UIButton* button, Vector2 const& size);
    // The picture given, at (left, bottom) + offset of the button.
    BtnNotificationEffect(UIWindow* window, UIButton* button, Vector2 const& size, char const* picture,
                          Vector2 const& offset);
    ~BtnNotificationEffect() override;
    bool update(float dt) override;

    UIFrame* getFrame() const { return m_frame; }

private:
    void init(UIButton* button, char const* picture, Vector2 const& offset);

    UIWindow* m_window;
    UIFrame* m_frame = nullptr;
    std::string m_frameName;
    Vector2 m_size;
    Vector2 m_centre;
    SizePulse m_pulse{0.9f, 1.1f, 1.0f};
};

// A target's size swings between low and high times its size at start, about its centre.
class SizePulseEffect : public IEffect {
public:
    bool update(float dt) override;

protected:
    SizePulseEffect(Vector2 const& size, Vector2 const& centre, float low, float high, float speed);
    virtual void apply(Vector2 const& size, Vector2 const& centre) = 0;

private:
    Vector2 m_size;
    Vector2 m_centre;
    SizePulse m_pulse;
};

class BtnSizeEffect : public SizePulseEffect {
public:
    BtnSizeEffect(UIButton* button, float low, float high, float speed);

private:
    void apply(Vector2 const& size, Vector2 const& centre) override;
    UIButton* m_button;
};

class EntitySizeEffect : public SizePulseEffect {
public:
    EntitySizeEffect(Entity* entity, float low, float high, float speed);

private:
    void apply(Vector2 const& size, Vector2 const& centre) override;
    Entity* m_entity;
};

}  // namespace Zem
