/*
 * Answers the match kit by showing the loading picture and requesting state 2, or by reporting a
 * departure, which is ignored without an online world.
 */
#include "app/MultiPlayDelegate.h"

#include "game/states/StateManager.h"
#include "game/ui/ModuleUI.h"
#include "net/VersusMessages.h"

namespace Zem {

void MultiPlayDelegate::onStartMatch() {
    ModuleUI::showLoading();
    if (StateManager* states = StateManager::getSingletonPtr())
        states->newSetState(2, stateDataFromInt(9999), false, true);
}

void MultiPlayDelegate::onPlayerDisconnectMatch(int id) {
    if (IVersusWorld* world = Protocols::onlineWorld()) world->playerDisconnect(id);
}

}  // namespace Zem
