// The save reader over arbitrary player.rd bytes: decoding never crashes, and a file
// that decodes writes back a payload that decodes to the same payload again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/data/MissionManager.h"
#include "game/player/PlayerRecord.h"
#include "net/Octets.h"

using namespace Zem;

namespace {

// The scrambled file of a payload (key 0: the key travels with the data).
std::vector<unsigned char> scramble(const Octets& payload) {
    std::vector<unsigned char> out(1, 0);
    const unsigned char* p = payload.begin();
    size_t n = payload.size();
    for (size_t i = 0; i < n;) {
        size_t run = 1;
        while (i + run < n && run < 200 && p[i + run] == p[i]) ++run;
        out.push_back(p[i]);
        out.push_back(static_cast<unsigned char>(run));
        i += run;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MissionManager::destroy();
    MissionManager::init();
    PlayerRecord record((PlayerRecord::NoLoad()));
    PlayerRecord::SavedMissions missions;
    if (!record.decodeSaveFile(data, size, missions)) return 0;
    MissionManager::getSingleton().applyBlock(missions);
    record.genSecondAttributes();

    Octets first = record.encodePayload();
    std::vector<unsigned char> file = scramble(first);
    PlayerRecord again((PlayerRecord::NoLoad()));
    PlayerRecord::SavedMissions missionsAgain;
    if (!again.decodeSaveFile(file.data(), file.size(), missionsAgain)) abort();
    MissionManager::destroy();
    MissionManager::init();
    MissionManager::getSingleton().applyBlock(missionsAgain);
    Octets second = again.encodePayload();
    if (first != second) abort();
    return 0;
}
