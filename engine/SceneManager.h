#pragma once
// The world layer of a screen: a camera, an optional background, entities by depth, a top
// layer drawn over the screen's widgets, scene texts and particle systems.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Geometry.h"
#include "engine/Renderable.h"

namespace Zem {

class BackGround;
class Entity;
class Text;

// What the scene needs of a particle system: a named node it updates each frame, draws in
// its last pass and deletes once the system reports itself ready for removal.
class IParticleSystemNode : public INodeRenderable {
public:
    virtual void update(float dt) = 0;
    virtual bool isReadyToRemove() const = 0;
};

class SceneManager {
public:
    SceneManager(std::string const& name, Vector2 const& position, Vector2 const& viewSize, Vector2 const& anchor);
    virtual ~SceneManager();
    virtual void render();
    virtual void renderLast();
    virtual void update(float dt);
    void renderParticleSystems();

    // First form: the entity takes its frame size; second form: the size given.
    Entity* addEntity(std::string const& name, std::string const& definition, Vector2 const& position, float depth,
                      bool top = false);
    Entity* addEntity(std::string const& name, std::string const& definition, Vector2 const& position,
                      Vector2 const& size, float depth, bool top = false);
    void removeEntity(std::string const& name, bool top = false);
    Entity* getEntity(std::string const& name, bool top = false) const;

    void animateEntity(Entity* entity);
    // Deferred: the entity leaves the animated set at the end of the current or next update.
    void stopAnimateEntity(Entity* entity);
    bool isAnimated(Entity const* entity) const;

    // Creates a Text on a registered text entry (defined with the Text node).
    Text* addText(std::string const& name, std::string const& textInfo, Vector2 const& position, float depth);
    // Takes ownership of a text node under `name` (a taken name keeps the earlier node and
    // the new one is deleted).
    void addTextNode(std::string const& name, INodeRenderable* text);
    void removeText(std::string const& name);
    INodeRenderable* getTextNode(std::string const& name) const;

    // Takes ownership; stored under the system's own name.
    void addParticleSystem(IParticleSystemNode* system);
    void removeParticleSystem(IParticleSystemNode* system);

    // Deletes the current background unless it already has this name.
    void setBackGround(std::string const& name, float depth);
    BackGround* getBackGround() const { return m_background; }

    Camera& getCamera() { return m_camera; }
    Camera const& getCamera() const { return m_camera; }
    std::string const& getName() const { return m_name; }
    // Normal-layer entities in drawing order.
    std::vector<Entity*> const& getSortedEntities() const { return m_sorted; }
    std::map<std::string, Entity*> const& getEntities() const { return m_entities; }
    std::map<std::string, Entity*> const& getTopEntities() const { return m_topEntities; }
    std::map<std::string, IParticleSystemNode*> const& getParticleSystems() const { return m_particleSystems; }
    std::map<std::string, INodeRenderable*> const& getTexts() const { return m_texts; }

    // The scene constructed last; cleared when that scene is destroyed.
    static SceneManager* s_curScene;

protected:
    bool passesCulling(INodeRenderable const& node) const;
    Entity* insertEntity(Entity* entity, bool top);

    std::map<std::string, Entity*> m_entities;
    std::map<std::string, Entity*> m_topEntities;
    std::set<Entity*> m_animated;
    std::set<Entity*> m_pendingStop;
    std::vector<Entity*> m_sorted;
    std::map<std::string, IParticleSystemNode*> m_particleSystems;
    std::map<std::string, INodeRenderable*> m_texts;
    Camera m_camera;
    std::string m_name;
    BackGround* m_background = nullptr;

private:
    // Entities added under a name their layer already had: drawn (normal layer) and owned,
    // but not reachable by name.
    std::vector<Entity*> m_shadowed;
    std::vector<IParticleSystemNode*> m_shadowedParticles;
    std::vector<Entity*> m_updateScratch;
};

}  // namespace Zem
