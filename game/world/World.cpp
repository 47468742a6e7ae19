// World: construction, the grid, placement, refills, picking, locking and shakes.
#include "game/world/World.h"

#include <algorithm>
#include <cmath>

#include "engine/Globals.h"
#include "engine/services/Platform.h"
#include "platform/HostPlatform.h"
#include "game/data/PictureSheet.h"
#include "platform/Tunables.h"
#include "engine/AudioEngine.h"
#include "engine/Entity.h"
#include "engine/LocaleManager.h"
#include "engine/SceneManager.h"
#include "engine/TextManager.h"
#include "engine/ui/UIWindow.h"
#include "game/data/PicInfo.h"
#include "game/effects/EffectManager.h"
#include "game/effects/FeedbackEffects.h"
#include "game/ui/TextFit.h"
#include "game/player/PlayerRecord.h"
#include "game/world/PicObject.h"

namespace Zem {

World* World::s_curWorld = nullptr;

// The set tells objects apart by this number alone, so it must be set before an object goes in and
// must not change while it is there.
bool PicObjectOrder::operator()(PicObject const* a, PicObject const* b) const { return a->m_serial < b->m_serial; }

namespace {

// lrand48() x 2^-31 scaled into [a, b).
float uniform(float a, float b) { return randomRangeFloat(a, b); }

}  // namespace

// Columns and rows are cut to whole cells: a width of 100 with cells of 30 gives 3 columns, and
// the strip of 10 left over holds no objects.
World::World(SceneManager* scene, UIWindow* ui, float worldWidth, float worldHeight, float cellSize, float,
             int levelType, int bgIndex)
    : m_worldWidth(worldWidth),
      m_worldHeight(worldHeight),
      m_cellSize(cellSize),
      m_cols(static_cast<int>(worldWidth / cellSize)),
      m_rows(static_cast<int>(worldHeight / cellSize)),
      m_scene(scene),
      m_ui(ui),
      m_levelType(levelType),
      m_player(PlayerRecord::getInstance()),
      m_bgIndex(bgIndex) {
    m_cells.assign(static_cast<size_t>(std::max(0, m_cols * m_rows)), nullptr);

    // Level type 6 takes the layout opposite to the device's own and also skips the wide-screen
    // size below.
    m_smallScreen = isIPhone();
    if (m_levelType == 6) m_smallScreen = !m_smallScreen;
    m_screenWidth = 480;
    m_screenHeight = m_smallScreen ? 320 : 360;
    if (m_levelType != 6 && isWideScreen()) {
        m_screenWidth = 568;
        m_screenHeight = 320;
    }
    s_curWorld = this;
    recordChangeListener = &World::_notifyCurrentWorld;

    m_maxStage = computeMaxStage();
    if (m_levelType == 1)
        m_timeLeft = m_player->m_treasureStartTime;
    else if (m_levelType == 5 || m_levelType == 6)
        m_timeLeft = 180;
    else
        m_timeLeft = m_player->m_startTime;

    // Needs the screen size and the small-screen flag set above, since the pieces are laid out
    // from them.
    _createScenePieces();
    initRadomPicId();
}

void World::_createScenePieces() {
    const float W = m_screenWidth, H = m_screenHeight;
    m_startPicture = m_scene->addEntity(Entity::genRandName(), createStringFromFormat("level/start/%d.jpg", m_bgIndex),
                                        Vector2(0, 0), Vector2(W, H), 2.9f);
    m_startPicture->setScreenFixed(true);
    m_startPicture->setVisible(false);

    m_darkFrame = m_ui->addFrame(IUIComponent::genRandName(), "Background/dark.png", RectTexCoordInfo::One,
                                 Rectangle(0, W, H, 0), 20);
    m_darkFrame->setAlpha(0.63f);
    m_darkFrame->setVisible(false);

    m_gameBg = m_scene->addEntity(Entity::genRandName(), createStringFromFormat("GameBG%d", m_bgIndex),
                                  Vector2(0, m_smallScreen ? 30.0f : 40.0f),
                                  Vector2(W, m_smallScreen ? 260.0f : 280.0f), -4);
    m_gameBg->setScreenFixed(true);

    // The three block centres lie at x = 20, 170 and 320 with the wide step, and at 20, 150 and
    // 280 otherwise.
    const float step = (isWideScreen() && m_levelType != 6) ? 150.0f : 130.0f;
    const Vector2 blockSize(45.6f, 30.0f);
    for (int i = 0; i < OBJECTIVE_SLOTS; ++i) {
        const Vector2 centre(20 + i * step, m_smallScreen ? 305.0f : 340.0f);
        m_blocks[i] = m_scene->addEntity(Entity::genRandName(), createStringFromFormat("Block%d", m_bgIndex),
                                         centre - blockSize * 0.5f, blockSize, 4);
        m_blocks[i]->setScreenFixed(true);
    }

    const Vector2 boardSize(262.0f, 83.2f);
    m_startBoard = m_scene->addEntity(Entity::genRandName(), "StartBoard",
                                      Vector2(W / 2 + 20, 240) - boardSize * 0.5f, boardSize, 3);
    m_startBoard->startAnimation("Anim", -1);
    m_startBoard->setVisible(false);

    const char* title = m_levelType == 1 ? "Treasures!!" : m_levelType == 2 ? "Challenge the BOSS" : "Please Find these things";
    const Color colour = m_levelType == 1 ? Color(0.996f, 0.898f, 0.0f) : Color(0.145f, 0.520f, 0.648f);
    const float cx = W / 2 + 20;
    // The board moves with the scene's camera: the title keeps to the board's plate by the
    // camera's anchor (a half of the shared screen has its own).
    const float anchorY = m_scene->getCamera().getAnchor().y;
    m_titleLabel = m_ui->addLabel(IUIComponent::genRandName(), "",
                                  // The box of the board's dark plate: a longer title takes a smaller font.
                                  TextInfo(24, Vector2(224, 32), colour, false, false),
                                  Rectangle(cx - 128, cx + 128, anchorY + 263, anchorY + 231), 5,
                                  UILabel::ALIGN_CENTER);
    setTextOnOneLine(m_titleLabel, getLocaleString(title), 24, 12);
    m_titleLabel->setVisible(false);
}

// Kept apart from the constructor because _createUIs, _createSounds and setMode are virtual:
// called during World's construction they would not reach a subclass's versions.
void World::initWithNoSave() {
    _createUIs();
    _createSounds();
    randomPlaceAll();
    setMode(LEVEL_BEGIN);
}

void World::playSound(int id, bool loop) const {
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->playSound(static_cast<unsigned>(id), loop);
}

// ---- picture choice

void World::initRadomPicId() {
    m_picSets.clear();
    // Draws until five different numbers from 1 to 10 are held; a duplicate is dropped and drawn
    // again, which must end because ten are on offer.
    while (m_picSets.size() < 5) {
        const int k = static_cast<int>(lrand48() % 10) + 1;
        if (std::find(m_picSets.begin(), m_picSets.end(), k) == m_picSets.end()) m_picSets.push_back(k);
    }
}

// Picks a picture from one of the level's five sets, or from the treasures in a treasure level.
// The cell plays no part in the choice, and without a catalogue the result is null.
PicInfo* World::getRandomPicInfo(int) {
    PicInfoManager* catalogue = PicInfoManager::getSingletonPtr();
    if (!catalogue) return nullptr;
    if (m_levelType == 1) return catalogue->getRandomTresure();
    const long r = lrand48() % (MAX_WORLD_IMAGE_SIZE + 3);
    // Draws 0 to 3 all lead to slot 0, so the first set comes up four times as often as each other
    // one. The highest slot is MAX_WORLD_IMAGE_SIZE - 1, so that constant must not exceed the five
    // entries of m_picSets.
    const int slot = r >= 3 ? static_cast<int>(r - 3) : 0;
    return catalogue->getRandomPicFromId(m_picSets[slot] + 1);
}

// ---- filling the grid

void World::randomPlaceAll() {
    _clearObjs();
    m_cells.assign(static_cast<size_t>(std::max(0, m_cols * m_rows)), nullptr);
    // Placed first, while the grid is still empty, because it picks its anchor on bounds alone.
    placeAdsObject();
    const int cells = static_cast<int>(m_cells.size());
    // A cell whose drawn picture found no room gets a new draw in the next pass. After three
    // passes a cell can still be empty, so other code must accept null cells.
    for (int pass = 0; pass < 3; ++pass) {
        for (int cell = 0; cell < cells; ++cell) {
            if (m_cells[cell]) continue;
            PicInfo* p = getRandomPicInfo(cell);
            if (!p) continue;
            // Starts at a random size and shrinks to the picture's smallest, trying both
            // orientations at each size: a box 3 wide and 2 high that does not fit is tried 2 wide
            // and 3 high before the size drops. A square box has no second orientation.
            for (int s = randomRange(p->minSize, p->maxSize); s >= p->minSize; --s) {
                int w = 0, h = 0;
                p->getWidthHeightFromMaxSize(w, h, s);
                if (tryPutBox(cell, w, h, p)) break;
                if (w != h && tryPutBox(cell, h, w, p)) break;
            }
        }
    }
}

void World::placeAdsObject() {
    if (!ShouldShowAdsObj || m_levelType != 0 || m_player->m_curStage > 5) return;
    const int sheet = m_player->m_curWorld < 1 ? 1 : pictureSheetOfBackground(m_player->m_curWorld);
    if (!ShouldShowAdsObjWhenDiff && sheet != 1) return;
    PicInfoManager* catalogue = PicInfoManager::getSingletonPtr();
    PicInfo* p = catalogue ? catalogue->getAdsPic(0) : nullptr;
    if (!p) return;

    // The box size for a drawn size s; the smallest one decides where the picture can go.
    auto boxFor = [&](int s, int& w, int& h) {
        // Sheets other than 1 draw the picture two sizes smaller, but never below 1: sizes 1 to 3
        // become 1, 4 becomes 2 and 5 becomes 3.
        const int used = sheet == 1 ? s : (s <= 2 ? 1 : s - 2);
        p->getWidthHeightFromMaxSize(w, h, used);
    };
    int colLo = 0, colHi = m_cols;
    // Keeps the picture near the left end in stage 1: with 28 columns the anchor lies in columns 0
    // to 4, as the upper limit is included.
    if (m_player->m_curStage == 1) colHi = m_cols / 7;
    // Comes after the stage rule and overrides it, so on another sheet the anchor lies in the
    // right half even in stage 1.
    if (sheet != 1) colLo = m_cols / 2, colHi = m_cols;
    int minW = 0, minH = 0;
    boxFor(p->minSize, minW, minH);
    // Only anchors where the smallest box fits (the grid is still empty): drawing among all
    // columns and rows would never end when the box fits nowhere.
    std::vector<int> anchors;
    for (int row = 0; row + minH <= m_rows; ++row)
        for (int col = colLo; col <= colHi && col + minW <= m_cols; ++col) anchors.push_back(row * m_cols + col);
    if (anchors.empty()) return;
    const int cell = anchors[randomRange(0, static_cast<int>(anchors.size()) - 1)];
    // A larger box may run over the edge at this anchor, so the size falls until one fits; the
    // smallest does, by the choice of anchors. m_adsPic is set only once the object is placed.
    for (int s = randomRange(p->minSize, p->maxSize); s >= p->minSize; --s) {
        int w = 0, h = 0;
        boxFor(s, w, h);
        if (tryPutBox(cell, w, h, p)) {
            m_adsPic = p;
            return;
        }
    }
}

bool World::_boxIsFree(int cell, int w, int h) const {
    if (cell < 0 || w < 1 || h < 1 || m_cols <= 0) return false;
    const int col = cell % m_cols, row = cell / m_cols;
    // The column test keeps a box from running on into the next row: with 10 columns, cell 8 is
    // column 8, and a width of 3 would end at 11. The row test also turns down cells past the end
    // of the grid.
    if (col + w > m_cols || row + h > m_rows) return false;
    for (int r = row; r < row + h; ++r)
        for (int c = col; c < col + w; ++c)
            if (m_cells[r * m_cols + c]) return false;
    return true;
}

bool World::tryPutBox(int cell, int w, int h, PicInfo* pic) {
    // Checked before the first random draw, so a refused box leaves the random sequence of a
    // seeded run untouched.
    if (!pic || !_boxIsFree(cell, w, h)) return false;
    const int col = cell % m_cols, row = cell / m_cols;
    // The middle of the box, moved by up to 5% of a cell either way: column 4, width 3 and cells
    // of 20 give 110, plus or minus 1.
    const float x = (col + w / 2.0f) * m_cellSize + uniform(-0.05f, 0.05f) * m_cellSize;
    const float y = (row + h / 2.0f) * m_cellSize + uniform(-0.05f, 0.05f) * m_cellSize;
    // Scales the object to between 0.95 and 1.05 of its box, so neighbours can overlap slightly.
    const float f = 0.95f + uniform(0.0f, 1.0f) * 0.0999999642f;
    const bool halfTurn = !pic->noUpsideDown && lrand48() % 100 < 10;
    float angle;
    bool quarter = false;
    if (w == h) {
        angle = uniform(-45.0f, 45.0f);
    } else {
        // The picture needs a quarter turn when its long side does not run along the long side of
        // the box. Oblong boxes then tilt by at most 15 degrees, square ones by up to 45.
        quarter = w > h ? !pic->isWidthLarge() : pic->isWidthLarge();
        angle = uniform(-15.0f, 15.0f);
    }
    // A quarter-turned picture ends near 90 or 270 degrees with even chances, and the halfTurn
    // drawn above is not used for it.
    if (quarter) {
        angle += 90;
        if (lrand48() % 100 >= 50) angle += 180;
    } else if (halfTurn) {
        angle += 180;
    }
    const bool mirror = !pic->noMirror && lrand48() % 100 < 30;
    PicObject* obj = new PicObject(this, pic, Vector2(x, y), Vector2(w * f * m_cellSize, h * f * m_cellSize), angle,
                                   mirror);
    _insertObj(obj, cell, w, h);
    return true;
}

bool World::putBox(int cell, int w, int h, Vector2 const& centre, Vector2 const& size, float angle, bool mirror,
                   int picIndex) {
    // Restores recorded values without any random draw; an unknown picture or an occupied box
    // places nothing.
    PicInfoManager* catalogue = PicInfoManager::getSingletonPtr();
    PicInfo* pic = catalogue ? catalogue->getPicInfo(picIndex) : nullptr;
    if (!pic || !_boxIsFree(cell, w, h)) return false;
    PicObject* obj = new PicObject(this, pic, centre, size, angle, mirror);
    _insertObj(obj, cell, w, h);
    return true;
}

// The caller must have found the box free, since the cells are overwritten without a check. The
// serial is set before the object enters m_objs, which sorts by it.
void World::_insertObj(PicObject* obj, int cell, int w, int h) {
    obj->m_cell = cell;
    obj->m_boxW = w;
    obj->m_boxH = h;
    obj->m_serial = m_nextSerial++;
    const int col = cell % m_cols, row = cell / m_cols;
    for (int r = row; r < row + h; ++r)
        for (int c = col; c < col + w; ++c) m_cells[r * m_cols + c] = obj;
    m_objs.insert(obj);
    for (std::string const& tag : obj->m_info->tags) ++m_tagCounts[tag];
}

void World::_onObjLeaving(PicObject* obj) {
    for (std::string const& tag : obj->m_info->tags) {
        auto it = m_tagCounts.find(tag);
        // A tag is erased when its count reaches zero, so the map lists only tags that objects in
        // play still carry.
        if (it != m_tagCounts.end() && --it->second <= 0) m_tagCounts.erase(it);
    }
}

// ---- removing and refilling

void World::removeObj(PicObject* obj) {
    if (!obj || !m_objs.count(obj)) return;
    if (m_hintTarget == obj->m_serial) _removeHint();
    // An object already leaving had its tags taken off when its effect began; counting it again
    // here would make them too low.
    if (!obj->isLeaving()) _onObjLeaving(obj);
    // Must come before the delete, because the set reads the object's serial to find it.
    m_objs.erase(obj);
    for (PicObject*& c : m_cells)
        if (c == obj) c = nullptr;
    if (m_touchedObj == obj) m_touchedObj = nullptr;

    if (m_tearingDown) {
        delete obj;
        return;
    }
    // Copied out now because the object is deleted before its box is refilled.
    const int cell = obj->m_cell, w = obj->m_boxW, h = obj->m_boxH;
    PicInfo const* removed = obj->m_info;
    PicInfoManager* catalogue = PicInfoManager::getSingletonPtr();
    // Asks for a picture for the same box size, passing the removed one so that it can be left
    // out. In a treasure level the box stays empty.
    PicInfo* q = catalogue ? catalogue->getPicInfoByWH(w, h, removed) : nullptr;
    delete obj;
    // No replacement for this box size leaves it empty.
    if (m_levelType != 1 && q && q != removed) tryPutBox(cell, w, h, q);

    // Only a level still being played advances (a find that fades out after the loss must
    // not turn it into a win).
    if (m_mode == LEVEL_PLAY || m_mode == LEVEL_PRE_LOSE) _advanceObjectives();
    // After the find's removal and the advance: the snapshot holds neither the find nor its
    // finished objectives twice.
    if (m_snapshotDue) {
        m_snapshotDue = false;
        saveSnapshot();
    }
}

void World::_clearObjs() {
    _removeHint();
    m_touchedObj = nullptr;
    // The objects are moved to a local set first, so m_objs is already empty while their
    // destructors run.
    PicObjectSet objs;
    objs.swap(m_objs);
    for (PicObject* obj : objs) delete obj;
    std::fill(m_cells.begin(), m_cells.end(), nullptr);
    m_tagCounts.clear();
    m_adsPic = nullptr;
}

// ---- picking and locking

PicObject* World::_getObjFromPos(Vector2 const& point) const {
    // The set runs in order of creation, so where objects overlap the oldest one under the point
    // is picked. The result is null when there is none.
    for (PicObject* obj : m_objs)
        if (obj->m_entity->isPosIn(point)) return obj;
    return nullptr;
}

void World::lockPicObj(PicObject* obj) { m_lockedObjs.insert(obj); }
void World::unlockPicObj(PicObject* obj) { m_lockedObjs.erase(obj); }
bool World::_isObjLocked(PicObject const* obj) const {
    // The set's key is a pointer to non-const, so the lookup needs the cast; the object itself is
    // not changed.
    return m_lockedObjs.count(const_cast<PicObject*>(obj)) > 0;
}

// ---- ripple and shakes

void World::touchShakeEffect(Vector2 const& point) {
    // The strength rises from 0 at the touch to 10 at half a cell, then falls to 0 at a quarter of
    // worldSize.x. With cells of 40 and a width of 480, a = 20 and b = 120: distances 10 and 70
    // both give 5.
    const float a = m_cellSize / 2;
    const float b = worldSize.x / 4;
    for (PicObject* obj : m_objs) {
        const Vector2 d = obj->getCenter() - point;
        const float dist = std::sqrt(d.x * d.x + d.y * d.y);
        float t = 0;
        if (dist <= a)
            t = 10 * dist / a;
        else if (dist <= b)
            t = 10 * (b - dist) / (b - a);
        // An object centred exactly on the touch has no direction to be pushed in, and the test on
        // dist also prevents a division by zero.
        if (t > 0 && dist > 0) obj->setShake(d * (1.0f / dist), t, dist / 100);
    }
}

void World::shakeAllObjsOnMove() {
    for (PicObject* obj : m_objs) {
        // Objects already shaking keep their movement, so a ripple from a touch is not replaced.
        if (obj->m_shaking) continue;
        const float angle = uniform(0.0f, 2.0f * 3.14159265f);
        const float strength = uniform(8.0f, 10.0f);
        obj->setShake(Vector2(std::cos(angle), std::sin(angle)), strength, 0);
    }
}

void World::updateShakes(float dt) {
    for (PicObject* obj : m_objs) obj->updateShake(dt);
}

void World::addTouchEffect(Vector2 const& point) {
    EffectManager* effects = EffectManager::getSingletonPtr();
    // Only one touch effect runs at a time, but the ripple below starts for each call, even for a
    // point outside the height range.
    if (effects && point.y > 0 && point.y < worldSize.y && !effects->hasEffect("TouchEffect"))
        effects->addEffect(new TouchEffect(point, m_scene));
    touchShakeEffect(point);
}

void World::setDark(bool dark) {
    if (m_darkFrame) m_darkFrame->setVisible(dark);
}

float World::clampCameraX(float x) const {
    // The lower bound is applied last, so a field narrower than the screen gives 0. A field of 960
    // on a screen of 480 allows 0 to 480.
    return std::max(0.0f, std::min(x, m_worldWidth - m_screenWidth));
}

}  // namespace Zem
