#pragma once
// The base of every widget: a renderable with a name and a drawing depth inside its window.
#include <string>

#include "engine/Renderable.h"

namespace Zem {

class IUIComponent : public IRenderable {
public:
    std::string const& getName() const { return m_name; }
    void setName(std::string const& name) { m_name = name; }
    float getDepth() const { return m_depth; }
    void setDepth(float depth) { m_depth = depth; }

    virtual bool onTouchDown(float x, float y) { (void)x, (void)y; return true; }
    // Kept for its slot; touch release reaches buttons and windows through their onTouchUp.
    virtual bool onTOuchUp(float x, float y) { (void)x, (void)y; return true; }

    // "_autoGenUI_%d" from a process-wide counter starting at 1, in a static buffer.
    static const char* genRandName();

protected:
    std::string m_name;
    float m_depth = 0.0f;
};

}  // namespace Zem
