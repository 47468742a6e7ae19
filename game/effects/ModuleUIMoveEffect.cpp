/*
 * Moves a dialog rightwards at constant speed, then finishes showing it or deletes it in the
 * destructor. Dialog and effect point at each other; both pointers are cleared before onDisplayOK
 * or the deletion runs, so neither finds a slide still in progress.
 */
#include "game/effects/ModuleUIMoveEffect.h"

#include "engine/Globals.h"
#include "engine/ui/UIFrame.h"
#include "game/ui/ModuleUI.h"

namespace Zem {

namespace {
const float kSpeed = 480.0f;   // design units a second
const float kStartX = -120.0f;
}  // namespace

ModuleUIMoveEffect::ModuleUIMoveEffect(ModuleUI* dialog, bool showing)
    : IEffect(generateEffectName()), m_dialog(dialog), m_showing(showing) {
    if (m_dialog && m_showing) m_dialog->setCenter(Vector2(kStartX, phoneSize.y / 2.0f));
}

ModuleUIMoveEffect::~ModuleUIMoveEffect() {
    ModuleUI* dialog = m_dialog;
    if (!dialog) return;
    m_dialog = nullptr;
    dialog->m_move = nullptr;
    if (m_showing) {
        dialog->setCenter(Vector2(phoneSize.x / 2.0f, phoneSize.y / 2.0f));
        dialog->m_shown = true;
        dialog->onDisplayOK();
    } else {
        delete dialog;
    }
}

bool ModuleUIMoveEffect::update(float dt) {
    if (!m_dialog) return false;
    const float W = phoneSize.x;
    const float span = W / 2.0f + 120.0f;
    Vector2 m = m_dialog->getCenter();
    m.x += kSpeed * dt;
    m_dialog->setCenter(m);
    // p is the share of the dialog shown. On a screen 480 wide, span is 360: showing takes x from
    // -120 to 240 and p from 0 to 1, hiding takes x from 240 to 600 and p back to 0.
    const float p = m_showing ? (m.x - kStartX) / span : (W - kStartX - m.x) / span;
    if (m_showing ? p >= 1.0f : p <= 0.0f) return false;
    if (UIFrame* backdrop = m_dialog->getBackground()) backdrop->setAlpha(p < 0.0f ? 0.0f : 0.9f * p);
    return true;
}

}  // namespace Zem
