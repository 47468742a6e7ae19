#pragma once
// An item button of the playfield: a count of items left over its picture and a shade that
// shrinks while the button cools down after a use.
#include <string>

#include "engine/ui/UIButton.h"

namespace Zem {

class UIFrame;
class UILabel;
class UIWindow;

class UISkillButton : public UIButton {
public:
    template <typename T>
    UISkillButton(UIWindow* window, float coolDown, int count, std::string const& picture,
                  RectTexCoordInfo const& coords, Rectangle const& box, void (T::*action)(IUIComponent const*),
                  T* owner, float depth)
        : UIButton(picture, coords, box, action, owner, depth), m_window(window), m_totalCoolDown(coolDown),
          m_count(count) {
        createUI();
    }
    // Deletes the fail action; removes the shade and the count label from the window.
    ~UISkillButton() override;

    template <typename T>
    void setFailFunctor(void (T::*action)(IUIComponent const*), T* owner) {
        delete m_failAction;
        m_failAction = new UIMemberFunctor<T>(action, owner);
    }

    void createUI();
    // The shade covers the lower `fraction` of the button.
    void setCoolDownTime(float fraction);
    void setVisible(bool visible) override;
    bool onTouchDown(float x, float y) override;
    // Out of items: sound 1 and the fail action. Cooling: sound 1. Otherwise the cool-down
    // starts and the action runs.
    bool onTouchUp(float x, float y) override;
    // Runs the cool-down by `dt` seconds of play.
    void updateCoolDown(float dt);

    void setCount(int count);
    int getCount() const { return m_count; }
    float getRemaining() const { return m_remaining; }
    float getTotalCoolDown() const { return m_totalCoolDown; }
    UIFrame* getShade() const { return m_frame; }
    UILabel* getCountLabel() const { return m_label; }

private:
    UIWindow* m_window;
    UIFrame* m_frame = nullptr;
    UILabel* m_label = nullptr;
    float m_remaining = -1.0f;
    float m_totalCoolDown;
    int m_count;
    UIFunctor* m_failAction = nullptr;
};

}  // namespace Zem
