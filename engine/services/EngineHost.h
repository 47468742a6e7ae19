#pragma once
// Calls into the engine-side host classes (renderer view, activity, bitmap class), the ones
// the engine itself needs. Like the game's host calls (platform/HostMethods.h), each is
// looked up on every call and a failed lookup yields the default given here.
#include <string>

namespace Zem {
namespace HostApi {

bool getIsSupportNPOT();  // callers go through isSupportNPOT(), which caches it
void showCustomMessageBox(const std::string& title, const std::string& message, const std::string& button1,
                          const std::string& button2, int type);
int getScale();  // default 1
void createNPOTBitmapImage(const std::string& name);
// Asks the host to rasterise a text; the host hands the bitmap back through the native side.
void createTextBitmapAddColor(const std::string& text, const std::string& font, int size, int red, int green,
                              int blue, int alignment, int width, int height, int flag);

}  // namespace HostApi
}  // namespace Zem
