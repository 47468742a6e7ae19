#pragma once
// Analytics events and the online parameters the analytics service serves, over the host's
// AnalyticKit class. Fire-and-forget: a host without the service makes every call a no-op
// and every parameter "".
#include <map>
#include <string>

namespace Zem {

class AnalyticsKit {
public:
    static void logEvent(const char* name);
    static void logEventAndLabel(const char* name, const char* label, int count);
    // Each attribute through addParam, in key order, then logParam(name).
    static void logEventAttribs(const char* name, const std::map<std::string, std::string>& attributes);
    // An online parameter; "" when the host has none.
    static std::string getConfigString(const char* key);
};

// The two host calls of an event with attributes.
void addParam(const char* key, const char* value);
void logParam(const char* name);

}  // namespace Zem
