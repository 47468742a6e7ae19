/*
 * Defines the shared dialog colours and moves a dialog by shifting its widgets with its panel.
 */
#include "game/ui/DialogPanel.h"

namespace Zem {

const Color kDialogTextColor(0.78125f, 0.31640625f, 0.1328125f, 1.0f);
const Color kRewardTextColor(0.32421875f, 0.1640625f, 0.11328125f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

void DialogPanel::setCenter(Vector2 const& c) {
    if (!m_panel) return;
    // A panel centred at 240 and sent to 284 shifts the widgets by 44.
    const Vector2 from = m_panel->getPlacement().center();
    moveWidgets(Vector2(c.x - from.x, c.y - from.y));
}

Vector2 DialogPanel::getCenter() const { return m_panel ? m_panel->getPlacement().center() : Vector2(); }

}  // namespace Zem
