#pragma once
// Textures shared by name with reference counts, the texel-budget cache that keeps recently
// used ones alive, and the reader that decodes a picture into the scratch block.
#include <list>
#include <map>
#include <string>

#include "engine/Geometry.h"
#include "engine/Singleton.h"

namespace Zem {

struct TextureInfo {
    int width = 0;        // the picture as drawn
    int height = 0;
    unsigned int texId = 0;
    int refCount = 0;
    int predictSize = 0;  // texels of the allocated GL texture, padding included

    bool isTexValid() const;
};

class TextureManager : public Singleton<TextureManager> {
public:
    void retainTex(std::string const& name);
    void releaseTex(std::string const& name);

    TextureInfo* getTextureInfo(std::string const& name);
    TextureInfo const* getTextureInfo(std::string const& name) const;
    unsigned int getTextureId(std::string const& name) const;
    // The caller holds a reference; (0, 0) for an unregistered name.
    Vector2 getTextureSize(std::string const& name) const;
    int getTexturePredictSize(std::string const& name) const;

    // Decodes the picture and creates a GL texture without registering it (refCount 1).
    TextureInfo createTexture(std::string const& name);
    void removeTexture(unsigned int texId);
    // After the GL context was re-created: a fresh GL texture for every registered name.
    void reloadAllTexture();

    std::size_t textureCount() const { return m_textures.size(); }
    // Texels of every registered texture (the cache budget's unit), held by objects or the cache.
    long long residentTexels() const;

private:
    // std::map nodes never move: holders keep pointers to the TextureInfo values.
    std::map<std::string, TextureInfo> m_textures;
};

class ImageReader {
public:
    // Decodes the file into the pre-allocated scratch block and returns it. On failure the
    // sizes are 0 (the block is still returned).
    static unsigned char* readImage(const char* path, int& width, int& height, int& texWidth, int& texHeight,
                                    int& bytesPerPixel);
};

// The host's report after it created and filled a padded texture (the second decoding path,
// inside createTexture's host call); the bitmap class's native entry forwards here.
void reportGeneratedTexture(int texWidth, int texHeight, int width, int height, int texId);

class CacheSystem : public Singleton<CacheSystem> {
public:
    // Creates the singleton once with the texel budget (0 disables caching).
    static CacheSystem* init(int budget);

    void cache(std::string const& name);
    void clearCache();

    int getCurrent() const { return m_current; }
    int getBudget() const { return m_budget; }
    // Least recently cached first.
    std::list<std::string> const& getList() const { return m_list; }

    CacheSystem() = default;

private:
    int m_current = 0;
    int m_budget = 0;
    std::list<std::string> m_list;
};

}  // namespace Zem
