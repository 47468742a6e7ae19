/*
 * Owns what a scene shows (background, entities, texts and particle systems), advances it each
 * frame and draws it in layers. Entities are found by name in one of two maps; those of the normal
 * layer also stand in m_sorted, the depth-ordered list that render walks, while top entities are
 * drawn by renderLast. Only entities in m_animated are updated, and stop requests wait in
 * m_pendingStop until the end of that pass. Particle systems are updated after the entities,
 * deleted once they report being finished, and drawn by renderParticleSystems. The lists m_sorted,
 * m_animated and m_pendingStop own nothing.
 */
#include "engine/SceneManager.h"

#include <GLES/gl.h>

#include <algorithm>

#include "engine/BackGround.h"
#include "engine/Entity.h"
#include "engine/QuadRenderer.h"
#include "engine/services/Platform.h"

namespace Zem {

SceneManager* SceneManager::s_curScene = nullptr;

SceneManager::SceneManager(std::string const& name, Vector2 const& position, Vector2 const& viewSize,
                           Vector2 const& anchor)
    : m_camera(position, viewSize, anchor), m_name(name) {
    s_curScene = this;
}

SceneManager::~SceneManager() {
    // The background was given a pointer to m_camera, so it is deleted here, while that member
    // still exists.
    delete m_background;
    m_background = nullptr;
    for (auto& t : m_texts) delete t.second;
    for (auto& e : m_entities) delete e.second;
    for (auto& e : m_topEntities) delete e.second;
    // An entity whose name was taken is in neither map, so it is freed from this list. Each entity
    // has one owning container, and m_sorted is only cleared.
    for (Entity* e : m_shadowed) delete e;
    for (auto& p : m_particleSystems) delete p.second;
    for (IParticleSystemNode* p : m_shadowedParticles) delete p;
    m_shadowedParticles.clear();
    m_texts.clear();
    m_entities.clear();
    m_topEntities.clear();
    m_shadowed.clear();
    m_particleSystems.clear();
    m_animated.clear();
    m_pendingStop.clear();
    m_sorted.clear();
    // Another scene may have been constructed since and become the current one; its pointer must
    // survive.
    if (s_curScene == this) s_curScene = nullptr;
}

// Takes ownership and returns the new entity even when its name is taken. In that case getEntity
// and removeEntity keep reaching the first holder of the name, while the new one lives until the
// scene ends and, outside the top layer, is still drawn.
Entity* SceneManager::insertEntity(Entity* entity, bool top) {
    std::map<std::string, Entity*>& layer = top ? m_topEntities : m_entities;
    if (!layer.emplace(entity->getName(), entity).second) {
        logString(createStringFromFormat("Entity %s already exists in scene %s", entity->getName().c_str(),
                                         m_name.c_str())
                      .c_str());
        m_shadowed.push_back(entity);
    }
    if (!top) {
        // Before the first entity of greater depth: equal depths keep their adding order.
        auto at = std::upper_bound(m_sorted.begin(), m_sorted.end(), entity->getDepth(),
                                   [](float depth, Entity const* e) { return depth < e->getDepth(); });
        // With depths 1, 2, 2, 5 in the list, a new 2 goes in before the 5. The place comes from
        // the depth at this moment; a later setDepth does not move the entity.
        m_sorted.insert(at, entity);
    }
    return entity;
}

Entity* SceneManager::addEntity(std::string const& name, std::string const& definition, Vector2 const& position,
                                float depth, bool top) {
    return insertEntity(new Entity(this, name, definition, position, depth), top);
}

Entity* SceneManager::addEntity(std::string const& name, std::string const& definition, Vector2 const& position,
                                Vector2 const& size, float depth, bool top) {
    return insertEntity(new Entity(this, name, definition, position, size, depth), top);
}

void SceneManager::removeEntity(std::string const& name, bool top) {
    std::map<std::string, Entity*>& layer = top ? m_topEntities : m_entities;
    auto it = layer.find(name);
    if (it == layer.end()) return;
    Entity* entity = it->second;
    // The pointer has to leave every list before the delete, or the next update or render would
    // follow it to freed memory.
    m_animated.erase(entity);
    m_pendingStop.erase(entity);
    m_sorted.erase(std::remove(m_sorted.begin(), m_sorted.end(), entity), m_sorted.end());
    layer.erase(it);
    delete entity;
}

Entity* SceneManager::getEntity(std::string const& name, bool top) const {
    std::map<std::string, Entity*> const& layer = top ? m_topEntities : m_entities;
    auto it = layer.find(name);
    return it == layer.end() ? nullptr : it->second;
}

void SceneManager::animateEntity(Entity* entity) {
    if (!entity) return;
    m_animated.insert(entity);
    // Cancels a stop asked for earlier in the frame, so of a stop and a later start the start
    // wins.
    m_pendingStop.erase(entity);
}

void SceneManager::stopAnimateEntity(Entity* entity) {
    // The entity stays in m_animated until the end of the next or running update, so isAnimated
    // still returns true and it may get one more step.
    if (entity) m_pendingStop.insert(entity);
}

bool SceneManager::isAnimated(Entity const* entity) const {
    return m_animated.count(const_cast<Entity*>(entity)) != 0;
}

void SceneManager::addTextNode(std::string const& name, INodeRenderable* text) {
    if (!text) return;
    if (!m_texts.emplace(name, text).second) {
        logString(createStringFromFormat("Text %s already exists in scene %s", name.c_str(), m_name.c_str()).c_str());
        // The scene owns the node from the call on. On a taken name the first text stays and the
        // new one is deleted at once, unlike entities, so the caller's pointer is no longer valid.
        delete text;
    }
}

void SceneManager::removeText(std::string const& name) {
    auto it = m_texts.find(name);
    if (it == m_texts.end()) return;
    delete it->second;
    m_texts.erase(it);
}

INodeRenderable* SceneManager::getTextNode(std::string const& name) const {
    auto it = m_texts.find(name);
    return it == m_texts.end() ? nullptr : it->second;
}

void SceneManager::addParticleSystem(IParticleSystemNode* system) {
    if (!system) return;
    auto it = m_particleSystems.find(system->getName());
    if (it != m_particleSystems.end()) {
        if (it->second == system) return;
        // The name is taken: the new system replaces the older one, which stays owned (its
        // creator may still point to it) until the scene ends.
        logString(createStringFromFormat("Particle system %s already exists in scene %s", system->getName().c_str(),
                                         m_name.c_str())
                      .c_str());
        m_shadowedParticles.push_back(it->second);
        it->second = system;
        return;
    }
    m_particleSystems.emplace(system->getName(), system);
}

void SceneManager::removeParticleSystem(IParticleSystemNode* system) {
    if (!system) return;
    auto it = m_particleSystems.find(system->getName());
    // A system that was replaced under its name is not the one found here, so it is left alone;
    // the destructor frees it.
    if (it == m_particleSystems.end() || it->second != system) return;
    m_particleSystems.erase(it);
    delete system;
}

void SceneManager::setBackGround(std::string const& name, float depth) {
    // The same name keeps the existing background, and the depth passed in is then ignored.
    if (m_background && m_background->getName() == name) return;
    delete m_background;
    m_background = new BackGround(name, depth, &m_camera);
}

bool SceneManager::passesCulling(INodeRenderable const& node) const {
    // Compares the unturned box of the node with the camera's view; rotation is not taken into
    // account.
    return node.isScreenFixed() ||
           isRectOverlap(m_camera.getOrigin(), m_camera.getViewSize(), node.getPosition(), node.getSize());
}

void SceneManager::update(float dt) {
    // Entities may start or stop animating (themselves or others) while they update.
    m_updateScratch.assign(m_animated.begin(), m_animated.end());
    // Works on a copy, as the set may change under the loop. An entity removed by an earlier one
    // is no longer in m_animated, so its stale pointer is skipped; one that starts animating now
    // waits for the next frame.
    for (Entity* e : m_updateScratch)
        if (m_animated.count(e)) e->update(dt);
    for (Entity* e : m_pendingStop) m_animated.erase(e);
    m_pendingStop.clear();

    // A system must not remove itself from inside its update, as that would erase the element this
    // loop stands on. It reports through isReadyToRemove, and the second loop deletes it.
    for (auto& p : m_particleSystems) p.second->update(dt);
    for (auto it = m_particleSystems.begin(); it != m_particleSystems.end();) {
        if (it->second->isReadyToRemove()) {
            delete it->second;
            it = m_particleSystems.erase(it);
        } else {
            ++it;
        }
    }
}

void SceneManager::render() {
    setGLEnabled(GL_DEPTH_TEST, true);
    setGLEnabled(GL_ALPHA_TEST, false);
    m_camera.setCameraUIMatrix(Vector2(0.0f, 0.0f));
    if (m_background) m_background->render();

    m_camera.setCameraSceneMatrix();
    for (Entity* e : m_sorted)
        if (passesCulling(*e)) e->render();

    // Drawing entities can leave the alpha test on, as disableBlend asks for it, so it is switched
    // off again for the texts.
    setGLEnabled(GL_ALPHA_TEST, false);
    for (auto& t : m_texts)
        if (passesCulling(*t.second)) t.second->render();

    m_camera.setCameraUIMatrix(Vector2(0.0f, 0.0f));
    // Points the vertex array back at the sprite quad for whatever is drawn next.
    if (QuadRenderer* quads = QuadRenderer::getSingletonPtr()) quads->setSpriteMode();
}

void SceneManager::renderLast() {
    setGLEnabled(GL_DEPTH_TEST, true);
    setGLEnabled(GL_ALPHA_TEST, true);
    m_camera.setCameraSceneMatrix();
    // Top entities come in name order, the order of the map, not by depth; the depth test decides
    // what covers what.
    for (auto& e : m_topEntities)
        if (passesCulling(*e.second)) e.second->render();
    setGLEnabled(GL_ALPHA_TEST, false);
}

void SceneManager::renderParticleSystems() {
    // Without the depth test, particles cover whatever was drawn before them. The test stays off
    // afterwards; render and renderLast each switch it on for themselves.
    setGLEnabled(GL_DEPTH_TEST, false);
    m_camera.setCameraSceneMatrix();
    for (auto& p : m_particleSystems) p.second->render();
    setGLEnabled(GL_ALPHA_TEST, false);
    if (QuadRenderer* quads = QuadRenderer::getSingletonPtr()) quads->setSpriteMode();
}

}  // namespace Zem
