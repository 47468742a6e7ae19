#include "app/GameStateFactory.h"

namespace Zem {

IState* GameStateFactory::createStateById(int id, void* data) {
    (void)data;  // read by the rows that use the data word
    switch (id) {
        // One case per screen, each added with its screen.
        default:
            return nullptr;
    }
}

}  // namespace Zem
