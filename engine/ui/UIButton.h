#pragma once
// A picture that can be pressed, with an optional caption. Touch-down gives the pressed
// look; the release, wherever it happens, runs the action with the button as sender.
#include <string>

#include "engine/Geometry.h"
#include "engine/TextManager.h"
#include "engine/ui/IUIComponent.h"
#include "engine/ui/UIFunctor.h"

namespace Zem {

struct TextureInfo;

class UIButton : public IUIComponent {
public:
    template <typename T>
    UIButton(std::string const& texture, RectTexCoordInfo const& coords, Rectangle const& placement,
             void (T::*action)(IUIComponent const*), T* owner, float depth)
        : m_textureName(texture), m_coords(coords), m_placement(placement),
          m_action(new UIMemberFunctor<T>(action, owner)) {
        m_depth = depth;
        init();
    }
    ~UIButton() override;
    UIButton(const UIButton&) = delete;
    UIButton& operator=(const UIButton&) = delete;

    void render() override;
    void retainResource() override;
    void releaseResource() override;
    // The pressed look, once however often the button is pressed before its release.
    bool onTouchDown(float x, float y) override;
    // Back from the pressed look, then the action.
    virtual bool onTouchUp(float x, float y);
    // Back from the pressed look without the action: another button took the press.
    void cancelPress();

    template <typename T>
    void setFunctor(void (T::*action)(IUIComponent const*), T* owner) {
        delete m_action;
        m_action = new UIMemberFunctor<T>(action, owner);
    }

    void setTextureInfo(std::string const& texture);
    std::string const& getTextureName() const { return m_textureName; }
    void setTexCoords(RectTexCoordInfo const& coords) { m_coords = coords; }

    // The caption, registered under a fresh generated name with the caption style.
    void setText(std::string const& caption);
    std::string const& getText() const { return m_caption; }
    void setStyleTextInfo(TextInfo const& style);
    TextInfo const& getStyleTextInfo() const { return m_captionStyle; }
    // Shows an entry registered elsewhere (none for an empty name); the button does not own it.
    void setTextInfo(std::string const& name);
    std::string const& getCaptionEntryName() const { return m_captionName; }
    // The entry shown, looked up by name: one removed by its owner is simply not drawn.
    TextInfo const* getCaptionEntry() const;
    void setTextOffset(Vector2 const& offset) { m_captionOffset = offset; }
    // Where the caption is drawn: centred in the button, moved by the caption offset.
    Vector2 getCaptionPosition() const;

    Rectangle const& getPlacement() const { return m_placement; }
    bool contains(Vector2 const& p) const;
    void setPosition(Vector2 const& p);
    void setSize(Vector2 const& s);
    void setCenter(Vector2 const& c);
    void move(Vector2 const& d);

    void setRotation(float r) { m_rotation = r; }
    void setAlpha(float a) { m_alpha = a; }
    float getAlpha() const { return m_alpha; }
    void setEnabled(bool e) { m_enabled = e; }
    bool isEnabled() const { return m_enabled; }

protected:
    void init();

private:
    // Registers the caption text under a new name with the current style (after dropping
    // the caption this button registered before).
    void registerCaption();
    void dropCaption();

    std::string m_textureName;
    TextureInfo const* m_texture = nullptr;
    RectTexCoordInfo m_coords;
    Rectangle m_placement;
    float m_rotation = 0.0f;
    float m_alpha = 1.0f;
    UIFunctor* m_action = nullptr;
    std::string m_captionName;
    bool m_ownsCaption = false;
    TextInfo m_captionStyle{24.0f, Vector2(128.0f, 32.0f), Color(1.0f, 1.0f, 1.0f, 1.0f), false, false};
    std::string m_caption;
    Vector2 m_captionOffset;
    bool m_enabled = true;
    bool m_shifted = false;  // moved by the pressed look
};

}  // namespace Zem
