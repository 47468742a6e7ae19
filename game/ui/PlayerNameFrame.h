#pragma once
// A player's face with the name under it, in a window.
#include <string>

#include "engine/Geometry.h"

namespace Zem {

class UIFrame;
class UILabel;
class UIWindow;

class PlayerNameFrame {
public:
    // The icon picture of the character, 64 x 64 centred on `centre`; the name 40 below, on one
    // line no wider than `nameWidth`.
    PlayerNameFrame(UIWindow* window, int iconId, std::string const& name, Vector2 const& centre, Color const& colour,
                    float nameWidth = kNameWidth);
    // The name's width where nothing narrower holds it: wider than the face, so that a long
    // name keeps to one line at a size that still reads.
    static constexpr float kNameWidth = 100;
    // Removes the face and the label from the window.
    ~PlayerNameFrame();
    PlayerNameFrame(PlayerNameFrame const&) = delete;
    PlayerNameFrame& operator=(PlayerNameFrame const&) = delete;

    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    void setVisible(bool visible);

    UIFrame* getFace() const { return m_face; }
    UILabel* getNameLabel() const { return m_name; }

private:
    UIWindow* m_window;
    UIFrame* m_face = nullptr;
    UILabel* m_name = nullptr;
};

}  // namespace Zem
