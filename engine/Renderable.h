#pragma once
// What the scene and the UI windows draw: anything with a visible flag and a render call,
// and the scene node with its placement.
#include <string>

#include "engine/Geometry.h"

namespace Zem {

class SceneManager;

class IRenderable {
public:
    IRenderable() = default;
    virtual ~IRenderable() = default;
    virtual void render() = 0;
    virtual void setVisible(bool visible) { m_visible = visible; }
    virtual void retainResource() = 0;
    virtual void releaseResource() = 0;

    bool isVisible() const { return m_visible; }

protected:
    bool m_visible = true;
};

class INodeRenderable : public IRenderable {
public:
    void retainResource() override {}
    void releaseResource() override {}

    std::string const& getName() const { return m_name; }
    void setName(std::string const& name) { m_name = name; }
    Vector2 const& getPosition() const { return m_position; }
    virtual void setPosition(Vector2 const& p) { m_position = p; }
    Vector2 const& getSize() const { return m_size; }
    virtual void setSize(Vector2 const& s) { m_size = s; }
    float getDepth() const { return m_depth; }
    void setDepth(float d) { m_depth = d; }
    float getAlpha() const { return m_alpha; }
    void setAlpha(float a) { m_alpha = a; }
    float getRotation() const { return m_rotation; }
    void setRotation(float r) { m_rotation = r; }
    bool isScreenFixed() const { return m_screenFixed; }
    void setScreenFixed(bool fixed) { m_screenFixed = fixed; }
    SceneManager* getScene() const { return m_scene; }
    void setScene(SceneManager* scene) { m_scene = scene; }

protected:
    std::string m_name;
    Vector2 m_position;  // bottom-left corner, scene coordinates
    Vector2 m_size;
    float m_depth = 0.0f;
    float m_alpha = 1.0f;
    float m_rotation = 0.0f;  // degrees, counter-clockwise about the centre
    bool m_screenFixed = false;
    SceneManager* m_scene = nullptr;
};

}  // namespace Zem
