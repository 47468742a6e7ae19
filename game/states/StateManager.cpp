/*
 * Keeps states by id, builds them through the factory on demand and passes frames, touches and
 * keys to the current one. A request is stored in newSetState and carried out by the next update,
 * except the very first, which runs at once. carryOut does the change itself: it finds or builds
 * the new state, exits the old one, enters the new one and then deletes the old one unless it is
 * to be kept. m_changing guards that stretch, so a change never starts inside another.
 */
#include "game/states/StateManager.h"

#include <set>

#include "engine/Director.h"
#include "engine/Texture.h"
#include "engine/services/Services.h"

namespace Zem {

StateManager* StateManager::create(IStateFactory* factory) {
    if (ms_singleton) {
        delete factory;
        return ms_singleton;
    }
    ms_singleton = new StateManager(factory);
    return ms_singleton;
}

StateManager::~StateManager() {
    // Kept states may share nothing but their ids; delete each once.
    std::set<IState*> owned;
    for (auto& entry : m_states) owned.insert(entry.second);
    if (m_current) owned.insert(m_current);
    for (IState* s : owned) delete s;
    delete m_factory;
}

IState* StateManager::stateById(int id) const {
    auto it = m_states.find(id);
    return it == m_states.end() ? nullptr : it->second;
}

// There is one pending slot, so a second request before the next update replaces the first. The
// data pointer is stored as it is and must stay valid until the change is carried out.
void StateManager::newSetState(int id, void* data, bool keepOld, bool reenter) {
    Request r;
    r.active = true;
    r.id = id;
    r.data = data;
    r.keepOld = keepOld;
    r.reenter = reenter;
    // A request made while a change is being carried out (from a constructor or an entry)
    // waits for the next frame like any other.
    if (!m_current && !m_changing) {
        carryOut(r);
    } else {
        m_pending = r;
    }
}

void StateManager::carryOut(const Request& r) {
    m_changing = true;
    IState* s = stateById(r.id);
    if (!s) {
        s = m_factory ? m_factory->createStateById(r.id, r.data) : nullptr;
        if (!s) {
            m_changing = false;
            return;
        }
        s->setStateId(r.id);
        m_states[r.id] = s;
    }

    // Asking for the current state does nothing unless reenter is set. Then a new object takes its
    // place, and if the factory gives none, the old one simply stays.
    if (s == m_current) {
        if (r.reenter) {
            IState* fresh = m_factory->createStateById(r.id, r.data);
            IState* old = m_current;
            if (fresh) {
                fresh->setStateId(r.id);
                // The new state retains its resources before the old one releases its own, here
                // and in the other branch, so what both use stays held throughout.
                fresh->retainResource();
                m_states[r.id] = fresh;
                old->onExitState();
                old->releaseResource();
                delete old;
                // The old object is gone, so until the entry returns there is no current state,
                // and a forceRender from within it draws no state.
                m_current = nullptr;
                fresh->onEnterState(r.data);
                m_current = fresh;
            }
        }
    } else {
        IState* old = m_current;
        s->retainResource();
        if (old) old->onExitState();
        s->onEnterState(r.data);
        // A kept state has been exited but stays in the map, and the next request for its id
        // enters the same object again.
        if (!r.keepOld && old) {
            old->releaseResource();
            // Removes the map entry before the delete, or stateById would hand out a dead pointer.
            for (auto it = m_states.begin(); it != m_states.end();) {
                if (it->first == old->getStateId() && it->second != s) {
                    it = m_states.erase(it);
                } else {
                    ++it;
                }
            }
            delete old;
        }
        m_current = s;
    }
    m_changing = false;
    if (TextureManager* textures = TextureManager::getSingletonPtr())
        platformLog(LogPriority::Verbose, "Texture", "screen %d: %lld texels resident in %zu textures", r.id,
                    textures->residentTexels(), textures->textureCount());
}

void StateManager::carryOutPending() {
    if (!m_pending.active || m_changing) return;
    Request r = m_pending;
    // Cleared before the change, not after it, so that a request made by the new state's entry is
    // kept for the next frame.
    m_pending.active = false;
    carryOut(r);
}

void StateManager::update(float dt) {
    // Changes come first, so a new state gets its first update in the same frame.
    carryOutPending();
    if (m_current) m_current->update(dt);
}

void StateManager::render() {
    if (m_current) m_current->render();
}
void StateManager::onTouchDown(int x, int y) {
    if (m_current) m_current->onTouchDown(x, y);
}
void StateManager::onTouchUp(int x, int y) {
    if (m_current) m_current->onTouchUp(x, y);
}
void StateManager::onTouchMove(int x, int y) {
    if (m_current) m_current->onTouchMove(x, y);
}
void StateManager::onKeyDown(unsigned char key) {
    if (m_current) m_current->onKeyDown(key);
}
void StateManager::onKeyUp(unsigned char key) {
    if (m_current) m_current->onKeyUp(key);
}

// Lets a handler show a picture before the frame ends. Nothing is advanced, and a pending request
// stays pending.
void forceRender() {
    if (StateManager* states = StateManager::getSingletonPtr()) states->render();
    Director::present();
}

}  // namespace Zem
