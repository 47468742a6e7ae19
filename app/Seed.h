#pragma once

namespace Zem {

// The seed of the process-wide generator: the current time in seconds, unless a host
// fixed it (hosts' --seed) so that a scripted run replays exactly.
long startupSeed();
void setStartupSeed(long seed);
void clearStartupSeed();

}  // namespace Zem
