#pragma once
// Owns the current game state and carries out state changes. A change requested while a
// state is current is deferred to the start of the next update, so a state may ask for a
// new screen from its own handlers and keep running to the end of that call.
#include <map>

#include "engine/Singleton.h"
#include "game/states/State.h"

namespace Zem {

class StateManager : public Singleton<StateManager> {
public:
    // Creates the manager once with its factory (owned); a second call does nothing and
    // deletes the factory it was given.
    static StateManager* create(IStateFactory* factory);
    ~StateManager();

    void newSetState(int id, void* data, bool keepOld, bool reenter);
    void update(float dt);
    // Carries out the pending request now instead of at the next update (a host opening a
    // screen other than the start menu before the first frame).
    void carryOutPending();
    void render();
    void onTouchDown(int x, int y);
    void onTouchUp(int x, int y);
    void onTouchMove(int x, int y);
    void onKeyDown(unsigned char key);
    void onKeyUp(unsigned char key);

    IState* currentState() const { return m_current; }
    // The state kept under an id (null when none).
    IState* stateById(int id) const;
    bool hasPendingRequest() const { return m_pending.active; }

private:
    explicit StateManager(IStateFactory* factory) : m_factory(factory) {}

    struct Request {
        bool active = false;
        int id = 0;
        void* data = nullptr;
        bool keepOld = false;
        bool reenter = false;
    };
    void carryOut(const Request& r);

    IStateFactory* m_factory;
    IState* m_current = nullptr;
    std::map<int, IState*> m_states;
    Request m_pending;
    bool m_changing = false;
};

// Renders the current state and presents the frame at once.
void forceRender();

}  // namespace Zem
