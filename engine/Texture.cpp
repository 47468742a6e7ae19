/*
 * Creates GL textures from picture files, shares them by name and keeps recently used ones loaded.
 * retainTex and releaseTex count the holders of a name: the first creates the texture, the last
 * deletes it. createTexture decodes into the scratch block and uploads from there when
 * non-power-of-two sizes are supported; otherwise the host makes a padded texture and answers
 * through reportGeneratedTexture before its call returns. CacheSystem acts as one more holder,
 * retaining the names it lists and releasing the oldest once its texel total exceeds the budget.
 */
#include "engine/QuadRenderer.h"
#include "engine/Texture.h"

#include <GLES/gl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/services/EngineHost.h"
#include "engine/services/ImageDecoder.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"

namespace Zem {

namespace {

const unsigned long kScratchSize = 16777216;

// Report slots filled by reportGeneratedTexture while the host creates a padded texture.
struct NpotReport {
    int width = 0, height = 0;
    unsigned int texId = 0;
    int predictSize = 0;
    int refCount = 0;
};
NpotReport s_npotReport;

}  // namespace

bool TextureInfo::isTexValid() const { return texId != 0 && glIsTexture(texId) == GL_TRUE; }

// ---- ImageReader ----------------------------------------------------------------------

unsigned char* ImageReader::readImage(const char* path, int& width, int& height, int& texWidth, int& texHeight,
                                      int& bytesPerPixel) {
    // Set before anything can fail, so each early return reports size 0, which createTexture takes
    // as unreadable.
    width = height = texWidth = texHeight = 0;
    bytesPerPixel = 4;
    unsigned char* block = getPreAllocBuff(kScratchSize);

    std::string lower(path ? path : "");
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // The search covers the whole path, not just its end, and .png wins: a.png.jpg is taken as
    // PNG. Other names reach the decoder as Unknown.
    ImageFormat format = ImageFormat::Unknown;
    if (lower.find(".png") != std::string::npos)
        format = ImageFormat::Png;
    else if (lower.find(".jpg") != std::string::npos || lower.find(".jpeg") != std::string::npos)
        format = ImageFormat::Jpeg;

    unsigned long size = 0;
    unsigned char* data = getFileData(path, "rb", &size);
    if (!data || size == 0) {
        delete[] data;
        logString(createStringFromFormat("Cannot read image %s", path ? path : "").c_str());
        return block;
    }
    IImageDecoder* decoder = services().images;
    ImageDesc desc;
    std::string error = "no image decoder";
    bool ok = decoder && decoder->decode(data, size, format, block, kScratchSize, desc, error);
    delete[] data;
    if (!ok) {
        logString(createStringFromFormat("Cannot decode image %s: %s", path, error.c_str()).c_str());
        return block;
    }
    width = texWidth = desc.width;
    height = texHeight = desc.height;
    bytesPerPixel = desc.bytesPerPixel;
    return block;
}

// ---- TextureManager -------------------------------------------------------------------

TextureInfo TextureManager::createTexture(std::string const& name) {
    TextureInfo info;
    if (!isSupportNPOT()) {
        // Cleared before the host call, so a call that reports nothing yields id 0 and size 0
        // instead of the previous picture's values.
        s_npotReport = NpotReport{};
        HostApi::createNPOTBitmapImage(name);
        forgetGLTextureBinding();  // the host bound the texture it made
        info.width = s_npotReport.width;
        info.height = s_npotReport.height;
        info.texId = s_npotReport.texId;
        info.predictSize = s_npotReport.predictSize;
        info.refCount = 1;
        return info;
    }

    int width, height, texWidth, texHeight, bpp;
    unsigned char* pixels = ImageReader::readImage(name.c_str(), width, height, texWidth, texHeight, bpp);

    GLuint id = 0;
    glGenTextures(1, &id);
    bindGLTexture(id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (width > 0 && height > 0) {
        GLenum fmt = bpp == 4 ? GL_RGBA : GL_RGB;
        glTexImage2D(GL_TEXTURE_2D, 0, fmt, texWidth, texHeight, 0, fmt, GL_UNSIGNED_BYTE, pixels);
    } else {
        // An unreadable picture: one transparent texel, so every quad on it draws nothing.
        static const unsigned char clear[4] = {0, 0, 0, 0};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
    }
    info.width = width;
    info.height = height;
    info.texId = id;
    info.refCount = 1;
    info.predictSize = texWidth * texHeight;
    return info;
}

void TextureManager::removeTexture(unsigned int texId) {
    GLuint id = texId;
    bindGLTexture(id);
    deleteGLTexture(id);
}

void TextureManager::retainTex(std::string const& name) {
    auto it = m_textures.find(name);
    if (it != m_textures.end()) {
        ++it->second.refCount;
        return;
    }
    // An unreadable picture is registered too, so later calls count up on its transparent texel
    // and do not read the file again while the entry lives.
    m_textures.emplace(name, createTexture(name));
}

void TextureManager::releaseTex(std::string const& name) {
    auto it = m_textures.find(name);
    if (it == m_textures.end()) return;
    // With two holders the first release leaves 1 and changes nothing else. At 0 the entry goes,
    // and pointers from getTextureInfo to it end with it.
    if (--it->second.refCount > 0) return;
    if (it->second.texId) removeTexture(it->second.texId);
    m_textures.erase(it);
}

TextureInfo* TextureManager::getTextureInfo(std::string const& name) {
    auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : &it->second;
}

TextureInfo const* TextureManager::getTextureInfo(std::string const& name) const {
    auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : &it->second;
}

unsigned int TextureManager::getTextureId(std::string const& name) const {
    TextureInfo const* info = getTextureInfo(name);
    return info ? info->texId : 0;
}

Vector2 TextureManager::getTextureSize(std::string const& name) const {
    TextureInfo const* info = getTextureInfo(name);
    return info ? Vector2(static_cast<float>(info->width), static_cast<float>(info->height)) : Vector2();
}

int TextureManager::getTexturePredictSize(std::string const& name) const {
    TextureInfo const* info = getTextureInfo(name);
    return info ? info->predictSize : 0;
}

long long TextureManager::residentTexels() const {
    long long sum = 0;
    for (auto const& entry : m_textures) sum += entry.second.predictSize;
    return sum;
}

void TextureManager::reloadAllTexture() {
    // Only the id is taken over: createTexture reports a count of 1, and copying the whole record
    // would lose the other holders. The old id is not deleted, since it went with the lost
    // context.
    for (auto& entry : m_textures) entry.second.texId = createTexture(entry.first).texId;
}

// ---- CacheSystem ----------------------------------------------------------------------

CacheSystem* CacheSystem::init(int budget) {
    if (!ms_singleton) {
        ms_singleton = new CacheSystem();
        ms_singleton->m_budget = budget;
    }
    return ms_singleton;
}

void CacheSystem::cache(std::string const& name) {
    if (m_budget == 0) return;
    for (auto it = m_list.rbegin(); it != m_list.rend(); ++it) {
        if (*it != name) continue;
        // next(it).base() is the forward iterator to the element that it refers to. splice moves
        // that node to the newest end, so a repeated name takes no second reference and adds
        // nothing to the total.
        if (m_list.size() >= 2) m_list.splice(m_list.end(), m_list, std::next(it).base());
        return;
    }
    TextureManager* textures = TextureManager::getSingletonPtr();
    // Eviction runs before the new texture is counted, so the total may end above the budget. With
    // budget 100 and total 90, adding 30 evicts nothing and leaves 120; the next new name then
    // evicts until the total is 100 or less.
    while (m_current > m_budget && !m_list.empty()) {
        std::string old = m_list.front();
        // The size is read before releaseTex, which may erase the entry.
        m_current -= textures ? textures->getTexturePredictSize(old) : 0;
        platformPrint("pop old Tex:%s,cur CacheNum:%d\n", old.c_str(), m_current);
        if (textures) textures->releaseTex(old);
        m_list.pop_front();
    }
    m_list.push_back(name);
    if (!textures) return;
    textures->retainTex(name);
    m_current += textures->getTexturePredictSize(name);
    platformPrint("Cache new Tex:%s,cur CacheNum:%d\n", name.c_str(), m_current);
}

void CacheSystem::clearCache() {
    // Textures with other holders lose only the cache's reference and stay loaded.
    if (TextureManager* textures = TextureManager::getSingletonPtr())
        for (auto const& name : m_list) textures->releaseTex(name);
    m_list.clear();
    m_current = 0;
    platformPrint("clear cache\n");
}

void reportGeneratedTexture(int texWidth, int texHeight, int width, int height, int texId) {
    s_npotReport.width = width;
    s_npotReport.height = height;
    s_npotReport.texId = static_cast<unsigned int>(texId);
    // Padding counts towards the budget: a 100 by 60 picture in a 128 by 64 texture costs 8192
    // texels, not 6000.
    s_npotReport.predictSize = texWidth * texHeight;
    s_npotReport.refCount = 1;
    logString(createStringFromFormat("TexId:%d", texId).c_str());
}

}  // namespace Zem
