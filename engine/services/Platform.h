#pragma once
// The thin platform layer every part of the game calls: log, formatting, files, device
// queries and alert boxes. The host's settings storage and build flags are in
// platform/HostPlatform.h.
#include <string>

namespace Zem {

typedef int AlertBoxType;

void logString(const char* text);
std::string createStringFromFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string createStringFromFormat(std::string fmt, ...);

const char* getUserDocDirectory();
const char* getUserDocFileName(const char* name);
void deleteUserDocFile(const char* name);
// A packaged resource. With a non-zero size the result is a fresh buffer of size + 1
// bytes ending in a zero byte, released with delete[] by the caller; null when missing.
unsigned char* getFileData(const char* path, const char* mode, unsigned long* size);
std::string fullPathFromRelativePath(const char* path);

bool isIPhone();
bool isIPad();
bool isRetinaSupport();
bool isSupportNPOT();
int getBitmapScale();
int getCurrentLanguage();
// Every pointer is always delivered; the flag only records what the current screen asked for.
void setEnableMultiTouch(bool enable);
bool isMultiTouchEnabled();
void showSimpleAlertView(const char* message);
void showAlertViewBox(AlertBoxType type, const char* title, const char* message, void (*callback)(int),
                      const char* button1, const char* button2);
// Calls the callback remembered by the last showAlertViewBox (1 first button, 0 second).
void answerAlertViewBox(int answer);
void setShouldSleep(bool sleep);
bool copyFile(const char* from, const char* to);
void createCompressTexture();

// The 16 MiB scratch block: allocated on the first call, the same block afterwards.
unsigned char* getPreAllocBuff(unsigned long size);
void freePreAllocBuff();

// Draws from lrand48: an integer uniform in [lo, hi] (bounds swapped when lo > hi) ...
int randomRange(int lo, int hi);
// ... and a float uniform in [a, b).
float randomRangeFloat(float a, float b);

}  // namespace Zem
