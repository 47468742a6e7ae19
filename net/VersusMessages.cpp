#include "net/VersusMessages.h"

#include <algorithm>

#include "engine/services/Platform.h"

namespace Zem {
namespace Protocols {

namespace {

const int MODE_PLAY = 1;
const int MODE_WIN = 2;
const int MODE_LOSE = 4;

IVersusWorld* s_onlineWorld = nullptr;

// The online world when the sender is one of its peers; null (and a log line) otherwise.
// Id 0 is the local player, which never arrives from the transport.
IVersusWorld* peerWorld(int type, int playerId) {
    IVersusWorld* w = s_onlineWorld;
    if (!w) return nullptr;
    if (playerId <= 0 || !w->hasPlayer(playerId)) {
        logString(createStringFromFormat("versus message %d from unknown player %d dropped", type, playerId).c_str());
        return nullptr;
    }
    return w;
}

// Length of the UTF-8 sequence starting at s[i] (1-4), or 0 when it is malformed: a stray
// continuation byte, a truncated sequence, an overlong form, a surrogate or a value past U+10FFFF.
size_t utf8SequenceLength(const std::string& s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n;
    unsigned long cp;
    if (c < 0x80) return 1;
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2;
        cp = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3;
        cp = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const unsigned char d = static_cast<unsigned char>(s[i + k]);
        if ((d & 0xc0) != 0x80) return 0;
        cp = (cp << 6) | (d & 0x3f);
    }
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
        return 0;
    return n;
}

}  // namespace

void initProtocols() {
    if (!Protocol::s_protocolMap.count(RESTART_GAME)) new RestartGame(true);
    if (!Protocol::s_protocolMap.count(PLAYER_INFO)) new PlayerInfo(true);
    if (!Protocol::s_protocolMap.count(FIND_OBJ)) new FindObj(true);
    if (!Protocol::s_protocolMap.count(FINISH_GAME)) new FinishGame(true);
    if (!Protocol::s_protocolMap.count(THROW_DIRTS)) new ThrowDirts(true);
}

IVersusWorld* onlineWorld() { return s_onlineWorld; }
void setOnlineWorld(IVersusWorld* world) { s_onlineWorld = world; }

std::string sanitizeUtf8(const std::string& text, size_t maxBytes) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t n = utf8SequenceLength(text, i);
        const size_t taken = n ? n : 1;
        if (out.size() + taken > maxBytes) break;
        if (n)
            out.append(text, i, n);
        else
            out += '?';
        i += taken;
    }
    return out;
}

int sanitizeIconId(int iconId) { return iconId >= 1 && iconId <= 22 ? iconId : 2; }

void RestartGame::process(int playerId) {
    IVersusWorld* w = peerWorld(type, playerId);
    if (!w) return;
    const int mode = w->getMode();
    if (mode != MODE_WIN && mode != MODE_LOSE) return;
    w->onRestartGame();
}

void PlayerInfo::process(int playerId) {
    IVersusWorld* w = s_onlineWorld;
    if (!w || w->isQQVariant()) return;
    if (playerId <= 0) {
        logString(createStringFromFormat("versus message %d from unknown player %d dropped", type, playerId).c_str());
        return;
    }
    w->addPlayerInfo(playerId, sanitizeUtf8(name, MAX_PLAYER_NAME_BYTES), sanitizeIconId(icon), level);
}

void FindObj::process(int playerId) {
    if (IVersusWorld* w = peerWorld(type, playerId)) w->playerFindObj(playerId, left);
}

void FinishGame::process(int playerId) {
    IVersusWorld* w = peerWorld(type, playerId);
    if (!w || w->getMode() != MODE_PLAY) return;
    if (won == 1) {
        w->playerFinish(playerId, 0);
        w->fail();
    } else if (won == 0) {
        // One peer's clock running out ends the game only when no other peer is still playing.
        w->playerLose(playerId);
        if (w->allPeersLost()) {
            w->playerFinish(0, 0);
            w->win();
        }
    }
}

void ThrowDirts::process(int playerId) {
    IVersusWorld* w = peerWorld(type, playerId);
    if (!w || w->getMode() != MODE_PLAY) return;
    if (dirtType > 1 || w->isAttackedBy(playerId)) return;
    const int held = std::min<int>(strength, MAX_THROW_STRENGTH);
    w->beThrowDirtsByPlayer(playerId, dirtType, static_cast<float>(held));
}

}  // namespace Protocols
}  // namespace Zem
