#pragma once
// A scene node that draws one registered text.
#include <string>

#include "engine/Renderable.h"

namespace Zem {

struct TextInfo;

class Text : public INodeRenderable {
public:
    // Takes the size of the entry registered under `textInfo`.
    Text(SceneManager* scene, std::string const& name, std::string const& textInfo, Vector2 const& position,
         float depth);

    void render() override;

    std::string const& getTextInfoName() const { return m_textInfoName; }
    // The entry shown, or null once it left the registry.
    TextInfo const* getTextInfo() const;

private:
    std::string m_textInfoName;
};

}  // namespace Zem
