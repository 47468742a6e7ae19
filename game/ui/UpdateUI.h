#pragma once
// A new player level behind a turning glory picture; the level-up reward (an item and
// coins) is granted when the dialog goes.
#include <string>

#include "game/ui/DialogPanel.h"

namespace Zem {

class UIButton;

class UpdateUI : public DialogPanel {
public:
    // For the record's level L: item kind L mod 5, one item, 50 x L coins (held within the
    // int range), the level's name; sound 401.
    UpdateUI();
    // Grants the item (and saves); the coins go through a live end frame's count, or
    // straight into the record when there is none.
    ~UpdateUI() override;

    void _show() override;
    void onDisplayOK() override;
    void update(float dt) override;
    void onOK(IUIComponent const* sender);

    int getItemKind() const { return m_itemKind; }
    int getItemCount() const { return m_itemCount; }
    int getCoins() const { return m_coins; }
    std::string const& getLevelText() const { return m_levelText; }
    UIFrame* getGlory() const { return m_glory; }
    UIButton* getOKButton() const { return m_ok; }

private:
    int m_itemKind = 0;
    int m_itemCount = 1;
    int m_coins = 0;
    std::string m_levelText;
    UIFrame* m_glory = nullptr;
    UIButton* m_ok = nullptr;
    float m_rotation = 0.0f;
};

}  // namespace Zem
