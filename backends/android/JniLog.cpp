#include "backends/android/JniLog.h"

#ifdef __ANDROID__
#include <android/log.h>
#else
#include <cstdio>
#endif

namespace Zem {

void JniLogSink::write(LogPriority priority, const char* tag, const char* text) {
#ifdef __ANDROID__
    // The Android priorities use the same numbers (2 verbose ... 6 error).
    __android_log_write(static_cast<int>(priority), tag, text);
#else
    static const char letters[] = "??VDIWE";
    int p = static_cast<int>(priority);
    std::fprintf(stderr, "%c/%s: %s\n", (p >= 2 && p <= 6) ? letters[p] : '?', tag, text);
#endif
}

}  // namespace Zem
