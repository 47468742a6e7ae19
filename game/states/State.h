#pragma once
// A game state (one screen) and the factory that makes states from an id and a data word.
#include <cstdint>

namespace Zem {

// Touch coordinates are integer design units, origin bottom-left.
class IState {
public:
    virtual ~IState() = default;
    virtual void onEnterState(void* data) = 0;
    virtual void onExitState() = 0;
    virtual void update(float dt) = 0;
    virtual void render() = 0;
    virtual void retainResource() = 0;
    virtual void releaseResource() = 0;
    virtual void onTouchDown(int x, int y) = 0;
    virtual void onTouchUp(int x, int y) = 0;
    virtual void onTouchMove(int x, int y) = 0;
    virtual void onKeyDown(unsigned char key) = 0;
    virtual void onKeyUp(unsigned char key) = 0;

    int getStateId() const { return m_stateId; }
    void setStateId(int id) { m_stateId = id; }

protected:
    int m_stateId = 0;
};

class IStateFactory {
public:
    virtual ~IStateFactory() = default;
    // A new state for the id, or null when the id has no state.
    virtual IState* createStateById(int id, void* data) = 0;
};

// The data word of a state request carries a plain integer.
inline int stateDataToInt(void* data) { return static_cast<int>(reinterpret_cast<intptr_t>(data)); }
inline void* stateDataFromInt(int value) { return reinterpret_cast<void*>(static_cast<intptr_t>(value)); }

}  // namespace Zem
