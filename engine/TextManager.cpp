/*
 * Turns strings into GL textures and draws each as one blended quad. addTextInfo copies a style
 * into the registry and generateTextTexture fills the copy: the rasteriser produces a bitmap, the
 * bitmap is uploaded, and the entry gets its texture id and drawn size. A texture id of 0 marks an
 * entry with nothing to draw, and drawText skips it. After a context loss reloadAllTexture repeats
 * the rasterising from the text and box kept in each entry, not from the drawn size, which is a
 * result.
 */
#include "engine/TextManager.h"

#include <GLES/gl.h>

#include <cstdio>
#include <limits>

#include "engine/QuadRenderer.h"
#include "engine/services/HostTextRasterizer.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"
#include "engine/services/TextRasterizer.h"

namespace Zem {

std::string TextInfo::defaultFontName;
int TextInfo::dSize = 0;

// dSize and the default font are read here once, so later changes to them miss existing styles. A
// size of 20 with dSize 2 stores 18, and copying the style does not subtract again.
TextInfo::TextInfo(float fontSize_, Vector2 const& box_, Color color_, bool centred_, bool hostFlag_)
    : fontSize(fontSize_ - dSize),
      size(box_),
      fontName(defaultFontName),
      color(color_),
      centred(centred_),
      hostFlag(hostFlag_),
      box(box_) {}

bool TextInfo::isTexValid() const { return texId != 0 && glIsTexture(texId) == GL_TRUE; }

TextManager::~TextManager() {
    for (auto& entry : m_texts)
        if (entry.second.texId) deleteGLTexture(entry.second.texId);
}

void TextManager::addTextInfo(std::string const& name, std::string const& text, TextInfo const& style) {
    if (m_texts.count(name)) return;
    TextInfo& info = m_texts.emplace(name, style).first->second;
    info.text = text;
    // The copied style may carry another entry's texture id, which generateTextTexture would
    // otherwise delete.
    info.texId = 0;
    generateTextTexture(text, info);
}

void TextManager::removeTextInfo(std::string const& name) {
    auto it = m_texts.find(name);
    if (it == m_texts.end()) return;
    if (it->second.texId) deleteGLTexture(it->second.texId);
    m_texts.erase(it);
}

TextInfo* TextManager::getTextInfo(std::string const& name) {
    auto it = m_texts.find(name);
    return it == m_texts.end() ? nullptr : &it->second;
}

TextInfo const* TextManager::getTextInfo(std::string const& name) const {
    auto it = m_texts.find(name);
    return it == m_texts.end() ? nullptr : &it->second;
}

namespace {
// Truncation towards zero as a cast does, held within the int range (not-a-number as 0):
// the cast itself is undefined there.
int truncated(float v) {
    if (!(v == v)) return 0;
    // As a float this limit is 2147483648, the first value past the int range, so equality has to
    // be caught as well.
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}
}  // namespace

void TextManager::generateTextTexture(std::string const& text, TextInfo& info) {
    const int red = truncated(info.color.r * 255.0f);
    const int green = truncated(info.color.g * 255.0f);
    const int blue = truncated(info.color.b * 255.0f);
    const int alignment = info.centred ? TEXT_ALIGN_TOP_CENTER : TEXT_ALIGN_TOP_LEFT;

    // The old texture belonged to the entry; a failed rasterisation leaves nothing to draw.
    if (info.texId && glIsTexture(info.texId)) deleteGLTexture(info.texId);
    info.texId = 0;
    info.size = Vector2(0.0f, 0.0f);

    // Without a rasteriser of the backend's own, the host application draws the text.
    static HostTextRasterizer s_host;
    TextBitmap bitmap;
    ITextRasterizer* raster = services().text ? services().text : &s_host;
    if (!raster->createTextBitmapAddColor(text, info.fontName, truncated(info.fontSize), red, green, blue,
                                          alignment, truncated(info.box.x), truncated(info.box.y),
                                          info.hostFlag ? 1 : 0, bitmap))
        return;
    // The size_t cast widens the product before it can overflow an int; a 100 by 20 bitmap needs
    // 8000 bytes.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.rgba.size() < static_cast<size_t>(bitmap.width) * bitmap.height * 4)
        return;
    // GL refuses a larger image and leaves the texture incomplete, which draws as a solid
    // block in the text's place.
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (maxSize > 0 && (bitmap.width > maxSize || bitmap.height > maxSize)) {
        platformLog(LogPriority::Warn, "Text", "text bitmap %dx%d over the texture limit %d", bitmap.width,
                    bitmap.height, maxSize);
        return;
    }

    int scale = getBitmapScale();
    if (scale <= 0) scale = 1;
    // Whole-number division drops the remainder: a text width of 101 at scale 2 is drawn 50 wide.
    info.size = Vector2(static_cast<float>(bitmap.textWidth / scale), static_cast<float>(bitmap.textHeight / scale));

    GLuint tex = 0;
    glGenTextures(1, &tex);
    bindGLTexture(tex);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.rgba.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Set last, so each early return above leaves the id at 0 and the entry undrawn.
    info.texId = tex;
}

void TextManager::drawText(TextInfo const& info, Vector2 const& position, Vector2 const& size, float depth,
                           float alpha, float rotation) {
    if (!info.texId) return;
    QuadRenderer* quads = QuadRenderer::getSingletonPtr();
    if (!quads) return;
    quads->enableBlend(alpha, false, true);
    // The bitmap's colours count as already multiplied by their alpha, so the fade goes into all
    // four channels. At alpha 0.5 an opaque white texel adds 0.5 and keeps half of what lies
    // behind it.
    setGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    setGLColor(alpha, alpha, alpha, alpha);
    quads->renderQuad(info.texId, info.texCoords, position, size, depth, false, rotation);
    setGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    setGLColor(1.0f, 1.0f, 1.0f, alpha);
    quads->disableBlend();
}

void TextManager::reloadAllTexture() {
    for (auto& entry : m_texts) {
        // The old name belonged to the lost context; it may already be reused by a new texture.
        entry.second.texId = 0;
        generateTextTexture(entry.second.text, entry.second);
    }
}

// The buffer is shared between calls: the first returns text_1 and the next overwrites it, so a
// caller copies the name before asking again.
const char* generateTextName() {
    static int s_counter = 0;
    static char s_buffer[30];
    std::snprintf(s_buffer, sizeof s_buffer, "text_%d", ++s_counter);
    return s_buffer;
}

}  // namespace Zem
