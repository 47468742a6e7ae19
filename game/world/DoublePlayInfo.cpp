/*
 * Holds the one match object, built on first use, and decides when its contents are renewed. The
 * flags m_leave and m_rematch carry that decision from the result frame and the screen to reset(),
 * which changes nothing while m_leave is false.
 */
#include "game/world/DoublePlayInfo.h"

#include <cstdlib>
#include <memory>

#include "game/data/CharacterInfo.h"
#include "game/player/PlayerRecord.h"

namespace Zem {

namespace {

std::unique_ptr<DoublePlayInfo>& instance() {
    static std::unique_ptr<DoublePlayInfo> s_info;
    return s_info;
}

std::string characterName(int id) {
    const CharacterInfo* c = CharacterInfo::find(id);
    return c ? c->m_name : std::string();
}

}  // namespace

DoublePlayInfo* DoublePlayInfo::getInstance() {
    if (!instance()) instance().reset(new DoublePlayInfo);
    return instance().get();
}

void DoublePlayInfo::resetForTests() { instance().reset(); }

DoublePlayInfo::DoublePlayInfo() { drawCharacters(); }

void DoublePlayInfo::drawCharacters() {
    // Ids run from 1 to 22. If this draw gives 22 and the next one 0, the second id is (21 + 0 +
    // 2) % 22 + 1 = 2.
    m_iconIds[0] = 1 + static_cast<int>(lrand48() % 22);
    // An offset of 2 to 21 places: never the same character.
    m_iconIds[1] = ((m_iconIds[0] - 1) + static_cast<int>(lrand48() % 20) + 2) % 22 + 1;
    for (int p = 0; p < 2; ++p) m_names[p] = characterName(m_iconIds[p]);
}

void DoublePlayInfo::reset() {
    // m_leave starts out true, so the first call sets up a full match.
    if (!m_leave) return;
    drawCharacters();
    m_scores[0] = m_scores[1] = 0;
    PlayerRecord* owner = PlayerRecord::getInstance();
    // The owner's counts are only read here, not reduced. Halving drops an odd item: 5 held gives
    // each player 2.
    const int held[4] = {owner ? owner->m_eyeItemNum : 0, owner ? owner->m_timeItemNum : 0,
                         owner ? owner->m_cleanItemNum : 0, owner ? owner->m_bombItemNum : 0};
    for (int k = 0; k < 4; ++k)
        for (int p = 0; p < 2; ++p) stock(k, p) = held[k] > 0 ? held[k] / 2 : 0;
}

int& DoublePlayInfo::stock(int kind, int player) {
    if (kind < 0 || kind > 3 || player < 0 || player > 1) {
        // Cleared on each request, so a value written through an earlier bad index is not read
        // back.
        m_spare = 0;
        return m_spare;
    }
    // Two slots per kind: the bombs of player 1 are at 3 * 2 + 1 = 7.
    return m_items[kind * 2 + player];
}

int DoublePlayInfo::stock(int kind, int player) const {
    if (kind < 0 || kind > 3 || player < 0 || player > 1) return 0;
    return m_items[kind * 2 + player];
}

void DoublePlayInfo::addItem(int player, int kind, int n) {
    // The argument order differs: addItem() takes the player first, stock() the kind.
    int& s = stock(kind, player);
    s = addCapped(s, n);
}

void DoublePlayInfo::requestRematch() {
    m_leave = false;
    m_rematch = true;
}

void DoublePlayInfo::onScreenLeft() {
    // A request covers one departure. It is cleared below, so leaving again without a new one ends
    // the match.
    if (!m_rematch) m_leave = true;
    m_rematch = false;
}

}  // namespace Zem
