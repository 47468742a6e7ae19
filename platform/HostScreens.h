#pragma once
// The host's own screens and dialogs, opened from the game.

namespace Zem {

// Asks the host to confirm leaving the game (the host ends the application itself).
void showExit();

}  // namespace Zem
