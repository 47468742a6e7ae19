#pragma once
// The settings screen (state 7): sound and music switches, the language cycle, feedback,
// the host's other games and the credits picture.
#include "game/states/StateBasicUI.h"

namespace Zem {

class AudioEngine;
class IUIComponent;
class UIButton;
class UIFrame;

class StateSetting : public StateEnableModuleUI {
public:
    StateSetting();

    // While the recruitment poster shows, a touch only closes it.
    void onTouchDown(int x, int y) override;
    void initScene(void* data) override;
    void initUI(void* data) override;

    void onSoundBtnClick(IUIComponent const* sender);
    void onBGMBtnClick(IUIComponent const* sender);
    void onFeedbackBtnClick(IUIComponent const* sender);
    // English, simplified and traditional Chinese in turn: the locale table and every
    // language-dependent catalogue are reloaded, the record saved and the screen rebuilt.
    void onLanguageBtnClick(IUIComponent const* sender);
    void onMoreGamesBtnClick(IUIComponent const* sender);
    void onReturnBtnClick(IUIComponent const* sender);

    // The feedback button shows the recruitment poster: not on the "91" build; simplified
    // Chinese players unless the online parameter "ZhaoPing" is "0".
    bool shouldShowZhaoPing() const;

    bool isPosterShown() const { return m_poster != nullptr; }
    int getFeedbackCount() const { return m_feedbackCount; }

private:
    void closePoster();
    void toggle(bool (AudioEngine::*isOn)() const, void (AudioEngine::*set)(bool), UIButton* button,
                char const* onPicture, char const* offPicture);

    UIButton* m_soundBtn = nullptr;
    UIButton* m_musicBtn = nullptr;
    UIButton* m_languageBtn = nullptr;
    UIFrame* m_poster = nullptr;
    UIFrame* m_posterBackdrop = nullptr;
    int m_feedbackCount = 0;
};

}  // namespace Zem
