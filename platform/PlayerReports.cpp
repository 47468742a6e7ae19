#include "platform/PlayerReports.h"

#include <cstring>

#include "engine/LocaleManager.h"

namespace Zem {
namespace PlayerReports {

std::string translate(const char* text) { return getLocaleString(text); }

std::string formatConversions(const char* format) {
    std::string out;
    for (const char* p = format; p && *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        while (*p && std::strchr("-+ #0123456789.*hlLqjzt", *p)) {
            if (*p == '*') out += '*';
            ++p;
        }
        if (!*p) {
            out += '?';
            break;
        }
        out += *p;
    }
    return out;
}

std::string translateFormat(const char* format) {
    std::string translated = translate(format);
    return formatConversions(translated.c_str()) == formatConversions(format) ? translated : std::string(format);
}

}  // namespace PlayerReports
}  // namespace Zem
