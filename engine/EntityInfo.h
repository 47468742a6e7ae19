#pragma once
// Entity definitions: named animations, each a row of frames on one texture, registered
// by definition name. Entities and the resource tables find them by name.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Singleton.h"

namespace Zem {

struct AnimationInfo {
    std::vector<RectTexCoordInfo> frames;  // in play order
    std::string texture;                   // key of the texture registry
};

class EntityInfo {
public:
    // Adds a copy; a name already present keeps its first animation.
    void addAnimationInfo(std::string const& name, AnimationInfo const& info);
    // Null when the definition has no such animation.
    AnimationInfo const* getAnimationInfo(std::string const& name) const;
    // Empties a working definition for reuse.
    void clear() { m_animations.clear(); }
    // std::map nodes never move: entities keep pointers to the animations.
    std::map<std::string, AnimationInfo> const& getAnimations() const { return m_animations; }

private:
    std::map<std::string, AnimationInfo> m_animations;
};

class EntityInfoManager : public Singleton<EntityInfoManager> {
public:
    // Registers a copy; a definition already registered under the name is replaced as a whole.
    // A replaced definition is kept (no longer found by name): entities built on it keep
    // pointers into it and release the textures it named.
    void addEntityInfo(std::string const& name, EntityInfo const& info);
    EntityInfo const* getEntityInfo(std::string const& name) const;
    std::size_t count() const { return m_infos.size(); }
    // Every registered definition name, in name order.
    std::vector<std::string> getEntityNames() const {
        std::vector<std::string> names;
        for (auto const& e : m_infos) names.push_back(e.first);
        return names;
    }

private:
    std::map<std::string, std::unique_ptr<EntityInfo>> m_infos;
    std::vector<std::unique_ptr<EntityInfo>> m_replaced;
};

// n frames splitting the whole texture into n equal vertical strips, left to right.
AnimationInfo createAnimationInfo(std::string const& texture, int n);

// A definition with one animation "Static" showing the whole texture, registered under the
// texture's name or under `name`.
void addStaticEntity(std::string const& texture);
void addStaticEntity(std::string const& name, std::string const& texture);

}  // namespace Zem
