#pragma once
// The five versus messages of an online match and the online playfield they act on.
// Received messages come from peers and are checked before they touch the playfield: the
// sender must be a known peer (ids above 0; 0 is the local player), fields outside what an
// honest sender can produce are dropped or held at their bounds.
#include <cstdint>
#include <string>
#include <utility>

#include "net/Protocol.h"

namespace Zem {

// What a received versus message may ask of the live online playfield. The online world
// implements it and registers itself with Protocols::setOnlineWorld while it lives.
class IVersusWorld {
public:
    virtual ~IVersusWorld() = default;
    // The play mode (LevelMode: 1 playing, 2 won, 4 lost).
    virtual int getMode() const = 0;
    // The QQ-channel variant (its own opponent entry; received PlayerInfo adds no one).
    virtual bool isQQVariant() const = 0;
    virtual bool hasPlayer(int id) const = 0;
    virtual void addPlayerInfo(int id, const std::string& name, int iconId, int level) = 0;
    virtual void playerFindObj(int id, int left) = 0;
    virtual void playerFinish(int id, int place) = 0;
    // The player's clock ran out.
    virtual void playerLose(int id) = 0;
    // Every player but the local one has lost.
    virtual bool allPeersLost() const = 0;
    virtual void win() = 0;
    virtual void fail() = 0;
    // An attack thrown by this player is still on screen.
    virtual bool isAttackedBy(int id) const = 0;
    virtual void beThrowDirtsByPlayer(int id, int dirtType, float strength) = 0;
    // A peer asked for a rematch after the end of the game.
    virtual void onRestartGame() = 0;
    // The transport reports that the player left the match.
    virtual void playerDisconnect(int id) = 0;
};

namespace Protocols {

enum Type { RESTART_GAME = 98, PLAYER_INFO = 99, FIND_OBJ = 100, FINISH_GAME = 101, THROW_DIRTS = 102 };

// The strongest throw an honest sender makes: 30 x the dirt-attack attribute at its highest
// (skill level 6 gives 1.6, character 8 multiplies by 1.5).
const int MAX_THROW_STRENGTH = 72;
// The longest name taken from a peer, in bytes of UTF-8.
const size_t MAX_PLAYER_NAME_BYTES = 32;

// Registers one prototype of each message.
void initProtocols();

// The live online playfield, or null.
IVersusWorld* onlineWorld();
void setOnlineWorld(IVersusWorld* world);

// `text` cut to at most `maxBytes` bytes of valid UTF-8: a malformed byte becomes '?', a
// character is never split.
std::string sanitizeUtf8(const std::string& text, size_t maxBytes);
// A character icon id from a peer: 1-22, anything else the default character 2.
int sanitizeIconId(int iconId);

class RestartGame : public Protocol {
public:
    explicit RestartGame(bool registerPrototype = false) : Protocol(RESTART_GAME, registerPrototype) {}
    void process(int playerId) override;
    Protocol* clone() const override { return new RestartGame(); }
    OctetsStream& marshal(OctetsStream& os) const override { return os; }
    const OctetsStream& unmarshal(const OctetsStream& os) override { return os; }
};

class PlayerInfo : public Protocol {
public:
    explicit PlayerInfo(bool registerPrototype = false) : Protocol(PLAYER_INFO, registerPrototype) {}
    PlayerInfo(std::string playerName, int iconId, int playerLevel)
        : Protocol(PLAYER_INFO, false), name(std::move(playerName)), icon(iconId), level(playerLevel) {}
    void process(int playerId) override;
    Protocol* clone() const override { return new PlayerInfo(); }
    OctetsStream& marshal(OctetsStream& os) const override { return os << name << icon << level; }
    const OctetsStream& unmarshal(const OctetsStream& os) override { return os >> name >> icon >> level; }

    std::string name;
    int32_t icon = 0;
    int32_t level = 0;
};

class FindObj : public Protocol {
public:
    explicit FindObj(bool registerPrototype = false) : Protocol(FIND_OBJ, registerPrototype) {}
    explicit FindObj(int objectivesLeft) : Protocol(FIND_OBJ, false), left(objectivesLeft) {}
    void process(int playerId) override;
    Protocol* clone() const override { return new FindObj(); }
    OctetsStream& marshal(OctetsStream& os) const override { return os << left; }
    const OctetsStream& unmarshal(const OctetsStream& os) override { return os >> left; }

    // Objectives the sender still has to complete.
    int32_t left = 0;
};

class FinishGame : public Protocol {
public:
    explicit FinishGame(bool registerPrototype = false) : Protocol(FINISH_GAME, registerPrototype) {}
    FinishGame(bool senderWon, int rank)
        : Protocol(FINISH_GAME, false), won(senderWon ? 1 : 0), finishRank(rank) {}
    void process(int playerId) override;
    Protocol* clone() const override { return new FinishGame(); }
    OctetsStream& marshal(OctetsStream& os) const override { return os << won << finishRank; }
    const OctetsStream& unmarshal(const OctetsStream& os) override { return os >> won >> finishRank; }

    uint8_t won = 0;  // 1 the sender won, 0 it lost
    int32_t finishRank = 0;
};

class ThrowDirts : public Protocol {
public:
    explicit ThrowDirts(bool registerPrototype = false) : Protocol(THROW_DIRTS, registerPrototype) {}
    ThrowDirts(int type, unsigned dirtStrength)
        : Protocol(THROW_DIRTS, false),
          dirtType(static_cast<uint8_t>(type)),
          strength(static_cast<uint16_t>(dirtStrength)) {}
    void process(int playerId) override;
    Protocol* clone() const override { return new ThrowDirts(); }
    OctetsStream& marshal(OctetsStream& os) const override { return os << dirtType << strength; }
    const OctetsStream& unmarshal(const OctetsStream& os) override { return os >> dirtType >> strength; }

    uint8_t dirtType = 0;  // 0 dirt heap, 1 bomb
    uint16_t strength = 0;
};

}  // namespace Protocols
}  // namespace Zem
