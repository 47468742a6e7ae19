#pragma once
// The library's door to online play. Match-making and the transport between devices belong
// to the host: the kit asks it to find a match, hands it encoded messages for every peer, and
// is told when a match starts, when a message arrives and when a peer leaves. Messages that
// arrive before the online playfield exists wait in the pending list until it asks for them.
// Everything here runs on the frame thread.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "net/Protocol.h"

namespace Zem {

// Match events; each does nothing unless overridden.
class IMultiPlayerMatchDelegate {
public:
    virtual ~IMultiPlayerMatchDelegate() = default;
    virtual void onHostMatch() {}
    virtual void onStartMatch() {}
    virtual void onCancelMatch() {}
    virtual void onMatchFail() {}
    virtual void onPlayerConnectMatch(int) {}
    virtual void onPlayerDisconnectMatch(int) {}
    virtual void onSendError() {}
};

class IMultiPlayerMatchImp {
public:
    // Takes the delegate (deleted with the implementation).
    IMultiPlayerMatchImp(int minPlayers, int maxPlayers, IMultiPlayerMatchDelegate* delegate)
        : m_delegate(delegate), m_minPlayers(minPlayers), m_maxPlayers(maxPlayers) {}
    virtual ~IMultiPlayerMatchImp() { delete m_delegate; }
    IMultiPlayerMatchImp(const IMultiPlayerMatchImp&) = delete;
    IMultiPlayerMatchImp& operator=(const IMultiPlayerMatchImp&) = delete;

    virtual void _hostMatch() = 0;
    virtual void _instantMatch() = 0;
    virtual void _cancelMatch() = 0;
    // Both take the message and delete it.
    virtual void _sendProtocolToPlayer(Protocol* message, int player) = 0;
    virtual void _sendProtocolToAllPlayer(Protocol* message) = 0;
    virtual void _disconnect() = 0;

    IMultiPlayerMatchDelegate* getDelegate() const { return m_delegate; }
    int minPlayers() const { return m_minPlayers; }
    int maxPlayers() const { return m_maxPlayers; }

private:
    IMultiPlayerMatchDelegate* m_delegate;
    int m_minPlayers, m_maxPlayers;
};

// The host's match-making: GameLogicJNI initPelo, sendProtocol, cancelPelo and leavePelo.
class PeloMultiPlayerMatchImp : public IMultiPlayerMatchImp {
public:
    using IMultiPlayerMatchImp::IMultiPlayerMatchImp;
    void _hostMatch() override;
    void _instantMatch() override;
    void _cancelMatch() override;
    void _sendProtocolToPlayer(Protocol* message, int player) override;
    void _sendProtocolToAllPlayer(Protocol* message) override;
    void _disconnect() override;
};

enum KitType { KIT_PELO = 0 };

// Process-wide, created by init (the engine's Singleton lives a layer above).
class MultiPlayerMatchKit {
public:
    // The most messages kept for a playfield that does not exist yet; later ones are dropped.
    static constexpr size_t MAX_PENDING = 64;

    // Creates the kit once with its delegate (owned); a later call keeps the first kit and
    // deletes the delegate it was given.
    static MultiPlayerMatchKit* init(int minPlayers, int maxPlayers, KitType type, IMultiPlayerMatchDelegate* delegate);
    ~MultiPlayerMatchKit();
    static MultiPlayerMatchKit* getSingletonPtr() { return ms_singleton; }
    static MultiPlayerMatchKit& getSingleton() { return *ms_singleton; }
    // Ends the kit (tests only; the game keeps it for the whole process).
    static void destroy();

    // Start match-making. Messages still pending from an earlier match are dropped.
    void hostMatch();
    void instantMatch();
    // Stop match-making, or leave the match that is running.
    void cancelMath();
    void disconnect();
    // The kit takes the message.
    void sendProtocolToPlayer(Protocol* message, int player);
    void sendProtocolToAllPlayer(Protocol* message);
    IMultiPlayerMatchDelegate* getdelegate() const;

    // Host: a match was formed. Taken only while a match request is open and no online
    // playfield exists; anything else is a stray call and ignored.
    void onStartMatch();
    // Host: one message from player `sender`. Bytes that do not decode to exactly one known
    // message are dropped.
    void receiveData(const unsigned char* data, size_t size, int sender);
    // Host: player `id` left the match.
    void onPlayerDisconnect(int id);
    // Applies the pending messages in arrival order, each with its sender, and empties the list.
    void runTempProtocol();

    bool matchRequested() const { return m_matchRequested; }
    size_t pendingCount() const { return m_pending.size(); }

private:
    explicit MultiPlayerMatchKit(IMultiPlayerMatchImp* imp) : m_imp(imp) {}
    static IMultiPlayerMatchImp* createImp(int minPlayers, int maxPlayers, KitType type,
                                           IMultiPlayerMatchDelegate* delegate);
    // Whatever is pending belongs to the match before.
    void newMatchState(bool requested) {
        m_pending.clear();
        m_matchRequested = requested;
    }

    static MultiPlayerMatchKit* ms_singleton;
    std::unique_ptr<IMultiPlayerMatchImp> m_imp;
    std::vector<std::pair<std::unique_ptr<Protocol>, int>> m_pending;
    bool m_matchRequested = false;
};

}  // namespace Zem
