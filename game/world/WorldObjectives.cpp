// World: the stage tables, objectives, judging a tap and advancing the stage.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/services/Platform.h"
#include "engine/Entity.h"
#include "engine/LocaleManager.h"
#include "engine/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/ui/UILabel.h"
#include "game/data/PicInfo.h"
#include "game/effects/EffectManager.h"
#include "game/effects/FeedbackEffects.h"
#include "game/effects/ShowObjectiveEffect.h"
#include "game/ui/TextFit.h"
#include "game/player/PlayerRecord.h"
#include "game/world/PicObject.h"
#include "game/world/World.h"

namespace Zem {

namespace {

// Rows are worlds 1 ... 14, columns min(stage / 3, 9).
const int kStages[14][10] = {
    {2, 2, 3, 3, 3, 4, 4, 4, 5, 5},           {2, 3, 4, 4, 4, 5, 5, 5, 6, 6},
    {3, 4, 5, 5, 5, 6, 6, 6, 7, 7},           {4, 5, 6, 6, 7, 7, 8, 8, 9, 9},
    {5, 6, 7, 7, 8, 8, 9, 10, 10, 11},        {7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
    {8, 9, 10, 11, 12, 13, 14, 15, 16, 18},   {8, 10, 10, 12, 13, 14, 15, 16, 17, 19},
    {8, 10, 11, 12, 13, 15, 16, 17, 18, 19},  {8, 10, 11, 12, 13, 15, 16, 17, 18, 19},
    {9, 10, 11, 12, 14, 15, 16, 18, 19, 19},  {10, 11, 12, 13, 15, 16, 17, 19, 20, 20},
    {10, 11, 12, 13, 15, 16, 17, 19, 20, 20}, {10, 11, 12, 13, 15, 16, 17, 19, 20, 20},
};
// The entries at one row and column of kFewest and kMost bound the random count of a new
// objective, so a kFewest entry must stay at or below its twin in kMost. World 1 at stage 0 draws
// from 1 to 2, and world 14 from stage 27 on draws from 8 to 9.
const int kFewest[14][10] = {
    {1, 1, 1, 2, 1, 2, 3, 2, 2, 3}, {2, 2, 2, 2, 2, 2, 2, 3, 2, 2}, {3, 2, 3, 2, 3, 3, 2, 3, 3, 2},
    {3, 2, 2, 2, 3, 2, 3, 3, 2, 3}, {3, 3, 2, 3, 3, 3, 3, 2, 3, 3}, {3, 4, 3, 4, 4, 4, 4, 3, 4, 4},
    {4, 5, 4, 5, 5, 5, 5, 4, 5, 6}, {4, 5, 4, 5, 5, 5, 5, 4, 5, 6}, {4, 5, 4, 5, 5, 5, 5, 4, 5, 6},
    {4, 5, 5, 5, 5, 5, 5, 5, 6, 7}, {5, 5, 5, 6, 6, 6, 6, 7, 7, 8}, {5, 5, 5, 6, 6, 6, 6, 7, 7, 8},
    {5, 5, 5, 6, 6, 6, 6, 7, 7, 8}, {5, 5, 5, 6, 6, 6, 6, 7, 7, 8},
};
const int kMost[14][10] = {
    {2, 3, 3, 3, 4, 4, 4, 3, 4, 5}, {3, 3, 4, 5, 3, 4, 5, 5, 4, 5}, {5, 5, 5, 5, 4, 5, 4, 5, 5, 5},
    {5, 4, 4, 5, 5, 5, 5, 6, 6, 6}, {5, 5, 6, 5, 5, 6, 5, 6, 7, 7}, {6, 6, 7, 6, 6, 7, 6, 7, 8, 8},
    {7, 7, 8, 7, 8, 7, 7, 8, 9, 9}, {7, 7, 8, 7, 8, 7, 7, 8, 9, 9}, {7, 7, 8, 7, 8, 7, 7, 8, 9, 9},
    {7, 7, 8, 7, 8, 7, 7, 8, 9, 9}, {7, 7, 8, 8, 8, 8, 8, 9, 9, 9}, {7, 7, 8, 8, 8, 8, 8, 9, 9, 9},
    {7, 7, 8, 8, 8, 8, 8, 9, 9, 9}, {7, 7, 8, 8, 8, 8, 8, 9, 9, 9},
};

// A negative world reads world 7's row; world 0 and worlds past 14 (a damaged save) are
// held to the table, as is a negative stage.
int tableRow(int world) {
    if (world < 0) return 6;
    // The clamp comes before the subtraction: world 0 becomes 1 and gives row 0, and world 20
    // becomes 14 and gives row 13.
    return std::min(std::max(world, 1), 14) - 1;
}
// Three stages share a column and the last column takes the rest: stage 7 gives 7 / 3 = 2, while
// stage 40 gives 13, which is cut to 9.
int tableColumn(int stage) { return std::min(std::max(stage, 0) / 3, 9); }

}  // namespace

// Both indices are clamped by the helpers, so no pair of numbers reads outside the table. World 6
// at stage 10 reads row 5, column 3, which is 10.
int World::computeLevelStage(int world, int stage) { return kStages[tableRow(world)][tableColumn(stage)]; }

int World::computeMaxStage() const {
    if (m_levelType == 1) return 1;
    if (m_levelType == 5 || m_levelType == 6) return 9;
    // Large enough that the clock, not the stage count, is the usual end: updatePlay turns a
    // run-out clock into a win for this type.
    if (m_levelType == 3) return 65535;
    return computeLevelStage(m_player->m_curWorld, m_player->m_curStage);
}

// The range depends on the level type, and the drawn number is then cut to what is available, so
// an objective never asks for more pictures than the caller counted.
int World::getStageObjNum(int available) {
    int n;
    if (m_levelType == 5 || m_levelType == 6) {
        n = 1;
    } else if (m_levelType == 3) {
        // The range climbs with the pictures found so far. With f = 0, a is 1 and b is 2; with f =
        // 20, a is 5 and b is 7. Above 36 the lower end is held at 9, so f = 40 gives b = 12 and a
        // draw from 9 to 12. Above 48 the range stays at 9 to 15.
        const int f = m_foundNum;
        if (f > 48) {
            n = randomRange(9, 15);
        } else {
            const int a = (f + 3) / 5 + 1, b = (f + 3) / 4 + 2;
            n = f > 36 ? randomRange(std::min(b, 9), std::max(b, 9)) : randomRange(std::min(a, b), std::max(a, b));
        }
    } else {
        const int row = tableRow(m_player->m_curWorld), col = tableColumn(m_player->m_curStage);
        n = randomRange(kFewest[row][col], kMost[row][col]);
    }
    return std::min(n, available);
}

// ---- slots

int World::_getEmptyObjectiveId() const {
    // A slot counts as empty at zero and also at -1, the mark _cmpObjWithGoal leaves on a finished
    // objective, so finished slots are reused without being cleared.
    for (int i = 0; i < OBJECTIVE_SLOTS; ++i)
        if (m_objectives[i].count <= 0) return i;
    return -1;
}

int World::_getObjectiveId(std::string const& tag) const {
    // The count is tested along with the tag because a finished slot keeps its old tag, which must
    // not pass for an open objective.
    for (int i = 0; i < OBJECTIVE_SLOTS; ++i)
        if (m_objectives[i].count > 0 && m_objectives[i].tag == tag) return i;
    return -1;
}

int World::_getObjectiveCount() const {
    int n = 0;
    for (auto const& o : m_objectives)
        if (o.count >= 1) ++n;
    return n;
}

// A tag needs all three words to be eligible, since objectiveName may later return either the
// singular or the plural and an empty one would leave a blank board.
bool World::isValidObj(std::string const& tag) {
    PicInfoManager* catalogue = PicInfoManager::getSingletonPtr();
    if (!catalogue) return false;
    LocaleInfo const& info = catalogue->getLocaleInfo(tag);
    return !info.measureWord.empty() && !info.singularName.empty() && !info.pluralName.empty();
}

// Language 1 shows the tag itself and language 2 its translation, both regardless of count. Any
// other language takes the singular for a count of 1 and the plural otherwise.
std::string World::objectiveName(std::string const& tag, int count) const {
    if (m_player->m_language == 1) return tag;
    if (m_player->m_language == 2) return getLocaleString(tag);
    LocaleInfo const& info = PicInfoManager::getSingleton().getLocaleInfo(tag);
    return count == 1 ? info.singularName : info.pluralName;
}

void World::_setObjectiveName(int slot, std::string const& name) {
    // One line on the bar: a long name shrinks rather than wrapping over the boards.
    if (m_objNameLabels[slot]) setTextOnOneLine(m_objNameLabels[slot], name, 22);
}

void World::setObjective(int slot, std::string const& tag, int count) {
    if (slot < 0 || slot >= OBJECTIVE_SLOTS) return;
    m_objectives[slot].tag = tag;
    m_objectives[slot].count = count;
    // A count of zero or less closes the slot but leaves its labels as they were;
    // _checkObjectiveBoardStates is what hides them.
    if (count > 0) {
        _setObjectiveName(slot, objectiveName(tag, count));
        if (m_objCountLabels[slot]) {
            m_objCountLabels[slot]->setText(createStringFromFormat("%d", count));
            m_objCountLabels[slot]->setVisible(true);
        }
    }
}

// Opens up to k objectives in empty slots and announces them on one banner, a line for each. It
// stops early when slots or usable tags run out. With k = 0 it opens nothing and shows the coins
// and bombs text instead.
void World::getRandomObjective(bool first, int k) {
    std::string banner;
    for (int opened = 0; opened < k; ++opened) {
        if (m_tagCounts.empty()) {
            platformPrint("Empty tags!\n");
            break;
        }
        const int slot = _getEmptyObjectiveId();
        if (slot < 0) break;
        auto picked = std::next(m_tagCounts.begin(), randomRange(0, static_cast<int>(m_tagCounts.size()) - 1));
        // In 10 draws out of 100 the search starts at a tag of m_adsPic, provided that tag is on
        // the board. It is still only a starting point: the checks below may move on to another
        // tag.
        if (m_adsPic && lrand48() % 100 < 10) {
            auto ads = m_tagCounts.find(m_adsPic->getRandomTag());
            if (ads != m_tagCounts.end()) picked = ads;
        }
        auto it = picked;
        bool found = false;
        // Walks the tags from the random start, wrapping at the end, and takes the first that is
        // valid and not already an objective. The bound of one full round keeps the loop finite
        // when no tag qualifies.
        for (size_t n = 0; n < m_tagCounts.size(); ++n) {
            if (!_hasObjective(it->first) && isValidObj(it->first)) {
                found = true;
                break;
            }
            if (++it == m_tagCounts.end()) it = m_tagCounts.begin();
        }
        if (!found) break;
        const std::string tag = it->first;
        const int count = m_levelType == 5 ? 1 : getStageObjNum(it->second);
        // The slot is filled inside the loop so that the next round's search for an empty slot
        // passes over it.
        m_objectives[slot].tag = tag;
        m_objectives[slot].count = count;
        const std::string name = objectiveName(tag, count);
        _setObjectiveName(slot, name);
        if (m_objCountLabels[slot]) {
            m_objCountLabels[slot]->setText(createStringFromFormat("%d", count));
            m_objCountLabels[slot]->setVisible(true);
        }
        // Language 0 puts the number first, as in "3 apples"; the others put it last, as in "apple
        // x 3".
        const std::string line = m_player->m_language == 0 ? createStringFromFormat("%d %s", count, name.c_str())
                                                           : createStringFromFormat("%s x %d", name.c_str(), count);
        platformPrint("Objective: Find %s\n", line.c_str());
        if (!banner.empty()) banner += "\n";
        banner += line;
    }
    _checkObjectiveBoardStates();
    if (k <= 0) banner = getLocaleString("GET Coins,NOT Bombs!");
    m_lastBanner = banner;
    // With k objectives asked for but none opened there is no banner.
    if (k > 0 && banner.empty()) return;
    auto* card = new ShowObjectiveEffect(this, banner, first ? -1.0f : 3.0f, first);
    EffectManager* effects = EffectManager::getSingletonPtr();
    // The new card has one of three fates: the effect manager takes it when no banner is showing,
    // the showing banner takes it into its chain, or it is deleted here because nobody took it.
    if (!m_showObjEffect && effects && effects->addEffect(card)) {
        m_showObjEffect = card;
    } else if (m_showObjEffect) {
        m_showObjEffect->append(card);
    } else {
        delete card;
    }
}

void World::_checkObjectiveBoardStates() {
    for (int i = 0; i < OBJECTIVE_SLOTS; ++i) {
        // The board picture shows the slot's state even while the HUD is hidden, but the labels
        // also need m_hudShown, so an objective change during a pause cannot bring them back.
        const bool open = m_objectives[i].count >= 1;
        if (m_blocks[i]) m_blocks[i]->setImage("Static", open ? 0 : 1);
        if (m_objNameLabels[i]) m_objNameLabels[i]->setVisible(open && m_hudShown);
        if (m_objCountLabels[i]) m_objCountLabels[i]->setVisible(open && m_hudShown);
    }
}

// ---- judging

bool World::_isRightObject(PicObject const* obj) const {
    // Looks at the main tags alone, unlike _isPicObjInGoal, which also accepts altTags. Hints use
    // this stricter test, while a tap is judged by the wider one.
    for (auto const& o : m_objectives)
        if (o.count >= 1 && obj->m_info->tags.count(o.tag)) return true;
    return false;
}

bool World::_isPicObjInGoal(PicObject const* obj) const {
    for (auto const& o : m_objectives)
        if (o.count >= 1 && (obj->m_info->tags.count(o.tag) || obj->m_info->altTags.count(o.tag))) return true;
    return false;
}

// One picture counts toward every open objective it matches. If two slots stand at 2 and 1 and the
// picture carries both tags, the first drops to 1 and the second is finished by the same tap.
bool World::_cmpObjWithGoal(PicObject* obj) {
    bool matched = false;
    bool finished[OBJECTIVE_SLOTS] = {};
    for (int i = 0; i < OBJECTIVE_SLOTS; ++i) {
        Objective& o = m_objectives[i];
        if (o.count < 0 || o.tag.empty()) continue;
        if (!obj->m_info->tags.count(o.tag) && !obj->m_info->altTags.count(o.tag)) continue;
        --o.count;
        matched = true;
        if (o.count > 0) {
            platformPrint("Find %d %s\n", o.count, o.tag.c_str());
            if (m_objCountLabels[i]) m_objCountLabels[i]->setText(createStringFromFormat("%d", o.count));
            // The name was set in the plural when the objective opened, so it has to change once a
            // single picture is left.
            if (o.count == 1 && m_player->m_language == 0)
                _setObjectiveName(i, PicInfoManager::getSingleton().getLocaleInfo(o.tag).singularName);
            EffectManager* effects = EffectManager::getSingletonPtr();
            // While one board is still pulsing no second pulse is started, whichever slot the next
            // find belongs to.
            if (effects && m_blocks[i] && !effects->hasEffect("ObjBoardEffect"))
                effects->addEffect(new EatTimeCoinEffect("ObjBoardEffect", m_blocks[i], 0.1f, 1));
        } else {
            finished[i] = true;
        }
    }
    for (int i = 0; i < OBJECTIVE_SLOTS; ++i) {
        if (!finished[i]) continue;
        platformPrint("Objective is finished:%s\n", m_objectives[i].tag.c_str());
        // The slot is marked as empty here, but the stage does not move yet: the finished
        // objectives are only counted, and _advanceObjectives collects them.
        m_objectives[i].count = -1;
        ++m_finishedObjectives;
    }
    return matched;
}

// Prefers a matching picture the camera already shows. Failing that it returns the last match met
// in the walk, and null when nothing matches, which callers must handle.
PicObject* World::_getRightPicObject() const {
    PicObject* last = nullptr;
    for (PicObject* obj : m_objs) {
        // A picture already found (fading) or held by an effect is no hint.
        if (obj->isLeaving() || _isObjLocked(obj) || !_isRightObject(obj)) continue;
        if (m_scene->getCamera().isPosIn(obj->getCenter())) return obj;
        last = obj;
    }
    return last;
}

void World::_advanceObjectives() {
    if (m_finishedObjectives <= 0) return;
    m_stage += m_finishedObjectives;
    // Reset at once so that the same finds are not added to the stage again on the next call.
    m_finishedObjectives = 0;
    m_expReward = 20;
    _changeStage(m_stage, m_maxStage);
    if (m_stage >= m_maxStage) {
        _checkObjectiveBoardStates();
        onSucess();
        setMode(LEVEL_WIN);
        return;
    }
    const int open = _getObjectiveCount();
    // Open objectives are counted as if already done, so the level never opens more than it needs.
    // With m_maxStage = 5, m_stage = 2 and two open, 4 < 5 allows one more; with three open
    // nothing is added.
    if (open + m_stage < m_maxStage) {
        int n;
        if (m_levelType == 3 || m_levelType == 5) {
            n = 1;
        } else {
            // Limited by the objectives still needed, by 2, and by a draw that shrinks as more
            // slots are open. A result of 2 is then cut to 1 in 66 cases out of 100.
            n = std::min(std::min(m_maxStage - m_stage - open, 2), randomRange(1, 3 - open));
            if (n == 2 && lrand48() % 100 < 66) n = 1;
        }
        getRandomObjective(false, n);
    }
    _checkObjectiveBoardStates();
}

void World::onFindObj(PicObject*) {
    ++m_foundNum;
    // Finds 20, 40, 60 and so on only raise a flag here; no snapshot is written inside the tap.
    if (m_levelType == 3 && m_foundNum % 20 == 0) m_snapshotDue = true;
}

// ---- touches

bool World::onTouchDown(Vector2 const& point) {
    if (!m_active) return true;
    // Any touch on an active world drops the hint, even outside play, so this stands before the
    // mode test.
    _removeHint();
    if (m_mode != LEVEL_PLAY || m_touchedObj) return true;
    m_touchedObj = _getObjFromPos(point);
    // A locked picture is treated as if the touch had hit nothing, so the player gets the plain
    // touch effect.
    if (m_touchedObj && _isObjLocked(m_touchedObj)) m_touchedObj = nullptr;
    if (m_touchedObj)
        m_touchedObj->onTouchDown();
    else
        addTouchEffect(point);
    return false;
}

bool World::onTouchUp(Vector2 const& point, bool cancelled) {
    if (!m_active) return true;
    // Lifting the finger ends the last chance at once instead of waiting for updatePreLose to time
    // out.
    if (m_mode == LEVEL_PRE_LOSE) {
        setMode(LEVEL_LOSE);
        return true;
    }
    if (m_mode != LEVEL_PLAY) return true;
    if (cancelled) {
        if (m_touchedObj) m_touchedObj->onTouchCancel();
        m_touchedObj = nullptr;
        addTouchEffect(point);
        return true;
    }
    PicObject* obj = m_touchedObj;
    if (!obj) return false;
    // Cleared before the object is judged, because onTouchDown refuses a new touch while this is
    // set and the early returns below must not leave it behind.
    m_touchedObj = nullptr;
    // The object may have been taken by an effect between down and up.
    if (!m_objs.count(obj) || _isObjLocked(obj) || obj->isLeaving()) return true;
    if (obj->m_info->type != PIC_OBJ_NORMAL) {
        obj->onTouchUpSpecial();
    } else if (_cmpObjWithGoal(obj)) {
        // Noted before onTouchUpOK runs, so the test does not rely on the object's state after it
        // has been taken.
        const bool ads = obj->m_info == m_adsPic;
        obj->onTouchUpOK();
        if (ads) m_adsPic = nullptr;
        // For this type _changeStage ignores its arguments and shows m_foundNum, so the zeros
        // never reach the label.
        if (m_levelType == 3) _changeStage(0, 0);
        _checkObjectiveBoardStates();
    } else {
        obj->onTouchUpWrong();
        ++m_wrongTaps;
    }
    return true;
}

}  // namespace Zem
