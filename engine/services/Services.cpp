/*
 * Holds the process-wide service table and supplies the local clock and the log output used when
 * an entry is null. The table is consulted on each call, so a service installed later takes effect
 * at once.
 */
#include "engine/services/Services.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace Zem {

Services& services() {
    static Services s;
    return s;
}

namespace {

class LocalClock : public IClock {
public:
    int dayOfYear() override { return now().tm_yday; }
    CalendarDay calendarDay() override {
        const struct tm local = now();
        // tm_mon counts from 0, so March arrives as 2 and becomes 3; tm_mday already starts at 1.
        return CalendarDay{local.tm_mon + 1, local.tm_mday};
    }

private:
    static struct tm now() {
        time_t t = time(nullptr);
        struct tm local;
        localtime_r(&t, &local);
        return local;
    }
};

}  // namespace

IClock& clockService() {
    static LocalClock s_local;
    IClock* injected = services().clock;
    return injected ? *injected : s_local;
}

void ILogSink::print(const char* text) {
    std::fputs(text, stdout);
}

// Adds no newline, so the caller's format has to carry one. Text beyond 4095 bytes is cut.
void platformPrint(const char* fmt, ...) {
    char buf[4096];
    va_list ap;
    va_start(ap, fmt);
    vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    if (ILogSink* sink = services().log) sink->print(buf);
    else std::fputs(buf, stdout);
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
