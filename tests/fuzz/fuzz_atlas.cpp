// Arbitrary text as the atlas description: definitions or none, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "engine/EntityInfo.h"
#include "engine/PackTextureInfoManager.h"
#include "engine/services/Services.h"

namespace {
class QuietLog : public Zem::ILogSink {
public:
    void write(Zem::LogPriority, const char*, const char*) override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static QuietLog quiet;
    Zem::services().log = &quiet;
    // The manager is a singleton, so it is rebuilt for each input; definitions left from the
    // previous one would make a result depend on the order of inputs.
    Zem::EntityInfoManager::destroy();
    Zem::EntityInfoManager::create();
    std::vector<char> text(data, data + size);
    // The terminator is not included in the size passed on.
    text.push_back('\0');
    Zem::PackTextureInfoManager::loadFromText(text.data(), size);
    return 0;
}
