/*
 * Definitions are built as value objects and copied into the manager, each in its own heap
 * allocation. Lookups hand out plain pointers, which stay usable because replaced definitions are
 * set aside rather than destroyed while the manager lives.
 */
#include "engine/EntityInfo.h"

namespace Zem {

void EntityInfo::addAnimationInfo(std::string const& name, AnimationInfo const& info) {
    m_animations.emplace(name, info);
}

AnimationInfo const* EntityInfo::getAnimationInfo(std::string const& name) const {
    auto it = m_animations.find(name);
    return it == m_animations.end() ? nullptr : &it->second;
}

void EntityInfoManager::addEntityInfo(std::string const& name, EntityInfo const& info) {
    std::unique_ptr<EntityInfo>& slot = m_infos[name];
    // The old definition moves to m_replaced before the slot is refilled; otherwise the assignment
    // would destroy it under the entities using it.
    if (slot) m_replaced.push_back(std::move(slot));
    slot = std::make_unique<EntityInfo>(info);
}

EntityInfo const* EntityInfoManager::getEntityInfo(std::string const& name) const {
    auto it = m_infos.find(name);
    return it == m_infos.end() ? nullptr : it->second.get();
}

AnimationInfo createAnimationInfo(std::string const& texture, int n) {
    AnimationInfo info;
    info.texture = texture;
    // Without frames, frameCount() is 0, so an entity neither advances nor draws this animation.
    if (n <= 0) return info;
    const float step = 1.0f / static_cast<float>(n);
    info.frames.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        // With n = 4 the step is 0.25, and frame 2 spans u 0.5 to 0.75.
        float left = static_cast<float>(i) * step;
        float right = left + step;
        info.frames.emplace_back(left, 0.0f, right, 0.0f, left, 1.0f, right, 1.0f);
    }
    return info;
}

void addStaticEntity(std::string const& texture) { addStaticEntity(texture, texture); }

void addStaticEntity(std::string const& name, std::string const& texture) {
    EntityInfoManager* manager = EntityInfoManager::getSingletonPtr();
    if (!manager) return;
    EntityInfo info;
    // Entity::init looks for exactly this animation name to choose the first image.
    info.addAnimationInfo("Static", createAnimationInfo(texture, 1));
    manager->addEntityInfo(name, info);
}

}  // namespace Zem
