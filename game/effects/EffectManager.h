#pragma once
// Owns every running effect, keyed by name and walked in byte-wise name order
// ("effect_10" before "effect_9").
#include <map>
#include <string>

#include "engine/Singleton.h"
#include "game/effects/IEffect.h"

namespace Zem {

class EffectManager : public Singleton<EffectManager> {
public:
    EffectManager() = default;
    ~EffectManager();

    // Takes ownership and returns true; a name already registered stores nothing and
    // returns false (the caller keeps the effect).
    bool addEffect(IEffect* effect);
    // Updates every effect in name order and deletes those that end. Effects may add and
    // remove effects from their update and destructor: one added after the current name is
    // updated in the same walk, one added before it from the next frame on.
    void update(float dt);
    // Deletes the effect of that name, if any.
    void removeEffect(std::string const& name);
    bool hasEffect(std::string const& name) const;
    // Deletes every effect, those that destructors add meanwhile included.
    void clearEffects();

    std::size_t size() const { return m_effects.size(); }

private:
    std::map<std::string, IEffect*> m_effects;
};

}  // namespace Zem
