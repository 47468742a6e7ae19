#pragma once
// A dialog laid out around one panel frame: its centre is the panel's, and moving it
// moves every widget of the dialog by the same offset.
#include "engine/ui/UIFrame.h"
#include "game/ui/ModuleUI.h"

namespace Zem {

class DialogPanel : public ModuleUI {
public:
    void setCenter(Vector2 const& c) override;
    Vector2 getCenter() const override;
    void _show() override { setWidgetsVisible(true); }
    void _hide() override { setWidgetsVisible(false); }

    UIFrame* getPanel() const { return m_panel; }

protected:
    UIFrame* m_panel = nullptr;
};

// Text colours shared by the dialogs.
extern const Color kDialogTextColor;    // (0.78125, 0.31640625, 0.1328125)
extern const Color kRewardTextColor;    // (0.32421875, 0.1640625, 0.11328125)
extern const Color kWhite;

}  // namespace Zem
