#pragma once
// The platform functions answered by the game's host classes: the key-value settings
// storage, the device id and the wide-screen build flag.
#include <string>

namespace Zem {

std::string getConfigString(std::string const& key);
void saveConfigString(std::string const& key, std::string const& value);
int getConfigInt(std::string const& key);
void saveConfigInt(std::string const& key, int value);
std::string getDeviceId();

bool isWideScreen();

}  // namespace Zem
