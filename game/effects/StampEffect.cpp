/*
 * Plays the landing of a stamp: the constructor enlarges and shows it, update() shrinks it, and
 * the destructor puts it at its final size and tells the dialog, which therefore hears of it even
 * when the effect is ended early.
 */
#include "game/effects/StampEffect.h"

#include "game/effects/EffectHelpers.h"
#include "engine/SceneManager.h"
#include "engine/ui/UIFrame.h"
#include "game/effects/IDelayDoSomething.h"
#include "game/effects/StarBurst.h"

namespace Zem {

StampEffect::StampEffect(UIFrame* stamp, IDelayDoSomething* dialog)
    : IEffect(generateEffectName()), m_stamp(stamp), m_dialog(dialog) {
    if (!m_stamp) return;
    m_size = m_stamp->getPlacement().size();
    m_centre = m_stamp->getPlacement().center();
    place(m_scale);
    m_stamp->setVisible(true);
    addStarBurst(SceneManager::s_curScene, m_centre);
}

StampEffect::~StampEffect() {
    if (!m_stamp) return;
    place(1.0f);
    playEffectSound(201);
    if (IDelayDoSomething* dialog = m_dialog) {
        // Cleared before the call, so nothing reached from onDelayTimeUp can get at the dialog
        // through this effect.
        m_dialog = nullptr;
        dialog->onDelayTimeUp(0);
    }
}

bool StampEffect::update(float dt) {
    if (!m_stamp) return false;
    // From 2 down to 1 takes 0.2 s.
    m_scale -= 5.0f * dt;
    if (m_scale <= 1.0f) return false;
    place(m_scale);
    return true;
}

void StampEffect::place(float scale) {
    m_stamp->setSize(m_size * scale);
    m_stamp->setCenter(m_centre);
    m_stamp->setAlpha(1.0f / scale);
}

}  // namespace Zem
