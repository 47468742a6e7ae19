// World: writing and restoring the snapshot of a single-player level.
#include <cstdio>

#include "engine/Entity.h"
#include "engine/services/Platform.h"
#include "engine/services/SaveFile.h"
#include "game/data/PicInfo.h"
#include "game/player/PlayerRecord.h"
#include "game/world/PicObject.h"
#include "game/world/World.h"
#include "game/world/WorldSnapshot.h"

namespace Zem {

// A null name means this level type keeps no snapshot: saveSnapshot then returns at once and
// loadSnapshot starts a fresh level. Type 3 has its own file, while the remaining types share
// "curlv", so a file found there may belong to another type; the level type in the trailer tells
// them apart.
const char* World::snapshotFileName(int levelType) {
    if (levelType == 4 || levelType == 5 || levelType == 6) return nullptr;
    return levelType == 3 ? "edlv" : "curlv";
}

// Describes the running level for two uses: saveSnapshot stores the result as the trailer, and
// loadSnapshot passes it to the decoder as the values a stored trailer must match.
// finishedObjectives is not set here because it is progress, not identity; saveSnapshot adds it
// afterwards.
SnapshotTrailer World::_snapshotLevel() const {
    SnapshotTrailer t;
    t.levelType = m_levelType;
    // An endless run belongs to no story stage.
    t.world = m_levelType == 3 ? 0 : m_player->m_curWorld;
    t.stage = m_levelType == 3 ? 0 : m_player->m_curStage;
    t.cols = m_cols;
    t.rows = m_rows;
    PicInfoManager* catalogue = PicInfoManager::getSingletonPtr();
    // Without a catalogue the size is 0, and the decoder then refuses any stored object, since no
    // picture index is below 0.
    t.catalogueSize = catalogue ? static_cast<int>(catalogue->allPics.size()) : 0;
    return t;
}

// Copies the level into a Snapshot, encodes it and replaces the file. Nothing is written for a
// level type without a file, for an endless run outside LEVEL_PLAY, or for another level still in
// LEVEL_BEGIN.
void World::saveSnapshot() {
    const char* file = snapshotFileName(m_levelType);
    if (!file) return;
    if (m_levelType == 3) {
        if (m_mode != LEVEL_PLAY) return;
        // The best endless score is raised here, before any file work, so it holds even if the
        // write fails.
        if (m_foundNum > m_player->m_endlessMaxScore) m_player->m_endlessMaxScore = m_foundNum;
    } else if (m_mode == LEVEL_BEGIN) {
        return;
    }
    Snapshot s;
    for (PicObject const* obj : m_objs) {
        // A find fading out (or anything an effect is taking away) is no longer in the field.
        if (obj->isLeaving()) continue;
        Entity const* e = obj->m_entity;
        SnapshotObject o;
        o.cell = obj->m_cell;
        o.boxW = obj->m_boxW;
        o.boxH = obj->m_boxH;
        // The centre is stored rather than the corner, matching what putBox takes on loading: a
        // position of 100 with a width of 40 gives 120.
        o.centerX = e->getPosition().x + e->getSize().x / 2;
        o.centerY = e->getPosition().y + e->getSize().y / 2;
        o.width = e->getSize().x;
        o.height = e->getSize().y;
        o.rotation = e->getRotation();
        o.mirror = e->isMirror();
        o.picIndex = obj->m_info->index;
        s.objects.push_back(o);
    }
    s.timeLeft = m_timeLeft;
    s.stage = m_stage;
    s.maxStage = m_maxStage;
    s.coinsGot = m_coinsGot;
    s.foundNum = m_foundNum;
    s.playTime = m_playTime;
    s.wrongTaps = m_wrongTaps;
    for (int i = 0; i < OBJECTIVE_SLOTS; ++i) {
        // A slot without an open objective is stored with an empty tag, so a leftover tag never
        // reaches the file.
        s.objectives[i].tag = m_objectives[i].count > 0 ? m_objectives[i].tag : std::string();
        s.objectives[i].count = m_objectives[i].count;
    }
    s.mode = m_mode;
    s.hasTrailer = true;
    s.trailer = _snapshotLevel();
    s.trailer.finishedObjectives = m_finishedObjectives;
    std::vector<unsigned char> bytes = encodeSnapshotFile(s);
    if (!SaveFile::writeReplacing(getUserDocFileName(file), bytes.data(), bytes.size())) {
        // An older snapshot left in place would resume (and reward) a run that went on.
        deleteUserDocFile(file);
        logString(createStringFromFormat("snapshot %s not written; the old one is deleted", file).c_str());
    }
}

// Shared by both failure paths of loadSnapshot, which has emptied m_cells by then.
void World::_startFresh() {
    randomPlaceAll();
    setMode(LEVEL_BEGIN);
}

// Returns true only when a stored level was restored. False still leaves a playable level, freshly
// placed by _startFresh. World's progress fields are assigned only after the whole file has been
// decoded, so a refused snapshot cannot leave half its values behind.
bool World::loadSnapshot() {
    m_cells.assign(static_cast<size_t>(std::max(0, m_cols * m_rows)), nullptr);
    const char* file = snapshotFileName(m_levelType);
    std::vector<unsigned char> bytes;
    if (!file || !SaveFile::readAll(getUserDocFileName(file), bytes) || bytes.empty()) {
        _startFresh();
        return false;
    }
    // Deleted before decoding, so a snapshot is resumed at most once and a refused one is not
    // tried again at the next start.
    deleteUserDocFile(file);
    Snapshot s;
    SnapshotContext ctx;
    ctx.level = _snapshotLevel();
    ctx.cellSize = m_cellSize;
    ctx.validTag = [](std::string const& tag) { return World::isValidObj(tag); };
    std::string why;
    if (!decodeSnapshotFile(bytes.data(), bytes.size(), ctx, s, why)) {
        logString(createStringFromFormat("snapshot %s refused (%s): a fresh level", file, why.c_str()).c_str());
        _startFresh();
        return false;
    }

    _clearObjs();
    for (SnapshotObject const& o : s.objects)
        putBox(o.cell, o.boxW, o.boxH, Vector2(o.centerX, o.centerY), Vector2(o.width, o.height), o.rotation, o.mirror,
               o.picIndex);
    m_timeLeft = s.timeLeft;
    m_stage = s.stage;
    m_maxStage = s.maxStage;
    m_coinsGot = s.coinsGot;
    m_foundNum = s.foundNum;
    m_playTime = s.playTime;
    m_wrongTaps = s.wrongTaps;
    // A snapshot without a trailer carries no count of finished objectives, so it counts as none.
    m_finishedObjectives = s.hasTrailer ? s.trailer.finishedObjectives : 0;
    bool anyOpen = false;
    for (int i = 0; i < OBJECTIVE_SLOTS; ++i) {
        setObjective(i, s.objectives[i].tag, s.objectives[i].count);
        anyOpen = anyOpen || s.objectives[i].count > 0;
    }
    m_restored = true;
    // The cap applies before _changeTime, so the clock is given the limited value.
    if (m_levelType == 3 && m_timeLeft > m_player->m_endlessTimeCap) m_timeLeft = m_player->m_endlessTimeCap;
    _changeTime(static_cast<int>(m_timeLeft));
    _changeCoin();
    // The stage numbers outrank the stored mode: stage 2 of 3 resumes in that mode, while 3 of 3
    // goes straight to LEVEL_WIN.
    if (m_stage < m_maxStage) {
        const LevelMode mode = static_cast<LevelMode>(s.mode);
        setMode(mode);
        if (mode == LEVEL_PLAY) {
            // m_restored is still true while setMode runs and is dropped only afterwards, so keep
            // this order. A level resumed in another mode keeps the flag.
            m_restored = false;
            _changeStage(m_stage, m_maxStage);
            // Objectives finished before the snapshot advance now, as the find's removal would have.
            if (m_finishedObjectives > 0)
                _advanceObjectives();
            else if (!anyOpen)
                getRandomObjective(false, 1);
            _checkObjectiveBoardStates();
        }
    } else {
        setMode(LEVEL_WIN);
    }
    return true;
}

bool World::initWithSave() {
    _createUIs();
    _createSounds();
    return loadSnapshot();
}

}  // namespace Zem
