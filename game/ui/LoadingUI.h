#pragma once
// The loading picture over the whole screen with a random tip.
#include "game/ui/DialogPanel.h"

namespace Zem {

// Its centre is the picture's.
class LoadingUI : public DialogPanel {
public:
    LoadingUI();

    UIFrame* getPicture() const { return m_panel; }
    UILabel* getTipLabel() const { return m_tip; }

private:
    UILabel* m_tip = nullptr;
};

}  // namespace Zem
