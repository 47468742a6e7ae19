#pragma once
// The slide of a dialog: in from the left edge to the screen centre (the backdrop darkening
// with it), or out past the right edge (the backdrop fading), after which the dialog is
// deleted.
#include "game/effects/IEffect.h"

namespace Zem {

class ModuleUI;

class ModuleUIMoveEffect : public IEffect {
public:
    // Showing puts the dialog's centre at (-120, H / 2) first.
    ModuleUIMoveEffect(ModuleUI* dialog, bool showing);
    // Showing: the dialog centred on the screen, shown, onDisplayOK. Hiding: the dialog
    // deleted. Neither once detached.
    ~ModuleUIMoveEffect() override;
    bool update(float dt) override;

    // Forgets the dialog: the effect then ends without touching it.
    void detach() { m_dialog = nullptr; }
    bool isShowing() const { return m_showing; }

private:
    ModuleUI* m_dialog;
    bool m_showing;
};

}  // namespace Zem
