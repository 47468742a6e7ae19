#pragma once
// A message with two buttons whose actions are member functions of the owner. The buttons
// do not close the alert: the owner hides it in its actions.
#include <string>

#include "engine/ui/UIButton.h"
#include "game/ui/DialogPanel.h"

namespace Zem {

class AlertUI : public DialogPanel {
public:
    template <typename T>
    AlertUI(std::string const& message, std::string const& first, std::string const& second,
            void (T::*firstAction)(IUIComponent const*), void (T::*secondAction)(IUIComponent const*), T* owner)
        : m_firstAction(new UIMemberFunctor<T>(firstAction, owner)),
          m_secondAction(new UIMemberFunctor<T>(secondAction, owner)) {
        build(message, first, second);
    }
    ~AlertUI() override;

    UIButton* getFirstButton() const { return m_first; }
    UIButton* getSecondButton() const { return m_second; }
    UILabel* getMessageLabel() const { return m_message; }

private:
    void build(std::string const& message, std::string const& first, std::string const& second);
    // The owner's actions, once the alert is in place.
    void onFirst(IUIComponent const* sender);
    void onSecond(IUIComponent const* sender);

    UIFunctor* m_firstAction;
    UIFunctor* m_secondAction;
    UIButton* m_first = nullptr;
    UIButton* m_second = nullptr;
    UILabel* m_message = nullptr;
};

}  // namespace Zem
