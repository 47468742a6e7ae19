#include "app/GameStateFactory.h"

#include "game/states/StateMainGame.h"

namespace Zem {

IState* GameStateFactory::createStateById(int id, void* data) {
    switch (id) {
        // One case per screen, each added with its screen.
        case 2:
            return new StateMainGame(stateDataToInt(data) != 9999);
        default:
            return nullptr;
    }
}

}  // namespace Zem
