/*
 * Passes C-string analytics calls on to HostApi, replacing null text with an empty string on the
 * way.
 */
#include "platform/AnalyticsKit.h"

#include "platform/HostMethods.h"

namespace Zem {

namespace {
// Building a std::string from a null pointer is undefined behaviour, so null becomes "" here.
std::string text(const char* s) { return s ? s : ""; }
}  // namespace

void AnalyticsKit::logEvent(const char* name) { HostApi::logEvent(text(name)); }

void AnalyticsKit::logEventAndLabel(const char* name, const char* label, int count) {
    HostApi::logEventWithLabelAndAcc(text(name), text(label), count);
}

void AnalyticsKit::logEventAttribs(const char* name, const std::map<std::string, std::string>& attributes) {
    // c_str() text is read up to its first zero byte, so an attribute containing one is cut there.
    for (const auto& kv : attributes) addParam(kv.first.c_str(), kv.second.c_str());
    logParam(name);
}

std::string AnalyticsKit::getConfigString(const char* key) { return HostApi::analyticGetConfigString(text(key)); }

void addParam(const char* key, const char* value) { HostApi::addParam(text(key), text(value)); }
void logParam(const char* name) { HostApi::logParam(text(name)); }

}  // namespace Zem
