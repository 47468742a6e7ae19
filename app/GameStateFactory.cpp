/*
 * Turns a state id and its packed data into a newly allocated screen, reading the data pointer as
 * an integer once, before the choice, although only some screens use it.
 */
#include "app/GameStateFactory.h"

#include "engine/services/Platform.h"
#include "game/states/StateBigLevelSelect.h"
#include "game/states/StateDoublePlay.h"
#include "game/states/StateMainGame.h"
#include "game/states/StateSetting.h"
#include "game/states/StateSmallLevelShow.h"
#include "game/states/StateStartMenuNew.h"
#include "game/states/StateVS.h"

namespace Zem {

IState* GameStateFactory::createStateById(int id, void* data) {
    const int d = stateDataToInt(data);
    switch (id) {
        // One case per screen, each added with its screen.
        case 1:
            return new StateStartMenuNew;
        case 2:
            logString(createStringFromFormat("main game data is %d", d).c_str());
            // The flag is false for 9999 alone; 10 and story values both give true.
            return new StateMainGame(d != 9999);
        case 3:
            // Data 23 gives world group 2, page 3.
            return new StateBigLevelSelect(d / 10, d % 10);
        case 4:
            return new StateSmallLevelShow(d);
        case 7:
            return new StateSetting;
        case 8:
            return new StateDoublePlay();
        case 9:
            return new StateVS;
        default:
            return nullptr;
    }
}

}  // namespace Zem
