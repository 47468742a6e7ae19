#pragma once
// The pause menu's row of four buy buttons that turn coins into eye, time, clean and bomb
// items during play, with the counts held and the coins.
#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace Zem {

class IUIComponent;
class UIButton;
class UIFrame;
class UILabel;
class UIWindow;

// The items of one player of a game on one device (kept by the match data of that mode).
class IPlayerItemStock {
public:
    virtual ~IPlayerItemStock() = default;
    // kind 0 eye, 1 time, 2 clean, 3 bomb.
    virtual int itemCount(int player, int kind) const = 0;
    virtual void addItem(int player, int kind, int n) = 0;
};

class FastStoreUI {
public:
    static const int kItems = 4;
    // Prices of eye, time, clean and bomb.
    static const int kPrices[kItems];

    FastStoreUI(Vector2 const& position, UIWindow* window, bool doublePlay, int playerIndex);
    // Removes its widgets.
    ~FastStoreUI();
    FastStoreUI(const FastStoreUI&) = delete;
    FastStoreUI& operator=(const FastStoreUI&) = delete;

    void show();
    void hide();
    // The coin label shows the record's coins.
    void updateCoin();
    // Label k (0-3) shows the count of item k; k above 3 refreshes the last one.
    void updateItemNum(int k);
    // In two-player play the counts are that player's (the record's while none is set).
    void setPlayerStock(IPlayerItemStock* stock) { m_stock = stock; }

    // A buy button: its index is its place in the row.
    void onBuyBtnClick(IUIComponent const* sender);

    UIButton* getBuyButton(int i) const { return i >= 0 && i < kItems ? m_buttons[i] : nullptr; }
    UILabel* getCountLabel(int i) const { return i >= 0 && i < kItems ? m_countLabels[i] : nullptr; }
    UILabel* getCoinLabel() const { return m_coinLabel; }

private:
    int itemCount(int kind) const;
    void setVisible(bool visible);

    UIWindow* m_window;
    UIButton* m_buttons[kItems] = {};
    UIFrame* m_pictures[kItems] = {};
    UILabel* m_countLabels[kItems] = {};
    UIFrame* m_coinPicture = nullptr;
    UILabel* m_coinLabel = nullptr;
    std::vector<std::string> m_frameNames, m_buttonNames, m_labelNames;
    bool m_doublePlay;
    int m_playerIndex;
    IPlayerItemStock* m_stock = nullptr;
};

}  // namespace Zem
