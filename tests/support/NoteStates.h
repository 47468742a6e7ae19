#pragma once
// Screens that only note that they were entered: "<state id>:<data word>", in order.
#include <string>
#include <vector>

#include "game/states/State.h"

namespace ZemTest {

inline std::vector<std::string>& enteredStates() {
    static std::vector<std::string> entered;
    return entered;
}

class NoteState : public Zem::IState {
public:
    void onEnterState(void* data) override {
        enteredStates().push_back(std::to_string(getStateId()) + ":" + std::to_string(Zem::stateDataToInt(data)));
    }
    void onExitState() override {}
    void update(float) override {}
    void render() override {}
    void retainResource() override {}
    void releaseResource() override {}
    void onTouchDown(int, int) override {}
    void onTouchUp(int, int) override {}
    void onTouchMove(int, int) override {}
    void onKeyDown(unsigned char) override {}
    void onKeyUp(unsigned char) override {}
};

// A noting screen for every id.
class NoteFactory : public Zem::IStateFactory {
public:
    Zem::IState* createStateById(int, void*) override { return new NoteState; }
};

}  // namespace ZemTest
