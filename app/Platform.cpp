/*
 * Gives the rest of the program logging, text formatting, file access, one scratch block and
 * random numbers. File reads and path lookups go through the file service registered in
 * services(), and each has a fallback for when there is none. Some results point into static
 * storage and others are owned by the caller, so check which before keeping one.
 */
#include "app/Platform.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/services/Services.h"

namespace Zem {

void logString(const char* text) { platformLog(LogPriority::Error, "App", "%s", text ? text : ""); }

std::string createStringFromFormat(const char* fmt, ...) {
    static char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    // Text beyond 1023 characters is cut off.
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

const char* getUserDocDirectory() {
    // Static, so the returned pointer outlives the call; the next call assigns it again.
    static std::string dir;
    IFileSystem* files = services().files;
    dir = files ? files->writableDirectory() : std::string(".");
    return dir.c_str();
}

const char* getUserDocFileName(const char* name) {
    // The next call overwrites this buffer, so copy the name to keep it.
    static char buf[1024];
    snprintf(buf, sizeof buf, "%s/%s", getUserDocDirectory(), name);
    return buf;
}

void deleteUserDocFile(const char* name) { std::remove(getUserDocFileName(name)); }

unsigned char* getFileData(const char* path, const char* /*mode*/, unsigned long* size) {
    IFileSystem* files = services().files;
    std::vector<unsigned char> data;
    if (!path || !files || !files->readResource(path, data)) {
        if (size) *size = 0;
        return nullptr;
    }
    if (size) *size = data.size();
    // An empty file gives null and size 0, just like a failed read.
    if (data.empty()) return nullptr;
    // The caller frees this with delete[]. The extra byte holds a terminating zero that size does
    // not count.
    unsigned char* out = new unsigned char[data.size() + 1];
    std::memcpy(out, data.data(), data.size());
    out[data.size()] = 0;
    return out;
}

std::string fullPathFromRelativePath(const char* path) {
    IFileSystem* files = services().files;
    return files ? files->fullPathFromRelativePath(path ? path : "") : std::string(path ? path : "");
}

static unsigned char* s_preAllocBuff = nullptr;

unsigned char* getPreAllocBuff(unsigned long size) {
    // The first call fixes the block's size; later sizes are ignored until freePreAllocBuff.
    if (!s_preAllocBuff) s_preAllocBuff = new unsigned char[size];
    return s_preAllocBuff;
}

void freePreAllocBuff() {
    delete[] s_preAllocBuff;
    s_preAllocBuff = nullptr;
}

int randomRange(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    long r = lrand48();
    // Both ends are included: for 3 to 5 the span is 3, so r = 7 gives 3 + 1 = 4.
    return static_cast<int>(lo + r % (static_cast<long>(hi) - lo + 1));
}

float randomRangeFloat(float a, float b) {
    long r = lrand48();
    // Divides by 2 to the 31st, so r = 1073741824 gives the midpoint: 3 for a = 2, b = 4.
    return a + (b - a) * static_cast<float>(static_cast<double>(r) / 2147483648.0);
}

}  // namespace Zem
