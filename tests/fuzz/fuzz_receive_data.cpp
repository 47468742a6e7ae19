// The match transport's receive entry over arbitrary arrays, host lengths and sender ids, with
// an online playfield up (or not yet, so messages wait and are applied later). The playfield
// aborts when a message reaches it with anything an honest peer cannot send: an unknown or
// local sender, a name that is not short valid UTF-8, an icon outside 1-22, a dirt type above
// 1, a strength past the strongest throw, an attack while that peer's attack is on screen, or
// an outcome outside play.
//
// Input: byte 0 the sender id (signed), bytes 1-4 the host's length (signed, little-endian),
// byte 5 the scene (bit 0: no playfield yet, bits 1-2: its mode, bit 3: the QQ variant,
// bit 4: peer 1's attack on screen), then the array.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "app/MatchEntries.h"
#include "net/MultiPlayerMatchKit.h"
#include "net/Protocol.h"
#include "net/VersusMessages.h"

using namespace Zem;

namespace {

bool validUtf8(const std::string& s) { return Protocols::sanitizeUtf8(s, s.size()) == s; }

class CheckingWorld : public IVersusWorld {
public:
    CheckingWorld(int mode, bool qq, bool attacked) : m_mode(mode), m_qq(qq), m_attacked(attacked) {
        m_lost[0] = false;
        m_lost[1] = false;
        m_lost[2] = false;
    }
    int getMode() const override { return m_mode; }
    bool isQQVariant() const override { return m_qq; }
    bool hasPlayer(int id) const override { return m_lost.count(id) != 0; }
    void addPlayerInfo(int id, const std::string& name, int iconId, int) override {
        if (m_qq || id <= 0 || name.size() > Protocols::MAX_PLAYER_NAME_BYTES || !validUtf8(name) || iconId < 1 ||
            iconId > 22)
            abort();
        if (m_lost.size() < 4) m_lost.emplace(id, false);
    }
    void playerFindObj(int id, int) override { peer(id); }
    void playerFinish(int id, int place) override {
        if (id != 0) peer(id);
        if (place != 0 || m_mode != 1) abort();
    }
    void playerLose(int id) override {
        peer(id);
        if (m_mode != 1) abort();
        m_lost[id] = true;
    }
    bool allPeersLost() const override {
        for (const auto& p : m_lost)
            if (p.first != 0 && !p.second) return false;
        return true;
    }
    void win() override {
        if (m_mode != 1 || !allPeersLost()) abort();
        m_mode = 2;
    }
    void fail() override {
        if (m_mode != 1) abort();
        m_mode = 4;
    }
    bool isAttackedBy(int id) const override { return m_attacked && id == 1; }
    void beThrowDirtsByPlayer(int id, int dirtType, float strength) override {
        peer(id);
        if (m_mode != 1 || dirtType < 0 || dirtType > 1 || strength < 0 ||
            strength > Protocols::MAX_THROW_STRENGTH || isAttackedBy(id))
            abort();
    }
    void onRestartGame() override {
        if (m_mode != 2 && m_mode != 4) abort();
    }
    void playerDisconnect(int id) override { peer(id); }

private:
    void peer(int id) const {
        if (id <= 0 || !hasPlayer(id)) abort();
    }
    int m_mode;
    bool m_qq, m_attacked;
    std::map<int, bool> m_lost;  // id -> ran out of time
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Protocols::initProtocols();
    MultiPlayerMatchKit::init(2, 4, KIT_PELO, new IMultiPlayerMatchDelegate);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MultiPlayerMatchKit* kit = MultiPlayerMatchKit::getSingletonPtr();
    if (size < 6) return 0;
    const int sender = static_cast<int8_t>(data[0]);
    int32_t length;
    std::memcpy(&length, data + 1, 4);
    const uint8_t scene = data[5];
    const int modes[4] = {0, 1, 2, 4};
    CheckingWorld world(modes[(scene >> 1) & 3], (scene & 8) != 0, (scene & 16) != 0);
    const unsigned char* array = data + 6;
    const long arraySize = static_cast<long>(size - 6);

    kit->hostMatch();  // a fresh match: nothing left from the last input
    if (scene & 1) {
        nativeReceiveData(array, arraySize, length, sender);
        if (kit->pendingCount() > 1) abort();
        Protocols::setOnlineWorld(&world);
        kit->runTempProtocol();
    } else {
        Protocols::setOnlineWorld(&world);
        nativeReceiveData(array, arraySize, length, sender);
    }
    if (kit->pendingCount() != 0) abort();
    Protocols::setOnlineWorld(nullptr);
    return 0;
}
