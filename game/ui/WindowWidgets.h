#pragma once
// Widgets a panel adds to a window it does not own, kept by name and removed together.
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/TextManager.h"
#include "engine/ui/UIWindow.h"

namespace Zem {

class WindowWidgets {
public:
    explicit WindowWidgets(UIWindow* window) : m_window(window) {}
    // Removes every widget added through it.
    ~WindowWidgets();
    WindowWidgets(const WindowWidgets&) = delete;
    WindowWidgets& operator=(const WindowWidgets&) = delete;

    // Each is centred at `centre`; an empty name takes a generated one. Null when the name is taken.
    UIFrame* frame(std::string const& texture, Vector2 const& centre, Vector2 const& size, float depth,
                   std::string name = std::string());
    UILabel* label(std::string const& text, TextInfo const& style, Vector2 const& centre, Vector2 const& size,
                   float depth, std::string name = std::string());
    template <typename T>
    UIButton* button(std::string const& texture, Vector2 const& centre, Vector2 const& size,
                     void (T::*action)(IUIComponent const*), T* owner, float depth, std::string name = std::string()) {
        if (name.empty()) name = IUIComponent::genRandName();
        UIButton* b = m_window->addButton(name, texture, RectTexCoordInfo::One, centred(centre, size), action, owner,
                                          depth);
        if (b) m_widgets.emplace_back(b, name);
        return b;
    }

    // Every widget added, shown or hidden.
    void setVisible(bool visible);
    UIWindow* window() const { return m_window; }

private:
    static Rectangle centred(Vector2 const& c, Vector2 const& size);

    UIWindow* m_window;
    // In the order added; the kind is read back from the widget itself.
    std::vector<std::pair<IUIComponent*, std::string>> m_widgets;
};

}  // namespace Zem
