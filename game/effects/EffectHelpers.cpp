#include "game/effects/EffectHelpers.h"

#include "engine/Entity.h"
#include "engine/EntityInfo.h"

namespace Zem {

bool startAnimationOnce(Entity* entity, std::string const& animation) {
    if (!entity) return false;
    EntityInfo const* definition = entity->getDefinition();
    AnimationInfo const* info = definition ? definition->getAnimationInfo(animation) : nullptr;
    if (!info || info->frames.empty()) return false;
    entity->startAnimation(animation, 1);
    return true;
}

bool animationFinished(Entity const* entity) { return !entity || entity->getState().finished; }

}  // namespace Zem
