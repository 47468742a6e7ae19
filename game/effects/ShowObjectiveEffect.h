#pragma once
// The card that announces new objectives: it zooms in with a decaying bounce at the middle
// of the screen, waits (or holds until the world lets it go), then drops out through the
// bottom. Banners form a chain: only the head is registered; the rest start in turn.
#include <string>

#include "game/effects/IEffect.h"

namespace Zem {

class Entity;
class World;

class ShowObjectiveEffect : public IEffect {
public:
    // A negative display time holds the banner until `m_leaving` is set.
    ShowObjectiveEffect(World* world, std::string const& text, float displayTime, bool first);
    // Removes what it showed. In play, grants the objective time bonus (not in treasure
    // levels) and starts the next banner; outside play deletes the rest of the chain.
    ~ShowObjectiveEffect() override;
    bool update(float dt) override;

    // Hangs a banner at the end of the chain (owned by the chain until it starts).
    void append(ShowObjectiveEffect* banner);

    static constexpr float CARD_W = 390.0f;
    static constexpr float CARD_H = 305.0f;
    // The card's dark plate, in parts of the card's size (x from the left, y from the
    // bottom), and the card's size once its bounce has settled.
    static constexpr float PLATE_LEFT = 0.143f, PLATE_RIGHT = 0.855f;
    static constexpr float PLATE_BOTTOM = 0.357f, PLATE_TOP = 0.643f;
    static constexpr float SETTLED_SCALE = 0.6f;

    ShowObjectiveEffect* m_next = nullptr;
    float m_displayTime;
    bool m_leaving = false;

    bool isShowing() const { return m_initialised; }
    float getScale() const { return m_scale; }
    Entity* getCard() const { return m_card; }
    std::string const& getTextNodeName() const { return m_textNodeName; }
    std::string const& getText() const { return m_text; }
    bool isFirst() const { return m_first; }

private:
    void init();
    void bounce(float dt);
    void grantBonus();

    float m_holdMark;
    World* m_world;
    Entity* m_card = nullptr;
    std::string m_cardName;
    std::string m_styleName;
    std::string m_textNodeName;
    bool m_growing = true;
    float m_scale = 0.05f;
    float m_amplitude = 0.05f;
    bool m_first;
    bool m_initialised = false;
    std::string m_text;
};

}  // namespace Zem
