/*
 * Builds a JSON snapshot of the screen from the live singletons. The top level gathers state,
 * surface, window widgets and playfield, then calls the registered parts. Widgets and picture
 * objects share one path for their place: the point relative to the window offset or camera origin
 * goes through the camera, then from design units to surface pixels. Missing singletons, windows
 * or worlds give zero, an empty array or null instead of an error.
 */
#include "game/states/DescribeWorld.h"

#include <cmath>
#include <map>

#include "engine/Director.h"
#include "engine/Entity.h"
#include "engine/Globals.h"
#include "engine/SceneManager.h"
#include "engine/TextManager.h"
#include "engine/ui/UIWindow.h"
#include "game/data/PicInfo.h"
#include "game/states/StateBasicUI.h"
#include "game/player/PlayerRecord.h"
#include "game/states/StateManager.h"
#include "game/world/PicObject.h"
#include "game/world/World.h"

namespace Zem {

using nlohmann::json;

namespace {

// Built on the first call, so a part can be registered during static initialization in any order
// of source files.
std::map<std::string, std::function<json()>>& parts() {
    static std::map<std::string, std::function<json()>> s_parts;
    return s_parts;
}

// Registered parts are written after the built-in keys, so a part under one of these names would
// replace the built-in value.
bool isFixedKey(std::string const& key) {
    return key == "state" || key == "surface" || key == "window" || key == "world";
}

// Without a view, design units count as pixels one to one, which matches designToSurface.
float scale() {
    Director const* d = Director::getSingletonPtr();
    return d && d->hasGLView() ? d->scale() : 1.0f;
}

const char* modeName(LevelMode m) {
    switch (m) {
        case LEVEL_BEGIN: return "begin";
        case LEVEL_PLAY: return "play";
        case LEVEL_WIN: return "win";
        case LEVEL_PRE_LOSE: return "pre-lose";
        case LEVEL_LOSE: return "lose";
    }
    return "";
}

const char* typeName(PicObjType t) {
    switch (t) {
        case PIC_OBJ_NORMAL: return "normal";
        case PIC_OBJ_COIN: return "coin";
        case PIC_OBJ_SHIT: return "dirt";
        case PIC_OBJ_BOMB: return "bomb";
        case PIC_OBJ_BOX: return "box";
        case PIC_OBJ_TIME: return "time";
    }
    return "";
}

// The text an entry shows, or "" when it left the registry.
std::string entryText(TextInfo const* entry) { return entry ? entry->text : std::string(); }

// A camera's turn as exact sines and cosines for quarter turns.
void turn(Camera const& camera, float& c, float& s) {
    const float r = camera.getRotation();
    const float q = std::fmod(r, 90.0f);
    if (q == 0) {
        // The second +4 and % 4 bring negative turns into 0 to 3: -90 gives -1, then 3, so the
        // cosine is 0 and the sine -1. Computed values would leave a tiny remainder instead of 0.
        const int k = ((static_cast<int>(r / 90.0f) % 4) + 4) % 4;
        static const float kCos[4] = {1, 0, -1, 0}, kSin[4] = {0, 1, 0, -1};
        c = kCos[k], s = kSin[k];
        return;
    }
    c = std::cos(r * 3.14159265f / 180.0f);
    s = std::sin(r * 3.14159265f / 180.0f);
}

// Where a point of the view (already relative to the camera's origin) is drawn on the screen:
// offset + scale x rotate(p), the identity for a camera that is neither turned nor scaled.
Vector2 throughCamera(Camera const* camera, Vector2 const& p) {
    if (!camera) return p;
    float c, s;
    turn(*camera, c, s);
    const float k = camera->getScale();
    // For example, a quarter turn of 90 with scale 2 and no offset takes (10, 0) to (0, 20).
    return camera->getOffset() + Vector2((c * p.x - s * p.y) * k, (s * p.x + c * p.y) * k);
}

// The screen size of an upright box seen through the camera.
Vector2 sizeThroughCamera(Camera const* camera, Vector2 const& size) {
    if (!camera) return size;
    float c, s;
    turn(*camera, c, s);
    const float k = camera->getScale();
    // Gives the upright box that encloses the turned one, hence the absolute values: 40 x 20
    // turned by 90 becomes 20 x 40, and by 45 about 42.4 each way.
    return Vector2((std::fabs(c) * size.x + std::fabs(s) * size.y) * k, (std::fabs(s) * size.x + std::fabs(c) * size.y) * k);
}

// Only the centre is moved and flipped; a size needs nothing but the scale.
void putPlace(json& out, Vector2 const& centreDesign, Vector2 const& sizeDesign) {
    const Vector2 c = designToSurface(centreDesign);
    out["x"] = c.x;
    out["y"] = c.y;
    out["w"] = sizeDesign.x * scale();
    out["h"] = sizeDesign.y * scale();
}

}  // namespace

// The world must have its scene, and every object its entity and info, as these are read
// unchecked. The labels may be null and then give empty text.
json describeWorldOf(World const& w) {
    json out;
    Camera const& camera = w.m_scene->getCamera();
    out["mode"] = modeName(w.m_mode);
    out["levelType"] = w.m_levelType;
    out["active"] = w.m_active;
    out["timeLeft"] = w.m_timeLeft;
    out["clock"] = w.m_timeLabel ? w.m_timeLabel->getText() : std::string();
    out["stage"] = w.m_stage;
    out["maxStage"] = w.m_maxStage;
    out["found"] = w.m_foundNum;
    out["wrongTaps"] = w.m_wrongTaps;
    out["coinsGot"] = w.m_coinsGot;
    out["dirts"] = w.m_dirts.size();
    out["camera"] = {{"x", camera.getPosition().x}, {"y", camera.getPosition().y}};
    out["field"] = {{"width", w.m_worldWidth}, {"height", w.m_worldHeight}};
    json objectives = json::array();
    for (int i = 0; i < World::OBJECTIVE_SLOTS; ++i) {
        Objective const& o = w.m_objectives[i];
        // Slots with nothing left to find are skipped, but "slot" keeps the original index, so the
        // list can hold slots 0 and 2 alone.
        if (o.count < 1) continue;
        json j;
        j["slot"] = i;
        j["name"] = w.m_objNameLabels[i] ? w.m_objNameLabels[i]->getText() : std::string();
        j["tag"] = o.tag;
        j["count"] = o.count;
        objectives.push_back(j);
    }
    out["objectives"] = objectives;
    json objects = json::array();
    for (PicObject const* obj : w.m_objs) {
        json j;
        Entity const* e = obj->m_entity;
        // The entity's position is a corner of its box, so half the size is added to reach the
        // centre.
        const Vector2 centre = e->getPosition() + e->getSize() * 0.5f;
        j["id"] = obj->m_serial;
        // throughCamera expects a point relative to the camera's origin, while isPosIn below is
        // given the unshifted centre.
        putPlace(j, throughCamera(&camera, centre - camera.getOrigin()), sizeThroughCamera(&camera, e->getSize()));
        j["rotation"] = e->getRotation();
        j["type"] = typeName(obj->m_info->type);
        j["tags"] = obj->m_info->tags;
        j["secondaryTags"] = obj->m_info->altTags;
        // Objects on their way out count as locked too.
        j["locked"] = w._isObjLocked(obj) || obj->isLeaving();
        // Judged by the centre alone, not by the whole box.
        j["onScreen"] = camera.isPosIn(centre);
        objects.push_back(j);
    }
    out["objects"] = objects;
    return out;
}

// Flips the y axis, then scales and adds the viewport's corner. With a design height of 100, scale
// 2 and a viewport at (0, 10), the point (5, 30) becomes (10, 150).
Vector2 designToSurface(Vector2 const& p) {
    Director const* d = Director::getSingletonPtr();
    if (!d || !d->hasGLView()) return Vector2(p.x, phoneSize.y - p.y);
    return Vector2(d->viewportX() + p.x * d->scale(), d->viewportY() + (phoneSize.y - p.y) * d->scale());
}

json describeWidget(IUIComponent const& widget, Vector2 const& offset, Camera const* camera) {
    json out;
    out["name"] = widget.getName();
    Rectangle r;
    if (auto const* b = dynamic_cast<UIButton const*>(&widget)) {
        out["kind"] = "button";
        // A button with a named caption entry shows that entry's text, or "" if the entry is gone;
        // otherwise its own text is used.
        out["caption"] = b->getCaptionEntryName().empty() ? b->getText() : entryText(b->getCaptionEntry());
        out["picture"] = b->getTextureName();
        r = b->getPlacement();
    } else if (auto const* l = dynamic_cast<UILabel const*>(&widget)) {
        out["kind"] = "label";
        out["caption"] = entryText(l->getTextEntry());
        r = l->getPlacement();
    } else if (auto const* f = dynamic_cast<UIFrame const*>(&widget)) {
        out["kind"] = "frame";
        out["caption"] = "";
        out["picture"] = f->getTextureName();
        r = f->getPlacement();
    } else {
        // Other widgets have no placement read, so their place comes from a default rectangle.
        out["kind"] = "widget";
        out["caption"] = "";
    }
    putPlace(out, throughCamera(camera, r.center() - offset), sizeThroughCamera(camera, r.size()));
    return out;
}

json describeWindow(UIWindow const& window) {
    json out = json::array();
    for (IUIComponent const* w : window.getSorted())
        if (w->isVisible()) out.push_back(describeWidget(*w, window.getOffset(), window.getCamera()));
    return out;
}

json describePlayer() {
    PlayerRecord const* p = PlayerRecord::getInstance();
    if (!p) return json(nullptr);
    return json{{"name", p->m_name},
                {"character", p->m_iconId},
                {"level", p->m_level},
                {"exp", p->m_exp},
                {"coins", p->m_coin},
                {"world", p->m_curWorld},
                {"stage", p->m_curStage},
                {"items", {p->m_eyeItemNum, p->m_timeItemNum, p->m_cleanItemNum, p->m_bombItemNum, p->m_restartItemNum}},
                {"endlessBest", p->m_endlessMaxScore},
                {"tutorialDone", p->m_tutorialDone != 0}};
}

json describeWorldJson() {
    json out;
    StateManager const* states = StateManager::getSingletonPtr();
    IState const* state = states ? states->currentState() : nullptr;
    out["state"] = state ? state->getStateId() : 0;
    Director const* d = Director::getSingletonPtr();
    out["surface"] = {{"width", d ? d->frameWidth() : 0}, {"height", d ? d->frameHeight() : 0}};
    // The cast gives null for no state and for a state of another kind; both report an empty
    // window list.
    auto const* screen = dynamic_cast<StateBasicUI const*>(state);
    out["window"] = screen && screen->getUIWindow() ? describeWindow(*screen->getUIWindow()) : json::array();
    out["world"] = World::s_curWorld ? describeWorldOf(*World::s_curWorld) : json(nullptr);
    // A part registered with an empty function shows as null instead of being called.
    for (auto const& p : parts()) out[p.first] = p.second ? p.second() : json(nullptr);
    return out;
}

// Bytes that are not valid UTF-8 are replaced, where the default handler would throw. The indent
// of -1 keeps the output on one line.
std::string describeWorld() { return describeWorldJson().dump(-1, ' ', false, json::error_handler_t::replace); }

// A fixed key is ignored without notice. The function is kept and runs at each later description,
// so whatever it refers to must live until the part is removed or replaced.
void addDescriptionPart(std::string const& key, std::function<json()> part) {
    if (isFixedKey(key)) return;
    parts()[key] = std::move(part);
}

// Removing a key that was not registered does nothing.
void removeDescriptionPart(std::string const& key) { parts().erase(key); }

}  // namespace Zem
