/*
 * Wraps static methods of the host as plain C++ functions: each passes class, method and JNI
 * signature to the bridge helpers, with its arguments packed as HostValues. The void calls give no
 * sign of failure; the others fall back to the default written in the call.
 */
#include "engine/services/EngineHost.h"

#include "engine/services/HostBridge.h"

namespace Zem {
namespace HostApi {

namespace {
HostValue str(const std::string& s) { return HostValue::ofString(s); }
HostValue num(int i) { return HostValue::ofInt(i); }
}  // namespace

bool getIsSupportNPOT() { return hostCallBool(HOST_RENDERER, "getIsSupportNPOT", "()Z", false); }
void showCustomMessageBox(const std::string& title, const std::string& message, const std::string& button1,
                          const std::string& button2, int type) {
    hostCallVoid(HOST_ACTIVITY, "showCustomMessageBox",
                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                 {str(title), str(message), str(button1), str(button2), num(type)});
}
int getScale() { return hostCallInt(HOST_BITMAP, "getScale", "()I", 1); }
void createNPOTBitmapImage(const std::string& name) {
    hostCallVoid(HOST_BITMAP, "createNPOTBitmapImage", "(Ljava/lang/String;)V", {str(name)});
}
void createTextBitmapAddColor(const std::string& text, const std::string& font, int size, int red, int green,
                              int blue, int alignment, int width, int height, int flag) {
    // The values must follow the signature's order: two strings, then eight ints running from size
    // to flag. Changing one means changing the other.
    hostCallVoid(HOST_BITMAP, "createTextBitmapAddColor", "(Ljava/lang/String;Ljava/lang/String;IIIIIIII)V",
                 {str(text), str(font), num(size), num(red), num(green), num(blue), num(alignment), num(width),
                  num(height), num(flag)});
}

}  // namespace HostApi
}  // namespace Zem
