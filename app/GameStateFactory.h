#pragma once
#include "game/states/State.h"

namespace Zem {

// The game's screens by state id: 1 start menu, 2 play (data 10 endless, 9999 online
// versus, else story), 3 world selection (data: world group and page as d / 10, d % 10),
// 4 level map (data: world index), 7 settings, 8 two players on one device, 9 versus menu.
// Any other id, and a screen not built into this library, creates nothing.
class GameStateFactory : public IStateFactory {
public:
    IState* createStateById(int id, void* data) override;
};

}  // namespace Zem
