/*
 * Passes match requests and encoded messages out to the host and takes its match events back in.
 * Asking for a match opens a request, which onStartMatch closes again before it tells the
 * delegate. Incoming bytes are decoded in receiveData, then processed at once when an online world
 * exists, or queued until runTempProtocol. Each change of match state also empties that queue.
 * init must run before getSingleton, which dereferences the pointer set here.
 */
#include "net/MultiPlayerMatchKit.h"

#include "engine/services/Platform.h"
#include "net/OctetsStream.h"
#include "net/VersusMessages.h"
#include "engine/services/HostBridge.h"

namespace Zem {

void PeloMultiPlayerMatchImp::_hostMatch() {
    logString("jni host match call");
    hostCallVoid(HOST_GAME_LOGIC, "initPelo", "()V");
}

void PeloMultiPlayerMatchImp::_instantMatch() { _hostMatch(); }

void PeloMultiPlayerMatchImp::_cancelMatch() { hostCallVoid(HOST_GAME_LOGIC, "cancelPelo", "()V"); }

void PeloMultiPlayerMatchImp::_disconnect() { hostCallVoid(HOST_GAME_LOGIC, "leavePelo", "()V"); }

void PeloMultiPlayerMatchImp::_sendProtocolToPlayer(Protocol* message, int) { delete message; }

// The encoded bytes are copied into a vector of their own, so the message can be deleted before
// the host call. A null message is ignored.
void PeloMultiPlayerMatchImp::_sendProtocolToAllPlayer(Protocol* message) {
    if (!message) return;
    OctetsStream os;
    message->encode(os);
    std::vector<unsigned char> bytes(os.data().begin(), os.data().end());
    logString(createStringFromFormat("=====send msg size is: ====\n%d", static_cast<int>(bytes.size())).c_str());
    delete message;
    hostCallVoid(HOST_GAME_LOGIC, "sendProtocol", "([B)V", {HostValue::ofBytes(std::move(bytes))});
}

MultiPlayerMatchKit* MultiPlayerMatchKit::ms_singleton = nullptr;

// Deleting the kit also deletes its implementation and, through that, the delegate; the null
// pointer lets init build a new kit.
void MultiPlayerMatchKit::destroy() {
    delete ms_singleton;
    ms_singleton = nullptr;
}

// The arguments shape only the first kit. After a repeat call the caller's delegate pointer is
// dead, so reach the delegate through getdelegate.
MultiPlayerMatchKit* MultiPlayerMatchKit::init(int minPlayers, int maxPlayers, KitType type,
                                               IMultiPlayerMatchDelegate* delegate) {
    if (ms_singleton) {
        delete delegate;
        return ms_singleton;
    }
    ms_singleton = new MultiPlayerMatchKit(createImp(minPlayers, maxPlayers, type, delegate));
    return ms_singleton;
}

IMultiPlayerMatchImp* MultiPlayerMatchKit::createImp(int minPlayers, int maxPlayers, KitType,
                                                     IMultiPlayerMatchDelegate* delegate) {
    return new PeloMultiPlayerMatchImp(minPlayers, maxPlayers, delegate);
}

MultiPlayerMatchKit::~MultiPlayerMatchKit() = default;

void MultiPlayerMatchKit::hostMatch() {
    // Comes before the host is asked: a start or a message arriving inside that call finds the
    // request open and is not wiped afterwards.
    newMatchState(true);
    m_imp->_hostMatch();
}

void MultiPlayerMatchKit::instantMatch() {
    newMatchState(true);
    m_imp->_instantMatch();
}

void MultiPlayerMatchKit::cancelMath() {
    newMatchState(false);
    m_imp->_cancelMatch();
}

void MultiPlayerMatchKit::disconnect() {
    newMatchState(false);
    m_imp->_disconnect();
}

void MultiPlayerMatchKit::sendProtocolToPlayer(Protocol* message, int player) {
    m_imp->_sendProtocolToPlayer(message, player);
}

void MultiPlayerMatchKit::sendProtocolToAllPlayer(Protocol* message) { m_imp->_sendProtocolToAllPlayer(message); }

IMultiPlayerMatchDelegate* MultiPlayerMatchKit::getdelegate() const { return m_imp->getDelegate(); }

void MultiPlayerMatchKit::onStartMatch() {
    logString("=======onStartMatch=====");
    IMultiPlayerMatchDelegate* d = getdelegate();
    if (!d) return;
    if (!m_matchRequested || Protocols::onlineWorld()) {
        logString("onStartMatch without a match request: ignored");
        return;
    }
    // Closes the request before the delegate runs, so a second start is ignored and a request the
    // delegate itself makes stays open. Messages queued before this point are dropped.
    newMatchState(false);
    logString("=======delegate onStartMatch=====");
    d->onStartMatch();
}

void MultiPlayerMatchKit::receiveData(const unsigned char* data, size_t size, int sender) {
    logString("=======receiveData=====");
    if (!data || size == 0) return;
    OctetsStream os(data, size);
    std::unique_ptr<Protocol> message;
    try {
        message.reset(Protocol::decode(os));
    } catch (const Protocol::Exception&) {
        logString(createStringFromFormat("received %d bytes that are no message: dropped", static_cast<int>(size)).c_str());
        return;
    }
    if (!os.atEnd()) {
        logString(createStringFromFormat("message %d with %d bytes left over: dropped", message->type,
                                         static_cast<int>(os.remaining())).c_str());
        return;
    }
    if (Protocols::onlineWorld()) {
        logString(createStringFromFormat("protocol type is %d", message->type).c_str());
        message->process(sender);
        return;
    }
    // Checked before the insertion, so the list stops at 64; a 65th message is freed when the
    // unique_ptr goes out of scope.
    if (m_pending.size() >= MAX_PENDING) {
        logString("pending message list full: message dropped");
        return;
    }
    m_pending.emplace_back(std::move(message), sender);
}

void MultiPlayerMatchKit::onPlayerDisconnect(int id) {
    if (IMultiPlayerMatchDelegate* d = getdelegate()) d->onPlayerDisconnectMatch(id);
}

void MultiPlayerMatchKit::runTempProtocol() {
    logString("runTempProtocol");
    // Taken out first: a message may end the game, and what it sets off may touch the list.
    std::vector<std::pair<std::unique_ptr<Protocol>, int>> pending;
    // The swap leaves m_pending empty: a message queued during the loop waits for the next call,
    // and those already taken still run if the match state is reset meanwhile.
    pending.swap(m_pending);
    for (auto& entry : pending) entry.first->process(entry.second);
}

}  // namespace Zem
