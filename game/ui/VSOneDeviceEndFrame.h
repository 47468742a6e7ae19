#pragma once
// The panels of a game for two players on one device: each half's result frame (won or
// lost, both players with the match score, rematch and quit), and on wide screens the strip
// between the halves with both players and their scores.
#include <memory>

#include "engine/Geometry.h"
#include "game/ui/PlayerNameFrame.h"
#include "game/ui/WindowWidgets.h"

namespace Zem {

class DoublePlayInfo;
class IUIComponent;
class SceneManager;

class VSOneDeviceEndFrame {
public:
    // `player` is the half's own player, shown on the left; `smallScreen` is not used.
    VSOneDeviceEndFrame(SceneManager* scene, UIWindow* window, bool smallScreen, int player, DoublePlayInfo* info,
                        bool won);

    void show();
    void hide();

    // Sound 0, the match kept, the loading picture and the shared-device screen again.
    void onRematchBtnClick(IUIComponent const* sender);
    // Sound 0, the players leave the match, the start menu.
    void onQuitBtnClick(IUIComponent const* sender);

    bool isWon() const { return m_won; }
    UIFrame* getPanel() const { return m_panel; }
    UIButton* getRematchButton() const { return m_rematch; }
    UIButton* getQuitButton() const { return m_quit; }
    UILabel* getScoreLabel(int k) const { return k == 0 || k == 1 ? m_scores[k] : nullptr; }
    PlayerNameFrame* getNameFrame(int k) const { return k == 0 || k == 1 ? m_names[k].get() : nullptr; }

private:
    SceneManager* m_scene;
    DoublePlayInfo* m_info;
    WindowWidgets m_widgets;
    UIFrame* m_panel = nullptr;
    UIButton* m_rematch = nullptr;
    UIButton* m_quit = nullptr;
    UILabel* m_scores[2] = {};
    std::unique_ptr<PlayerNameFrame> m_names[2];
    bool m_won;
};

class UIWideScreenVSInfo {
public:
    explicit UIWideScreenVSInfo(UIWindow* window);
    ~UIWideScreenVSInfo();
    UIWideScreenVSInfo(const UIWideScreenVSInfo&) = delete;
    UIWideScreenVSInfo& operator=(const UIWideScreenVSInfo&) = delete;

    // Both score labels show the match scores.
    void update();

    UIFrame* getStrip() const { return m_strip; }
    UILabel* getScoreLabel(int p) const { return p == 0 || p == 1 ? m_scores[p] : nullptr; }
    PlayerNameFrame* getNameFrame(int p) const { return p == 0 || p == 1 ? m_names[p].get() : nullptr; }

    static UIWideScreenVSInfo* s_instance;
    // The strip's width: what the wide screen has beside the two halves.
    static constexpr float kStripWidth = 88;

private:
    WindowWidgets m_widgets;
    UIFrame* m_strip = nullptr;
    UILabel* m_scores[2] = {};
    std::unique_ptr<PlayerNameFrame> m_names[2];
};

}  // namespace Zem
