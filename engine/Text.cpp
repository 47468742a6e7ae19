#include "engine/Text.h"

#include "engine/SceneManager.h"
#include "engine/TextManager.h"

namespace Zem {

Text::Text(SceneManager* scene, std::string const& name, std::string const& textInfo, Vector2 const& position,
           float depth)
    : m_textInfoName(textInfo) {
    m_scene = scene;
    m_name = name;
    m_position = position;
    m_depth = depth;
    if (TextInfo const* info = getTextInfo()) m_size = info->size;
}

TextInfo const* Text::getTextInfo() const {
    // Looked up by name: an entry removed by its owner leaves nothing dangling here.
    TextManager const* texts = TextManager::getSingletonPtr();
    return texts ? texts->getTextInfo(m_textInfoName) : nullptr;
}

void Text::render() {
    if (!m_visible) return;
    TextInfo const* info = getTextInfo();
    TextManager* texts = TextManager::getSingletonPtr();
    if (!info || !texts) return;
    Vector2 position = m_position;
    if (m_screenFixed && m_scene) position += m_scene->getCamera().getOrigin();
    texts->drawText(*info, position, m_size, m_depth, m_alpha, m_rotation);
}

Text* SceneManager::addText(std::string const& name, std::string const& textInfo, Vector2 const& position,
                            float depth) {
    const bool taken = getTextNode(name) != nullptr;
    Text* text = new Text(this, name, textInfo, position, depth);
    addTextNode(name, text);  // a taken name keeps the earlier node and deletes this one
    return taken ? nullptr : text;
}

}  // namespace Zem
