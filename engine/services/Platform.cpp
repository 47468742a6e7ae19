/*
 * Answers the game's small platform requests, mostly by passing them to the service table or to
 * HostApi and substituting a plain default when a service is absent. Some answers are fixed
 * values. File-level state holds the cached texture capability, the alert callback and the scratch
 * block, while path results point into static storage that the next call rewrites.
 */
#include "engine/services/Platform.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/services/EngineHost.h"
#include "engine/services/Services.h"

namespace Zem {

void logString(const char* text) { platformLog(LogPriority::Error, "App", "%s", text ? text : ""); }

// Text beyond 1023 bytes is cut. The returned string is a copy, so it does not change when the
// shared buffer is filled again.
std::string createStringFromFormat(const char* fmt, ...) {
    static char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return std::string(buf);
}

std::string createStringFromFormat(std::string fmt, ...) {
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt.c_str(), ap);
    va_end(ap);
    return std::string(buf);
}

// The static string keeps the pointer usable after the return; each call assigns it anew, so copy
// the text if it must outlast the next call.
const char* getUserDocDirectory() {
    static std::string dir;
    IFileSystem* files = services().files;
    dir = files ? files->writableDirectory() : std::string(".");
    return dir.c_str();
}

const char* getUserDocFileName(const char* name) {
    static char buf[1024];
    snprintf(buf, sizeof buf, "%s/%s", getUserDocDirectory(), name);
    return buf;
}

void deleteUserDocFile(const char* name) { std::remove(getUserDocFileName(name)); }

// An empty resource counts as missing: its buffer is freed here and the caller gets null with size
// 0. `size` itself may be null.
unsigned char* getFileData(const char* path, const char* /*mode*/, unsigned long* size) {
    IFileSystem* files = services().files;
    unsigned long n = 0;
    unsigned char* data = path && files ? files->readResourceTerminated(path, n) : nullptr;
    if (!data || n == 0) {
        delete[] data;
        n = 0;
        data = nullptr;
    }
    if (size) *size = n;
    return data;
}

std::string fullPathFromRelativePath(const char* path) {
    IFileSystem* files = services().files;
    return files ? files->fullPathFromRelativePath(path ? path : "") : std::string(path ? path : "");
}

bool isIPhone() { return true; }
bool isIPad() { return !isIPhone(); }
bool isRetinaSupport() { return false; }

// The renderer's answer is asked once; -1 until then.
static int s_npot = -1;

bool isSupportNPOT() {
    if (s_npot < 0) s_npot = HostApi::getIsSupportNPOT() ? 1 : 0;
    return s_npot == 1;
}

int getBitmapScale() { return HostApi::getScale(); }

int getCurrentLanguage() {
    ISystem* system = services().system;
    return system ? system->currentLanguage() : 0;
}

namespace {
bool s_multiTouch = false;
}  // namespace

// Every pointer is always delivered.
void setEnableMultiTouch(bool enable) { s_multiTouch = enable; }
bool isMultiTouchEnabled() { return s_multiTouch; }

void showSimpleAlertView(const char* message) {
    if (ISystem* system = services().system) system->showMessageBox("", message ? message : "");
}

static void (*s_alertCallback)(int) = nullptr;

void showAlertViewBox(AlertBoxType type, const char* title, const char* message, void (*callback)(int),
                      const char* button1, const char* button2) {
    // Returning before the assignment leaves the previous callback in place when there is no
    // message to show.
    if (!message) return;
    // Stored before the host is asked, so an answer that arrives during that call already finds
    // its callback.
    s_alertCallback = callback;
    auto text = [](const char* s) { return std::string(s ? s : ""); };
    HostApi::showCustomMessageBox(text(title), message, text(button1), text(button2), type);
}

void answerAlertViewBox(int answer) {
    if (s_alertCallback) s_alertCallback(answer);
}

void setShouldSleep(bool sleep) { platformPrint("should Sleep:%d\n", sleep ? 1 : 0); }

bool copyFile(const char*, const char*) { return false; }
void createCompressTexture() {}

static unsigned char* s_preAllocBuff = nullptr;

// `size` counts only for the call that allocates, so the first request has to cover the largest
// later use; afterwards the same block comes back whatever is asked.
unsigned char* getPreAllocBuff(unsigned long size) {
    if (!s_preAllocBuff) s_preAllocBuff = new unsigned char[size];
    return s_preAllocBuff;
}

// Ends the life of every pointer handed out earlier. The reset to null lets the next request
// allocate again with its own size.
void freePreAllocBuff() {
    delete[] s_preAllocBuff;
    s_preAllocBuff = nullptr;
}

int randomRange(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    long r = lrand48();
    // The + 1 makes `hi` reachable: for 3 to 7 the remainder is taken by 5, so a draw of 12 leaves
    // 2 and gives 5.
    return static_cast<int>(lo + r % (static_cast<long>(hi) - lo + 1));
}

float randomRangeFloat(float a, float b) {
    long r = lrand48();
    // Dividing by 2^31 scales the draw to a fraction: 1073741824 becomes 0.5, which between 2 and
    // 6 gives 4.
    return a + (b - a) * static_cast<float>(static_cast<double>(r) / 2147483648.0);
}

}  // namespace Zem
