/*
 * Keeps an optional fixed seed; a separate flag marks it, so 0 is a valid seed. Set it before Root
 * is constructed, which reads it.
 */
#include "app/Seed.h"

#include <ctime>

namespace Zem {

static bool s_fixed = false;
static long s_seed = 0;

long startupSeed() { return s_fixed ? s_seed : static_cast<long>(std::time(nullptr)); }
void setStartupSeed(long seed) {
    s_fixed = true;
    s_seed = seed;
}
void clearStartupSeed() { s_fixed = false; }

}  // namespace Zem
