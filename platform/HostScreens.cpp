#include "platform/HostScreens.h"

#include "platform/HostMethods.h"

namespace Zem {

void showExit() { HostApi::showExitAlert(); }

}  // namespace Zem
