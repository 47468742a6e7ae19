#pragma once
// A text at a fixed place of the window, aligned inside its placement.
#include <string>

#include "engine/Geometry.h"
#include "engine/TextManager.h"
#include "engine/ui/IUIComponent.h"

namespace Zem {

class UILabel : public IUIComponent {
public:
    enum AlignType {
        ALIGN_BOTTOM_LEFT = 0,  // the text's bottom-left corner at the placement's
        ALIGN_CENTER = 1,       // centred in the placement
        ALIGN_TOP_RIGHT = 2,    // the text's top-right corner at the placement's
    };

    // Registers `text` in the style under a generated entry name.
    UILabel(TextInfo const& style, std::string const& text, Rectangle const& placement, float depth, AlignType align);
    // Shows the entry registered under `textEntry`.
    UILabel(std::string const& textEntry, Rectangle const& placement, float depth, AlignType align);
    // Removes the entry shown, also one registered elsewhere.
    ~UILabel() override;
    UILabel(const UILabel&) = delete;
    UILabel& operator=(const UILabel&) = delete;

    void render() override;
    void retainResource() override {}
    void releaseResource() override {}

    void setText(std::string const& text);
    std::string const& getText() const { return m_text; }
    void setStyleTextInfo(TextInfo const& style);
    TextInfo const& getStyleTextInfo() const { return m_style; }
    // Shows the entry registered under `name` (none for an empty name); an entry the label
    // registered itself under its former name is removed.
    void setTextInfo(std::string const& name);
    std::string const& getTextEntryName() const { return m_entryName; }
    // The entry shown, looked up by name: one removed elsewhere is simply not drawn.
    TextInfo const* getTextEntry() const;

    Rectangle const& getPlacement() const { return m_placement; }
    void setPosition(Vector2 const& p);
    void move(Vector2 const& d);
    void setCenter(Vector2 const& c);
    AlignType getAlignType() const { return m_align; }
    void setAlignType(AlignType a) { m_align = a; }

    Vector2 getPosFromAlignType() const;

private:
    void registerEntry();
    void removeEntry();

    std::string m_entryName;
    Rectangle m_placement;
    std::string m_text;
    TextInfo m_style;
    AlignType m_align;
    bool m_registered = false;  // the current entry was registered by this label
};

}  // namespace Zem
