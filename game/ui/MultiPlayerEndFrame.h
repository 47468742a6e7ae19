#pragma once
// The result panel of an online match: won or lost with the participation coins (paid once,
// when the panel is built, and saved), a row per player with face, name and result, and the
// rematch and leave buttons. It lives in the playfield's window; it is no modal dialog.
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "game/ui/WindowWidgets.h"

namespace Zem {

class IUIComponent;
class SceneManager;
struct MultiPlayerInfo;

// One player's row: face, name and "Win" / "Lose", placed by the player's rank.
class PlayerRankUI {
public:
    // Built at once in the state of `info` (a player not finished shows "Lose" at any rank).
    PlayerRankUI(UIWindow* window, MultiPlayerInfo const* info);

    // "Win" only for a finished player of rank 0; moves the row to the rank's place.
    void refreshState(MultiPlayerInfo const* info);
    void show();
    void hide();

    int getPlayerId() const { return m_id; }
    UIFrame* getFace() const { return m_face; }
    UILabel* getNameLabel() const { return m_name; }
    UILabel* getResultLabel() const { return m_result; }
    // Centre of the face of a row at rank r.
    static Vector2 rowCentre(int rank);

private:
    void place(int rank);

    int m_id = -1;
    WindowWidgets m_widgets;
    UIFrame* m_face = nullptr;
    UILabel* m_name = nullptr;
    UILabel* m_result = nullptr;
    bool m_qq;
};

class MultiPlayerEndFrame {
public:
    // Pays 20 coins when won, 2 when lost, announces the coins and saves the record.
    MultiPlayerEndFrame(SceneManager* scene, UIWindow* window, bool won);
    ~MultiPlayerEndFrame();
    MultiPlayerEndFrame(const MultiPlayerEndFrame&) = delete;
    MultiPlayerEndFrame& operator=(const MultiPlayerEndFrame&) = delete;

    // The row of that player refreshed, or a new row appended for an id not listed yet.
    void refreshPlayer(MultiPlayerInfo const* info);
    PlayerRankUI* getPlayerRankUIById(int id) const;
    void show();
    void hide();
    void update(float) {}

    // Logs "restart_vs", sends RestartGame to every player, shows the loading picture and
    // opens the play screen with data 1 (a story level; the match stays connected).
    void onRematchBtnClick(IUIComponent const* sender);
    // Leaves the match and opens the start menu.
    void onLeaveBtnClick(IUIComponent const* sender);

    bool isWon() const { return m_won; }
    bool isShown() const { return m_shown; }
    SceneManager* getSceneManager() const { return m_scene; }
    UIFrame* getPanel() const { return m_panel; }
    UIButton* getRematchButton() const { return m_rematch; }
    UIButton* getLeaveButton() const { return m_leave; }
    UILabel* getResultLabel() const { return m_result; }
    std::vector<std::unique_ptr<PlayerRankUI>> const& getRows() const { return m_rows; }

    static const int WIN_COINS = 20;
    static const int LOSE_COINS = 2;

private:
    SceneManager* m_scene;
    WindowWidgets m_widgets;
    UIFrame* m_panel = nullptr;
    UIButton* m_rematch = nullptr;
    UIButton* m_leave = nullptr;
    UILabel* m_result = nullptr;
    bool m_won;
    bool m_qq;
    bool m_shown = true;
    // A button has sent the player on: further taps do nothing.
    bool m_leaving = false;
    std::vector<std::unique_ptr<PlayerRankUI>> m_rows;
};

}  // namespace Zem
