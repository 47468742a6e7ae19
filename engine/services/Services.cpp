#include "engine/services/Services.h"

#include <cstdarg>
#include <cstdio>

namespace Zem {

Services& services() {
    static Services s;
    return s;
}

void platformLog(LogPriority priority, const char* tag, const char* fmt, ...) {
    char buf[4096];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (ILogSink* sink = services().log) {
        sink->write(priority, tag, buf);
    } else {
        std::fprintf(stderr, "[%s] %s\n", tag, buf);
    }
}

}  // namespace Zem
