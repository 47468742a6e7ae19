#pragma once
// Named sprites of a scene and the frame animation that picks what they show.
#include <string>

#include "engine/EntityInfo.h"
#include "engine/Geometry.h"
#include "engine/Renderable.h"

namespace Zem {

struct TextureInfo;

struct AnimationState {
    bool loopForever = false;
    int loopsLeft = 0;
    bool finished = false;
    unsigned int frame = 0;
    float frameInterval = 0.25f;  // seconds per frame
    float frameTime = 0.0f;       // accumulated towards the next frame
    AnimationInfo const* animation = nullptr;
    float frameWidth = 0.0f;
    float frameHeight = 0.0f;
    TextureInfo const* texture = nullptr;

    // Negative loops: forever. The texture must already be registered (the entity holds it).
    void setNewAnimInfo(AnimationInfo const* info, int loops);
    void update(float dt);
    std::size_t frameCount() const { return animation ? animation->frames.size() : 0; }
};

class Entity : public INodeRenderable {
public:
    // Size follows the frame size of the animation shown (autoSize).
    Entity(SceneManager* scene, std::string const& name, std::string const& definition, Vector2 const& position,
           float depth);
    // The given size stays.
    Entity(SceneManager* scene, std::string const& name, std::string const& definition, Vector2 const& position,
           Vector2 const& size, float depth);
    ~Entity() override;

    void render() override;
    void retainResource() override;
    void releaseResource() override;

    // One fixed frame (frame 0 when out of range); the scene stops animating the entity.
    void setImage(std::string const& animation, unsigned int frame);
    void startAnimation(std::string const& animation, int loops);
    void update(float dt);
    void setSizeByWidth(float width);
    // Hit test in the entity's own rotated box (inclusive); screenFixed is not considered.
    bool isPosIn(Vector2 const& p) const;

    // "_autoGenEnt_%d" from a process-wide counter starting at 1.
    static std::string genRandName();

    bool isStill() const { return m_still; }
    EntityInfo const* getDefinition() const { return m_definition; }
    AnimationState& getState() { return m_state; }
    AnimationState const& getState() const { return m_state; }
    int getGroup() const { return m_group; }
    void setGroup(int g) { m_group = g; }
    bool isMirror() const { return m_mirror; }
    void setMirror(bool m) { m_mirror = m; }
    std::string const& getNextAnimation() const { return m_nextAnimation; }
    void setNextAnimation(std::string const& name) { m_nextAnimation = name; }
    bool isAutoSize() const { return m_autoSize; }
    void setAutoSize(bool a) { m_autoSize = a; }
    bool isClip() const { return m_clip; }
    void setClip(bool c) { m_clip = c; }
    // Surface pixels.
    Rectangle const& getClipRect() const { return m_clipRect; }
    void setClipRect(Rectangle const& r) { m_clipRect = r; }

private:
    void init(std::string const& definition, bool autoSize);

    bool m_still = true;
    EntityInfo const* m_definition = nullptr;
    AnimationState m_state;
    int m_group = 0;
    bool m_mirror = false;
    std::string m_nextAnimation;
    bool m_autoSize = true;
    bool m_clip = false;
    Rectangle m_clipRect;
};

}  // namespace Zem
