/*
 * Declares the picture widget together with the rectangle helpers that other widgets share. The
 * setters just change stored values, which the next render reads, except setTexture, which also
 * exchanges the retained texture.
 */
#pragma once
// A picture at a fixed place of the window.
#include <string>

#include "engine/Geometry.h"
#include "engine/ui/IUIComponent.h"

namespace Zem {

struct TextureInfo;

class UIFrame : public IUIComponent {
public:
    UIFrame(std::string const& texture, RectTexCoordInfo const& coords, Rectangle const& placement, float depth);
    ~UIFrame() override;
    // Not copyable: two frames with the same pointer would each release a texture that was
    // retained once.
    UIFrame(const UIFrame&) = delete;
    UIFrame& operator=(const UIFrame&) = delete;

    void render() override;
    void retainResource() override;
    void releaseResource() override;

    void setTexture(std::string const& texture);
    std::string const& getTextureName() const { return m_textureName; }
    TextureInfo const* getTexture() const { return m_texture; }
    // Independent of the texture: setTexture leaves these coordinates as they are.
    void setTexCoords(RectTexCoordInfo const& coords) { m_coords = coords; }
    RectTexCoordInfo const& getTexCoords() const { return m_coords; }

    Rectangle const& getPlacement() const { return m_placement; }
    void setPosition(Vector2 const& p);  // bottom-left corner, size kept
    void setSize(Vector2 const& s);      // bottom-left corner kept
    void setCenter(Vector2 const& c);    // size kept
    void move(Vector2 const& d);
    // Width w, height keeping the picture's proportions.
    void setSizeByWidth(float w);

    void setMirror(bool m) { m_mirror = m; }
    bool isMirror() const { return m_mirror; }
    void setRotation(float r) { m_rotation = r; }
    void setAdditive(bool a) { m_additive = a; }
    void setAlpha(float a) { m_alpha = a; }
    float getAlpha() const { return m_alpha; }

private:
    std::string m_textureName;
    // Null while no texture is held; render then draws nothing and setSizeByWidth has no effect.
    // The frame never deletes it.
    TextureInfo const* m_texture = nullptr;
    RectTexCoordInfo m_coords;
    Rectangle m_placement;
    bool m_mirror = false;
    float m_rotation = 0.0f;
    bool m_additive = false;
    float m_alpha = 1.0f;
};

// Placement helpers shared by the widgets.
void placeAt(Rectangle& r, Vector2 const& bottomLeft);
// Keeps the bottom-left corner, so a growing rectangle extends to the right and upwards.
void resizeTo(Rectangle& r, Vector2 const& size);
void centreAt(Rectangle& r, Vector2 const& centre);

}  // namespace Zem
