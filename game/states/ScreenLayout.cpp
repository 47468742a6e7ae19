/*
 * Picks backgrounds and offsets by device shape, and converts between scene points and screen
 * points through the scene's camera origin.
 */
#include "game/states/ScreenLayout.h"

#include "engine/BackGround.h"
#include "engine/Entity.h"
#include "engine/SceneManager.h"
#include "engine/services/Platform.h"
#include "game/states/DescribeWorld.h"
#include "platform/HostPlatform.h"

namespace Zem {

void addBackGroundInfoCommon(std::string const& name, std::string const& picture) {
    if (!isIPhone())
        addBackGroundInfoFull(name, picture);
    else if (isWideScreen())
        addBackGroundInfoWidePhoneByPad(name, picture);
    else
        addBackGroundInfoPhoneByPad(name, picture);
}

Vector2 wideLayoutOffset() { return isWideScreen() ? Vector2(-44.0f, 0.0f) : Vector2(0.0f, 0.0f); }

float wideLayoutShift() { return isWideScreen() ? 22.0f : 0.0f; }

// Subtracting the camera origin turns the scene centre into a screen point. The difference of two
// mapped points cancels the surface's own offset and leaves the pixels per unit; the height uses
// the horizontal one too.
nlohmann::json describeEntity(SceneManager const& scene, Entity const& entity) {
    const Vector2 centre = entity.getPosition() + entity.getSize() * 0.5f - scene.getCamera().getOrigin();
    const Vector2 surface = designToSurface(centre);
    const Vector2 corner = designToSurface(Vector2(0, 0));
    const Vector2 unit = designToSurface(Vector2(1, 0)) - corner;
    return {{"x", surface.x}, {"y", surface.y}, {"w", entity.getSize().x * unit.x}, {"h", entity.getSize().y * unit.x}};
}

// Adds back the camera origin that describeEntity subtracts.
Vector2 screenToScene(SceneManager const& scene, Vector2 const& screen) { return screen + scene.getCamera().getOrigin(); }

}  // namespace Zem
