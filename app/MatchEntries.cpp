/*
 * Passes the host's match events to the match kit and drops them while no kit exists.
 */
#include "app/MatchEntries.h"

#include <algorithm>

#include "net/MultiPlayerMatchKit.h"

using namespace Zem;

void nativeOnStartMatch() {
    if (MultiPlayerMatchKit* kit = MultiPlayerMatchKit::getSingletonPtr()) kit->onStartMatch();
}

void nativeReceiveData(const unsigned char* data, long size, long length, int sender) {
    MultiPlayerMatchKit* kit = MultiPlayerMatchKit::getSingletonPtr();
    if (!kit || !data || size <= 0 || length <= 0) return;
    // The smaller count wins: size 100 with length 40 passes 40 bytes, and a length above size
    // cannot read past it.
    kit->receiveData(data, static_cast<size_t>(std::min(size, length)), sender);
}

void nativeOnPlayerDisconnect(int id) {
    if (MultiPlayerMatchKit* kit = MultiPlayerMatchKit::getSingletonPtr()) kit->onPlayerDisconnect(id);
}
