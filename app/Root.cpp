#include "app/Root.h"

#include <cstdlib>
#include <ctime>

#include "app/Seed.h"

namespace Zem {

Root::Root() {
    // Engine services, in this order: locale table, effect manager, text manager, audio
    // engine, texture manager, quad renderer, entity definitions, background definitions.

    srand48(startupSeed());
}

}  // namespace Zem
