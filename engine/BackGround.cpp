/*
 * Backgrounds are registered by name as lists of cells, and each background object copies its list
 * when it is built. Building it also retains the cells' textures and stores their info in a second
 * list with the same indexes. Rendering walks both lists together, skips cells that have no
 * texture or lie outside the camera's view, and draws the rest as quads without blending. The
 * helpers at the end register single-cell backgrounds that differ only in how much of the
 * picture's height they show.
 */
#include "engine/BackGround.h"

#include <GLES/gl.h>

#include "engine/Camera.h"
#include "engine/Globals.h"
#include "engine/QuadRenderer.h"
#include "engine/Texture.h"
#include "engine/services/Platform.h"

namespace Zem {

// The pointer leads into the map. Registering the same name again overwrites the cells it points
// to.
BackGroundInfo const* BackGroundInfoManager::getBackGroundInfoByName(std::string const& name) const {
    auto it = m_infos.find(name);
    return it == m_infos.end() ? nullptr : &it->second;
}

BackGround::BackGround(std::string const& name, float depth, Camera* camera)
    : m_depth(depth), m_camera(camera), m_name(name) {
    BackGroundInfoManager* manager = BackGroundInfoManager::getSingletonPtr();
    BackGroundInfo const* info = manager ? manager->getBackGroundInfoByName(name) : nullptr;
    // The copy keeps retain and release on the same textures even if the name is registered again
    // later.
    if (info)
        m_info = *info;
    else
        logString(createStringFromFormat("Background %s is not registered", name.c_str()).c_str());
    retainResource();
}

BackGround::~BackGround() { releaseResource(); }

void BackGround::retainResource() {
    TextureManager* textures = TextureManager::getSingletonPtr();
    CacheSystem* cache = CacheSystem::getSingletonPtr();
    // Cleared first so that a repeated call rebuilds the list instead of appending to it. The
    // textures are still retained once more.
    m_textures.clear();
    for (auto const& cell : m_info) {
        if (textures) textures->retainTex(cell.texture);
        if (cache) cache->cache(cell.texture);
        // Null is stored too, because render() pairs textures with cells by index.
        m_textures.push_back(textures ? textures->getTextureInfo(cell.texture) : nullptr);
    }
}

void BackGround::releaseResource() {
    if (TextureManager* textures = TextureManager::getSingletonPtr())
        for (auto const& cell : m_info) textures->releaseTex(cell.texture);
    // The stored pointers hold only while the textures are retained. With the list empty, render()
    // draws nothing.
    m_textures.clear();
}

void BackGround::render() {
    QuadRenderer* quads = QuadRenderer::getSingletonPtr();
    if (!m_visible || !quads || !m_camera) return;
    // The default drawing state: no blending.
    setGLEnabled(GL_BLEND, false);
    for (std::size_t i = 0; i < m_info.size() && i < m_textures.size(); ++i) {
        BackGroundCell const& cell = m_info[i];
        // Also skips a texture that is known but has no GL name yet.
        if (!m_textures[i] || m_textures[i]->texId == 0) continue;
        if (!isRectOverlap(m_camera->getPosition(), m_camera->getViewSize(), cell.position, cell.size)) continue;
        quads->renderQuad(m_textures[i]->texId, cell.texCoords, cell.position, cell.size, m_depth, false, 0.0f);
    }
}

namespace {

void addCropped(std::string const& name, std::string const& picture, float top, float bottom) {
    BackGroundInfoManager* manager = BackGroundInfoManager::getSingletonPtr();
    if (!manager) return;
    BackGroundCell cell;
    // Corners run left to right, first the pair at v = top, then the pair at v = bottom.
    cell.texCoords = RectTexCoordInfo(0.0f, top, 1.0f, top, 0.0f, bottom, 1.0f, bottom);
    cell.texture = picture;
    cell.position = Vector2(0.0f, 0.0f);
    // phoneSize is read at registration, so it must be set before these helpers run.
    cell.size = phoneSize;
    manager->addBackGroundInfo(name, BackGroundInfo{cell});
}

}  // namespace

void addBackGroundInfoFull(std::string const& name, std::string const& picture) {
    addCropped(name, picture, 0.0f, 1.0f);
}
void addBackGroundInfoWidePhoneByPhone(std::string const& name, std::string const& picture) {
    // Cuts the same share from both ends: of 1024 rows, 80 go at each end and 864 remain.
    addCropped(name, picture, 0.078125f, 0.921875f);
}
void addBackGroundInfoWidePhoneByPad(std::string const& name, std::string const& picture) {
    // Of 1024 rows, 128 go at each end and 768 remain.
    addCropped(name, picture, 0.125f, 0.875f);
}
void addBackGroundInfoPhoneByPad(std::string const& name, std::string const& picture) {
    // Cuts about 1/18 at each end, so 8/9 of the height remains.
    addCropped(name, picture, 0.0555556f, 0.9444444f);
}

}  // namespace Zem
