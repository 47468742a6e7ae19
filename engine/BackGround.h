#pragma once
// Full-screen backgrounds: named sets of cells, each a picture (or part of one) at a fixed
// place on the screen.
#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Renderable.h"
#include "engine/Singleton.h"

namespace Zem {

class Camera;
struct TextureInfo;

struct BackGroundCell {
    RectTexCoordInfo texCoords;
    std::string texture;
    Vector2 position;  // screen coordinates of the bottom-left corner
    Vector2 size;
};

using BackGroundInfo = std::vector<BackGroundCell>;

class BackGroundInfoManager : public Singleton<BackGroundInfoManager> {
public:
    // Registers a copy, replacing one already registered under the name.
    void addBackGroundInfo(std::string const& name, BackGroundInfo const& info) { m_infos[name] = info; }
    BackGroundInfo const* getBackGroundInfoByName(std::string const& name) const;

private:
    std::map<std::string, BackGroundInfo> m_infos;
};

class BackGround : public IRenderable {
public:
    // An unregistered name gives a background without cells.
    BackGround(std::string const& name, float depth, Camera* camera);
    ~BackGround() override;

    void render() override;
    void retainResource() override;
    void releaseResource() override;

    std::string const& getName() const { return m_name; }
    float getDepth() const { return m_depth; }
    BackGroundInfo const& getInfo() const { return m_info; }

private:
    BackGroundInfo m_info;
    std::vector<TextureInfo const*> m_textures;  // per cell, valid while retained
    float m_depth;
    Camera* m_camera;
    std::string m_name;
};

// One cell over the whole screen (0, 0) .. phoneSize; u 0 to 1, v cropped to fit the shape.
void addBackGroundInfoFull(std::string const& name, std::string const& picture);
void addBackGroundInfoWidePhoneByPhone(std::string const& name, std::string const& picture);
void addBackGroundInfoWidePhoneByPad(std::string const& name, std::string const& picture);
void addBackGroundInfoPhoneByPad(std::string const& name, std::string const& picture);

}  // namespace Zem
