/*
 * Forwards settings, device id and wide-screen queries to HostApi unchanged.
 */
#include "platform/HostPlatform.h"

#include "platform/HostMethods.h"

namespace Zem {

// The HostApi:: prefix is required: without it the call would find this function itself and
// recurse without end.
std::string getConfigString(std::string const& key) { return HostApi::getConfigString(key); }
void saveConfigString(std::string const& key, std::string const& value) { HostApi::saveConfigString(key, value); }
int getConfigInt(std::string const& key) { return HostApi::getConfigInt(key); }
void saveConfigInt(std::string const& key, int value) { HostApi::saveConfigInt(key, value); }
std::string getDeviceId() { return HostApi::getDeviceId(); }

bool isWideScreen() { return HostApi::isWideScreen(); }

}  // namespace Zem
