#include "game/effects/EffectManager.h"

#include <cstdio>

namespace Zem {

std::string generateEffectName() {
    static int s_counter = 0;
    static char s_buffer[30];
    std::snprintf(s_buffer, sizeof s_buffer, "effect_%d", ++s_counter);
    return s_buffer;
}

EffectManager::~EffectManager() { clearEffects(); }

bool EffectManager::addEffect(IEffect* effect) {
    if (!effect) return false;
    return m_effects.emplace(effect->getName(), effect).second;
}

// Every entry is erased before its effect is deleted, so a destructor that adds or removes
// effects never meets a dangling or half-deleted entry, and the walk resumes from the key.
void EffectManager::update(float dt) {
    auto it = m_effects.begin();
    while (it != m_effects.end()) {
        std::string const name = it->first;
        IEffect* effect = it->second;
        if (!effect->update(dt)) {
            auto self = m_effects.find(name);
            if (self != m_effects.end() && self->second == effect) {
                m_effects.erase(self);
                delete effect;
            }
        }
        it = m_effects.upper_bound(name);
    }
}

void EffectManager::removeEffect(std::string const& name) {
    auto it = m_effects.find(name);
    if (it == m_effects.end()) return;
    IEffect* effect = it->second;
    m_effects.erase(it);
    delete effect;
}

bool EffectManager::hasEffect(std::string const& name) const { return m_effects.count(name) != 0; }

void EffectManager::clearEffects() {
    while (!m_effects.empty()) {
        auto first = m_effects.begin();
        IEffect* effect = first->second;
        m_effects.erase(first);
        delete effect;
    }
}

}  // namespace Zem
