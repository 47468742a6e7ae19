#pragma once
// Texts of a play world's HUD that must stay on the board drawn under them: the start board's
// title on the board's dark plate, the objective banner's lines on the card's plate, each
// objective name inside its place on the bar. Returns one line for every text off its board.
#include <string>
#include <vector>

#include "engine/Entity.h"
#include "engine/SceneManager.h"
#include "engine/TextManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UILabel.h"
#include "game/effects/ShowObjectiveEffect.h"
#include "game/world/World.h"

namespace ZemTest {

inline std::vector<std::string> hudTextsOffTheirBoards(Zem::World const& w) {
    using namespace Zem;
    std::vector<std::string> off;
    auto check = [&off](std::string const& what, Rectangle const& text, Rectangle const& board) {
        const float slack = 1.0f;
        if (text.left < board.left - slack || text.right > board.right + slack || text.bottom < board.bottom - slack ||
            text.top > board.top + slack)
            off.push_back(createStringFromFormat("%s at %.1f..%.1f x %.1f..%.1f off its board %.1f..%.1f x %.1f..%.1f",
                                                 what.c_str(), text.left, text.right, text.bottom, text.top, board.left,
                                                 board.right, board.bottom, board.top));
    };
    auto labelText = [](UILabel const* l, Rectangle& out) {
        TextInfo const* e = l ? l->getTextEntry() : nullptr;
        if (!e || !l->isVisible() || l->getText().empty()) return false;
        const Vector2 p = l->getPosFromAlignType();
        out = Rectangle(p.x, p.x + e->size.x, p.y + e->size.y, p.y);
        return true;
    };
    // Parts of a drawn picture: x from its left, y from its bottom.
    auto part = [](Vector2 const& at, Vector2 const& size, float l, float r, float b, float t) {
        return Rectangle(at.x + l * size.x, at.x + r * size.x, at.y + t * size.y, at.y + b * size.y);
    };
    // Where an entity is drawn on the screen (one not fixed to it moves with the camera).
    auto onScreen = [&w](Entity const* e) {
        return e->isScreenFixed() ? e->getPosition() : e->getPosition() - w.m_scene->getCamera().getOrigin();
    };
    Rectangle text;
    // The start board's plate: 17..488 of the 504 texels across, 56..132 of the 160 up.
    if (w.m_startBoard && w.m_startBoard->isVisible() && labelText(w.m_titleLabel, text))
        check("title \"" + w.m_titleLabel->getText() + "\"", text,
              part(onScreen(w.m_startBoard), w.m_startBoard->getSize(), 17 / 504.0f, 488 / 504.0f, 56 / 160.0f,
                   132 / 160.0f));
    if (ShowObjectiveEffect const* banner = w.m_showObjEffect; banner && banner->isShowing() && banner->getCard()) {
        INodeRenderable const* node = w.m_scene->getTextNode(banner->getTextNodeName());
        if (node && node->isVisible()) {
            const Vector2 p = node->getPosition(), s = node->getSize();
            Entity const* card = banner->getCard();
            check("banner \"" + banner->getText() + "\"", Rectangle(p.x, p.x + s.x, p.y + s.y, p.y),
                  part(onScreen(card), card->getSize(), ShowObjectiveEffect::PLATE_LEFT,
                       ShowObjectiveEffect::PLATE_RIGHT, ShowObjectiveEffect::PLATE_BOTTOM,
                       ShowObjectiveEffect::PLATE_TOP));
        }
    }
    for (int i = 0; i < World::OBJECTIVE_SLOTS; ++i)
        if (labelText(w.m_objNameLabels[i], text))
            check("objective name \"" + w.m_objNameLabels[i]->getText() + "\"", text,
                  w.m_objNameLabels[i]->getPlacement());
    return off;
}

}  // namespace ZemTest
