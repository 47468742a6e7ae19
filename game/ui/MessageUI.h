#pragma once
// One message and an OK button that closes it.
#include <string>

#include "game/ui/DialogPanel.h"

namespace Zem {

class UIButton;

class MessageUI : public DialogPanel {
public:
    explicit MessageUI(std::string const& message);

    void onOK(IUIComponent const* sender);

    UIButton* getOKButton() const { return m_ok; }
    UILabel* getMessageLabel() const { return m_message; }

private:
    UIButton* m_ok = nullptr;
    UILabel* m_message = nullptr;
};

}  // namespace Zem
