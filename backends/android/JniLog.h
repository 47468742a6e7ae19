#pragma once
#include "engine/services/Services.h"

namespace Zem {

// The platform log: the Android log on a device, standard error elsewhere.
class JniLogSink : public ILogSink {
public:
    void write(LogPriority priority, const char* tag, const char* text) override;
};

}  // namespace Zem
