#pragma once
// The texts of the missions held, up to three lines in a window (the pause menu's list).
#include <string>

#include "engine/Geometry.h"

namespace Zem {

class UILabel;
class UIWindow;

class ObjectiveListUI {
public:
    // Numbered lines "%d. %s" from the top-left corner down, 20 apart.
    ObjectiveListUI(Vector2 const& topLeft, UIWindow* window);
    // Removes its labels.
    ~ObjectiveListUI();
    ObjectiveListUI(const ObjectiveListUI&) = delete;
    ObjectiveListUI& operator=(const ObjectiveListUI&) = delete;

    // Takes the texts again: a line that exists shows the plain text, a missing one for a
    // text is created (35 apart, larger and white), a line beyond the texts is emptied.
    void updateMission();
    void show();
    void hide();

    static const int kLines = 3;
    UILabel* getLabel(int i) const { return i >= 0 && i < kLines ? m_labels[i] : nullptr; }

private:
    void setVisible(bool visible);

    UIWindow* m_window;
    UILabel* m_labels[kLines] = {nullptr, nullptr, nullptr};
    std::string m_names[kLines];
    float m_left;
    float m_top;
    bool m_visible = true;
};

}  // namespace Zem
