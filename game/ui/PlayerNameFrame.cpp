/*
 * Puts a face and a fitted name label into a window that belongs to someone else. The window must
 * outlive this object, because the destructor removes both widgets from it.
 */
#include "game/ui/PlayerNameFrame.h"

#include "engine/TextManager.h"
#include "engine/ui/UIWindow.h"
#include "game/player/PlayerRecord.h"
#include "game/ui/TextFit.h"

namespace Zem {

PlayerNameFrame::PlayerNameFrame(UIWindow* window, int iconId, std::string const& name, Vector2 const& centre,
                                 Color const& colour,
                                 float nameWidth)
    : m_window(window) {
    m_face = m_window->addFrame(IUIComponent::genRandName(), PlayerRecord::getIconFileName(iconId),
                                RectTexCoordInfo::One,
                                Rectangle(centre.x - 32, centre.x + 32, centre.y + 32, centre.y - 32), 25);
    // For a centre at y 100 the face spans 68 to 132 and the name box 52 to 68, so the two just
    // touch. The box stays 64 wide; nameWidth sets only the text area.
    const Vector2 at(centre.x, centre.y - 40);
    m_name = m_window->addLabel(IUIComponent::genRandName(), "", TextInfo(16, Vector2(nameWidth, 16), colour, false, true),
                                Rectangle(at.x - 32, at.x + 32, at.y + 8, at.y - 8), 26, UILabel::ALIGN_CENTER);
    // A long name shrinks rather than wrapping over the widgets below it.
    if (m_name) setTextOnOneLine(m_name, name, 16);
}

PlayerNameFrame::~PlayerNameFrame() {
    // The generated names were not kept, so they are read back from the widgets.
    if (m_face) m_window->removeFrame(m_face->getName());
    if (m_name) m_window->removeLabel(m_name->getName());
}

void PlayerNameFrame::setVisible(bool visible) {
    if (m_face) m_face->setVisible(visible);
    if (m_name) m_name->setVisible(visible);
}

}  // namespace Zem
