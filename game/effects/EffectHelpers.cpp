/*
 * Sound and animation calls that tolerate missing parts: without an audio engine nothing plays,
 * and an entity or animation that cannot run is reported back rather than dereferenced.
 */
#include "game/effects/EffectHelpers.h"

#include "engine/AudioEngine.h"
#include "engine/Entity.h"
#include "engine/EntityInfo.h"

namespace Zem {

void playEffectSound(unsigned int id) {
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->playSound(id, false);
}

void stopEffectSound(unsigned int id) {
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->stopSound(id);
}

bool startAnimationOnce(Entity* entity, std::string const& animation) {
    if (!entity) return false;
    EntityInfo const* definition = entity->getDefinition();
    AnimationInfo const* info = definition ? definition->getAnimationInfo(animation) : nullptr;
    if (!info || info->frames.empty()) return false;
    entity->startAnimation(animation, 1);
    return true;
}

// A null entity counts as finished, so a caller waiting for the end is not held up by it.
bool animationFinished(Entity const* entity) { return !entity || entity->getState().finished; }

}  // namespace Zem
