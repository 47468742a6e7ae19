#pragma once
// Turns match events into screen changes: a formed match opens the online playfield, a peer
// that leaves is reported to it.
#include "net/MultiPlayerMatchKit.h"

namespace Zem {

class MultiPlayDelegate : public IMultiPlayerMatchDelegate {
public:
    // The loading picture, then the play screen with data 9999, which builds the online playfield.
    void onStartMatch() override;
    void onPlayerDisconnectMatch(int id) override;
};

}  // namespace Zem
