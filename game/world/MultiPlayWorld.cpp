/*
 * Runs an online match on top of World: local events go out as protocol messages, and methods such
 * as playerFindObj(), playerFinish() and beThrowDirtsByPlayer() apply what happens to the others.
 * m_players holds the participants by id, with the local player as id 0, and each one's index
 * selects a face entity. Progress sets the running place that a face glides to, while finishing
 * sets the rank given to the result rows. With m_qq set, an opponent is entered up front as id 1
 * and progress is computed from the objects left. setMode() settles the outcome once and ignores
 * later end modes.
 */
#include "game/world/MultiPlayWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "engine/Entity.h"
#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWindow.h"
#include "game/data/MissionManager.h"
#include "game/effects/BossSkillEffect.h"
#include "game/effects/EffectManager.h"
#include "game/player/PlayerRecord.h"
#include "game/states/StateManager.h"
#include "game/ui/ModuleUI.h"
#include "game/ui/MultiPlayerEndFrame.h"
#include "game/ui/UIPauseMenu.h"
#include "game/world/UISkillButton.h"
#include "net/MultiPlayerMatchKit.h"
#include "platform/AnalyticsKit.h"
#include "platform/HostMethods.h"
#include "platform/HostPlatform.h"
#include "platform/HostScreens.h"

namespace Zem {

namespace {

bool isEnd(LevelMode m) { return m == LEVEL_WIN || m == LEVEL_LOSE; }

// Callers pass a newly allocated message and do not free it. Without a kit to hand it to, it is
// deleted here.
void send(Protocol* message) {
    if (MultiPlayerMatchKit* kit = MultiPlayerMatchKit::getSingletonPtr())
        kit->sendProtocolToAllPlayer(message);
    else
        delete message;
}

}  // namespace

MultiPlayWorld* MultiPlayWorld::s_world = nullptr;

void MultiPlayerInfo::setDyRank(int place) {
    // Only the place and the target change here. updateDynamicRank() moves the face there over the
    // following frames.
    runningPlace = place;
    faceTarget = MultiPlayWorld::getRankEntPos(place);
}

MultiPlayWorld::MultiPlayWorld(SceneManager* scene, UIWindow* ui, float worldWidth, float worldHeight,
                               float cellSize, float unused, int levelType, int bgIndex)
    : World(scene, ui, worldWidth, worldHeight, cellSize, unused, levelType, bgIndex), m_qq(HostApi::isQQ()) {
    // Holds for the life of the world; the destructor turns sleeping back on.
    setShouldSleep(false);
    m_alwaysUpdate = true;
    m_timeLeft = m_qq ? 60 : 180;
    s_world = this;
    // Registered before sendSelfInfo() below, so the world can already be found when the first
    // message goes out.
    Protocols::setOnlineWorld(this);

    // Entered first, so the local player has index 0 as well as id 0. The progress code and
    // setMode() address it by that id.
    MultiPlayerInfo self;
    self.id = 0;
    self.name = m_player->m_name;
    self.iconId = m_player->m_iconId;
    self.level = m_player->m_level;
    addPlayerInfo(self);
    if (m_qq) {
        // This path has its opponent from the start. A later addPlayerInfo() for id 1 is turned
        // away as a duplicate and does not replace these values.
        MultiPlayerInfo enemy;
        enemy.id = 1;
        enemy.name = "enemy";
        enemy.iconId = m_player->m_iconId + 1;
        enemy.level = m_player->m_level;
        addPlayerInfo(enemy);
    }
    sendSelfInfo();
}

MultiPlayWorld::~MultiPlayWorld() {
    for (Entity*& f : m_faces) {
        if (f) m_scene->removeEntity(f->getName());
        f = nullptr;
    }
    // Attacks are kept by effect name, not by pointer, so the list may still name one that has
    // already ended.
    if (EffectManager* effects = EffectManager::getSingletonPtr())
        for (const auto& attack : m_attacks) effects->removeEffect(attack.second);
    m_attacks.clear();
    m_resultFrame.reset();
    _destroyUIs();
    // This pointer and the protocols' one are cleared only while they still refer to this world,
    // so a newer world keeps its registration.
    if (s_world == this) s_world = nullptr;
    if (Protocols::onlineWorld() == this) Protocols::setOnlineWorld(nullptr);
    if (MultiPlayerMatchKit* kit = MultiPlayerMatchKit::getSingletonPtr()) kit->disconnect();
    setShouldSleep(true);
}

// ---- players

void MultiPlayWorld::addPlayerInfo(int id, std::string const& name, int iconId, int level) {
    MultiPlayerInfo info;
    info.id = id;
    info.name = name;
    info.iconId = iconId;
    info.level = level;
    addPlayerInfo(info);
}

void MultiPlayWorld::addPlayerInfo(MultiPlayerInfo const& info) {
    // Four is also the limit of the face slots; a fifth player is dropped.
    if (m_playerCount >= 4) return;
    logString(createStringFromFormat("====add player info===player id:%d", info.id).c_str());
    // A known id keeps its entry untouched, including its progress and state.
    if (m_players.count(info.id)) {
        logString("m_multiPlayerInfoMap playerId already exist");
        logString(createStringFromFormat("size is %d", static_cast<int>(m_players.size())).c_str());
        return;
    }
    MultiPlayerInfo p = info;
    // Players get 0, 1, 2, 3 in the order they join. The index stays with the player and its face,
    // while the running place changes during the game.
    p.index = m_playerCount;
    // A newcomer starts behind those who have finished. refreshRank() later gives the unfinished
    // players distinct ranks.
    p.rank = m_finishedCount;
    p.state = MultiPlayerInfo::PLAYING;
    p.progress = 0;
    p.time = m_playTime;
    p.setDyRank(p.index);
    m_players[p.id] = p;
    createPlayerFaceEnt(p.index, p.iconId);
    // Puts the new face straight on its starting place; later changes of place are glided to.
    setPlayerFaceEntPos(p.index, p.index);
    ++m_playerCount;
    logString(createStringFromFormat("add playerInfo(%d) %s %d %d\n", p.id, p.name.c_str(), p.rank, p.runningPlace)
                  .c_str());
}

int MultiPlayWorld::getIndexFromID(int id) const {
    auto it = m_players.find(id);
    return it == m_players.end() ? -1 : it->second.index;
}

void MultiPlayWorld::sendSelfInfo() {
    send(new Protocols::PlayerInfo(m_player->m_name, m_player->m_iconId, m_player->m_level));
}

void MultiPlayWorld::createPlayerFaceEnt(int index, int iconId) {
    if (index < 0 || index >= 4) return;
    // A slot holds one face, so an earlier one is removed before its pointer is overwritten.
    if (m_faces[index]) m_scene->removeEntity(m_faces[index]->getName());
    m_faces[index] = m_scene->addEntity(Entity::genRandName(), PlayerRecord::getIconFileName(iconId), Vector2(0, 0),
                                        Vector2(32, 32), 5);
    if (m_faces[index]) m_faces[index]->setScreenFixed(true);
}

void MultiPlayWorld::setPlayerFaceEntPos(int index, int place) {
    if (index < 0 || index >= 4 || !m_faces[index]) return;
    // The place is given as a centre, while an entity is positioned by its corner, so half its
    // size is taken off: 16 units for a face of 32.
    m_faces[index]->setPosition(getRankEntPos(place) - m_faces[index]->getSize() * 0.5f);
}

void MultiPlayWorld::setFacesVisible(bool visible) {
    for (Entity* f : m_faces)
        if (f) f->setVisible(visible);
}

// ---- order

void MultiPlayWorld::refreshDyRank() {
    std::vector<MultiPlayerInfo*> order;
    for (auto& kv : m_players) order.push_back(&kv.second);
    // Highest progress first, and the stable sort keeps equal players in their m_players order so
    // that they do not swap places. Progress 3, 5, 3 gives places 1, 0, 2.
    std::stable_sort(order.begin(), order.end(),
                     [](MultiPlayerInfo const* a, MultiPlayerInfo const* b) { return a->progress > b->progress; });
    for (size_t i = 0; i < order.size(); ++i) order[i]->setDyRank(static_cast<int>(i));
}

void MultiPlayWorld::updateDynamicRank(float dt) {
    for (const auto& kv : m_players) {
        Entity* f = face(kv.second.index);
        if (!f) continue;
        const Vector2 centre = f->getPosition() + f->getSize() * 0.5f;
        const Vector2 d = kv.second.faceTarget - centre;
        const float dist2 = d.x * d.x + d.y * d.y;
        Vector2 next = kv.second.faceTarget;
        // Within about 0.3 units the face is put on the target. This also keeps the division by
        // dist away from zero.
        if (dist2 >= 0.1f) {
            const float dist = std::sqrt(dist2);
            const float stepLen = 50.0f * dt;
            // The speed is 50 units a second. With dt = 0.1 the step is 5: a face 20 away covers a
            // quarter of the way, and one 3 away lands on the target without overshooting.
            if (stepLen < dist) next = centre + d * (stepLen / dist);
        }
        f->setPosition(next - f->getSize() * 0.5f);
    }
}

void MultiPlayWorld::refreshRank() {
    // Unfinished players follow the finished ones in m_players order: with one finished, the
    // others get ranks 1, 2 and so on. The ranks of the finished are left alone.
    int r = m_finishedCount;
    for (auto& kv : m_players)
        if (kv.second.state != MultiPlayerInfo::FINISHED) kv.second.rank = r++;
}

void MultiPlayWorld::playerFinish(int id, int place) {
    platformPrint("player %d finished: rank%d\n", id, place);
    auto it = m_players.find(id);
    if (it == m_players.end()) return;
    it->second.state = MultiPlayerInfo::FINISHED;
    it->second.rank = place;
    // Places count from 0, so place 1 means two have finished. Assigning instead of adding keeps a
    // repeated report from counting twice.
    m_finishedCount = place + 1;
    // Needs the new m_finishedCount, so that the remaining players move down behind the one that
    // just finished.
    refreshRank();
    // A report can come in after the local game has ended, and the rows on screen then have to
    // follow.
    if (isEnd(m_mode)) refreshResultRows();
}

void MultiPlayWorld::refreshResultRows() {
    if (!m_resultFrame) return;
    for (const auto& kv : m_players) m_resultFrame->refreshPlayer(&kv.second);
}

void MultiPlayWorld::playerLose(int id) {
    auto it = m_players.find(id);
    // Only a player still playing can run out of time, so a finished one keeps its state and rank.
    if (it != m_players.end() && it->second.state == MultiPlayerInfo::PLAYING)
        it->second.state = MultiPlayerInfo::OUT_OF_TIME;
}

bool MultiPlayWorld::allPeersLost() const {
    // A peer that left counts as lost, while one still playing or finished makes the result false.
    // With no peers at all the result is true.
    for (const auto& kv : m_players)
        if (kv.first != 0 && kv.second.state != MultiPlayerInfo::OUT_OF_TIME && !kv.second.left) return false;
    return true;
}

// ---- progress

void MultiPlayWorld::onFindObj(PicObject* obj) {
    World::onFindObj(obj);
    // With m_qq set, progress is reported from _changeStage() instead, so sending here would
    // report it twice.
    if (m_qq) return;
    // On this path playerFindObj() adds one per message and only logs the number left, so one
    // message must go out for each object found.
    send(new Protocols::FindObj(getLeftObjNum()));
    ++m_players[0].progress;
    refreshDyRank();
}

void MultiPlayWorld::refreshQQStageLabel() {
    auto it = m_players.find(1);
    // If there is no player 1, the opponent's side of the label reads 0.
    const int theirs = it == m_players.end() ? 0 : it->second.progress;
    if (m_stageLabel) m_stageLabel->setText(createStringFromFormat("%d:%d", m_stage, theirs));
    logString(createStringFromFormat("%d:%d", m_stage, theirs).c_str());
}

void MultiPlayWorld::_changeStage(int stage, int maxStage) {
    if (!m_qq) {
        World::_changeStage(stage, maxStage);
        return;
    }
    refreshQQStageLabel();
    const int left = getLeftObjNum();
    send(new Protocols::FindObj(left));
    // Progress is what is no longer left: with m_maxStage 10 and 7 left it is 3. playerFindObj()
    // does the same sum for the other side.
    m_players[0].progress = m_maxStage - left;
    refreshDyRank();
}

void MultiPlayWorld::playerFindObj(int id, int left) {
    logString(createStringFromFormat("%d Player find Obj,left %d\n", id, left).c_str());
    auto it = m_players.find(id);
    if (it == m_players.end()) return;
    // Computed from the number left, a repeated message changes nothing. The other path counts
    // messages.
    if (m_qq)
        it->second.progress = m_maxStage - left;
    else
        ++it->second.progress;
    refreshDyRank();
    // Comes after the update, because the label shows the progress just stored.
    if (m_qq) refreshQQStageLabel();
}

// ---- bombs

void MultiPlayWorld::onThrowDirtBtnClick(IUIComponent const*) {
    // The item is spent before anything is sent; if none can be used, no throw goes out.
    if (!m_player->useItem(RECORD_CHANGE_BOMB)) return;
    playSound(153);
    AnalyticsKit::logEvent("use_item_bomb");
    const int type = static_cast<int>(lrand48() % 2);
    // The cast cuts the fraction: a factor of 1.25 gives 37.5 and sends 37.
    send(new Protocols::ThrowDirts(type, static_cast<unsigned>(m_player->m_dirtAttackFactor * 30)));
    ++m_bombsUsed;
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_BOMB);
}

void MultiPlayWorld::onFailSkillBtnClick(IUIComponent const*) { pauseGame(); }

void MultiPlayWorld::onRecordChange(int kind) {
    if (kind == RECORD_CHANGE_BOMB && m_throwButton) m_throwButton->setCount(m_player->m_bombItemNum);
    // The last finds' coins land after the end was saved: each is kept as it lands.
    if (kind == RECORD_CHANGE_COIN && isEnd(m_mode) && !m_tearingDown) m_player->save();
    World::onRecordChange(kind);
}

bool MultiPlayWorld::isAttackedBy(int id) const {
    auto it = m_attacks.find(id);
    EffectManager* effects = EffectManager::getSingletonPtr();
    // An entry stays in m_attacks after its effect has ended, so the effect manager is asked
    // whether it is still running.
    return it != m_attacks.end() && effects && effects->hasEffect(it->second);
}

void MultiPlayWorld::beThrowDirtsByPlayer(int id, int dirtType, float strength) {
    auto it = m_players.find(id);
    // Everything that can be missing is tested before an entity or effect is created. Attacks by
    // different players may overlap, since each gets its own head.
    EffectManager* effects = EffectManager::getSingletonPtr();
    if (it == m_players.end() || !effects) return;
    Entity* attacker = m_scene->addEntity(Entity::genRandName(), PlayerRecord::getTalkFileName(it->second.iconId),
                                          Vector2(0, 0), 5);
    if (!attacker) return;
    attacker->setSizeByWidth(80);
    // Type 1 is the bomb and any other value the other dirt, which fits the 0 or 1 sent by
    // onThrowDirtBtnClick().
    auto* effect = new BossSkillEffect(attacker, this, dirtType == 1 ? DIRT_BOMB : DIRT_SHIT, strength, 0, false);
    // The name is noted before the effect is handed to the manager; isAttackedBy() and the
    // destructor look it up by this name.
    m_attacks[id] = effect->getName();
    effects->addEffect(effect);
}

// ---- the frame

void MultiPlayWorld::updatePlay(float dt) {
    World::updatePlay(dt);
    // The base step may have ended the game, and then the faces and the cool-down stand still.
    if (m_mode != LEVEL_PLAY) return;
    updateDynamicRank(dt);
    if (m_throwButton && !m_clockHeld)
        m_throwButton->updateCoolDown(m_timeLeft < 6 ? dt * m_player->m_lowTimeFlowFactor : dt);
}

void MultiPlayWorld::updateWin(float dt) {
    if (m_resultFrame) m_resultFrame->update(dt);
}

void MultiPlayWorld::updateLose(float dt) {
    if (m_resultFrame) m_resultFrame->update(dt);
}

void MultiPlayWorld::pauseGame() {
    World::pauseGame();
    // The faces are hidden only if the base call really left the world inactive.
    if (!m_active) setFacesVisible(false);
}

void MultiPlayWorld::continueGame() {
    World::continueGame();
    // In other modes the faces keep their state, so resuming does not bring them back over a
    // result.
    if (m_mode == LEVEL_PLAY) setFacesVisible(true);
}

// ---- the outcome

void MultiPlayWorld::onSucess() {
    send(new Protocols::FinishGame(true, m_finishedCount));
    // checkMissionFinish() reads this flag, not the mode.
    m_won = true;
}

void MultiPlayWorld::onFail() { send(new Protocols::FinishGame(false, m_finishedCount)); }

void MultiPlayWorld::setMode(LevelMode mode) {
    // Once the game is won or lost, a second outcome is refused, so the result is submitted and
    // the win counted only once.
    if (m_tearingDown || (isEnd(m_mode) && (isEnd(mode) || mode == LEVEL_PRE_LOSE))) return;
    World::setMode(mode);
    if (mode == LEVEL_PLAY) {
        // Sent again although the constructor already did so. A receiver that knows the player
        // ignores the repeat in addPlayerInfo().
        sendSelfInfo();
        return;
    }
    if (!isEnd(mode)) return;
    const bool won = mode == LEVEL_WIN;
    if (m_pauseMenu) m_pauseMenu->hide();
    // The submitted result compares against player 1. If there is none, its progress and time go
    // in as 0.
    auto opponent = m_players.find(1);
    const int theirProgress = opponent == m_players.end() ? 0 : opponent->second.progress;
    const float theirTime = opponent == m_players.end() ? 0.0f : opponent->second.time;
    logString(createStringFromFormat(won ? "win result is:%d  %f || %d %f" : "lose result is:%d  %f || %d %f", m_stage,
                                     m_playTime, theirProgress, theirTime)
                  .c_str());
    submitResult(m_stage, m_playTime, won, theirProgress, theirTime, !won);
    if (won) {
        // Gives the local player place 0 and raises m_finishedCount to 1, so the others rank from
        // 1.
        playerFinish(0, 0);
        // Every local win counts, also one because the others ran out of time; kept at once.
        m_player->winVS();
        m_player->save();
    }
    // Needed above all after a loss, where playerFinish() was not called and the unfinished
    // players may still share a rank.
    refreshRank();
    if (m_startPicture) {
        m_startPicture->setVisible(true);
        m_startPicture->setAlpha(1);
    }
    setDark(false);
    _setBlink(false);
    _hideAllUI();
    setFacesVisible(false);
    if (!m_resultFrame) {
        // Pays the match's coins as it is built: once a game.
        playSound(405);
        m_resultFrame.reset(new MultiPlayerEndFrame(m_scene, m_ui, won));
        // The rows are filled here because the call inside playerFinish() came before the frame
        // existed.
        refreshResultRows();
    }
    checkMissionFinish();
}

bool MultiPlayWorld::checkMissionFinish() {
    bool found = false;
    // The check stands before "|| found", so it runs even when an earlier mission was already
    // finished. With the operands swapped, a first success would skip the rest.
    if (m_wrongTaps == 0 && m_won) found = Zem::checkMission(6, 0) || found;
    if (m_won && m_foundNum == 0) found = Zem::checkMission(5, 0) || found;
    if (m_foundNum == 0) found = Zem::checkMission(4, 0) || found;
    if (m_bombsUsed > 0 && m_foundNum == 0) found = Zem::checkMission(8, 0) || found;
    return found;
}

// ---- the widgets

void MultiPlayWorld::_createUIs() {
    World::_createUIs();
    const float W = m_screenWidth;
    // The throw button takes the fourth column of this width: 3 * 80 + 10 = 250 up to 309.4, or
    // 310 to 369.4 on a wide screen.
    const float b = isWideScreen() ? 100.0f : 80.0f;
    const float e = m_smallScreen ? 0.0f : 2.0f;
    m_infoLabel = m_ui->addLabel("MultiInfoLabel", "Debug",
                                 TextInfo(13, Vector2(128, 32), Color(1, 1, 1, 1), false, false),
                                 Rectangle(W / 2 - 64, W / 2 + 64, 56, 24), 10, UILabel::ALIGN_CENTER);
    // The label starts hidden and _showAllUI() leaves it so; playerDisconnect() only changes its
    // text.
    m_infoLabel->setVisible(false);
    auto* button = new UISkillButton(m_ui, m_player->m_itemCoolDownFactor * 20, m_player->m_bombItemNum,
                                     "item/throw.png", RectTexCoordInfo::One,
                                     Rectangle(3 * b + 10, 3 * b + 69.4f, e + 40.5f, e),
                                     &MultiPlayWorld::onThrowDirtBtnClick, this, 10);
    button->setFailFunctor(&MultiPlayWorld::onFailSkillBtnClick, this);
    m_throwButton = static_cast<UISkillButton*>(m_ui->customAddButton("VSThrowBtn", button));
    // Comes last, so that the label and the throw button exist before any held message is run.
    if (MultiPlayerMatchKit* kit = MultiPlayerMatchKit::getSingletonPtr()) kit->runTempProtocol();
}

void MultiPlayWorld::_destroyUIs() {
    World::_destroyUIs();
    if (m_infoLabel) m_ui->removeLabel(m_infoLabel->getName());
    if (m_throwButton) m_ui->removeButton(m_throwButton->getName());
    // Nulling both pointers lets the destructor call this again without removing anything twice.
    m_infoLabel = nullptr;
    m_throwButton = nullptr;
}

void MultiPlayWorld::_hideAllUI() {
    World::_hideAllUI();
    if (m_infoLabel) m_infoLabel->setVisible(false);
    if (m_throwButton) m_throwButton->setVisible(false);
}

void MultiPlayWorld::_showAllUI() {
    World::_showAllUI();
    if (m_throwButton) m_throwButton->setVisible(true);
}

// ---- the match around it

void MultiPlayWorld::onRestartGame() {
    // A rematch is a story level of the current world and stage; the online world goes and
    // takes the match with it.
    ModuleUI::showLoading();
    if (StateManager* states = StateManager::getSingletonPtr()) states->newSetState(2, stateDataFromInt(1), false, true);
}

void MultiPlayWorld::playerDisconnect(int id) {
    auto it = m_players.find(id);
    // Marked before the test for the end, because allPeersLost() counts a player that left as
    // lost.
    if (it != m_players.end()) it->second.left = true;
    // After the end a peer that leaves is only marked gone: the game is decided.
    if (isEnd(m_mode)) return;
    // From here on the id is only shown, so an unknown one leads to the same alert. One lost peer
    // is enough to raise it, even if others are still connected.
    if (m_infoLabel) m_infoLabel->setText(createStringFromFormat("player %d disconnect", id));
    AnalyticsKit::logEvent("disconnect_vs");
    showAlertViewBox(1, "", getLocaleString("Network is not stable,Connect Fail").c_str(), onDisconnectErrorOK,
                     getLocaleString("OK").c_str(), getLocaleString("Cancel").c_str());
}

nlohmann::json describeOnline() {
    MultiPlayerMatchKit const* kit = MultiPlayerMatchKit::getSingletonPtr();
    // Gives JSON null without a kit. With a kit but no world, the answer holds only the match
    // part.
    if (!kit) return nullptr;
    nlohmann::json out;
    // A list of pairs that each begin with a string becomes a JSON object, so this is not an array
    // of arrays.
    out["match"] = {{"requested", kit->matchRequested()}, {"pending", kit->pendingCount()}};
    MultiPlayWorld const* w = MultiPlayWorld::s_world;
    if (!w) return out;
    nlohmann::json players = nlohmann::json::array(), attacked = nlohmann::json::array();
    for (const auto& kv : w->players()) {
        const MultiPlayerInfo& p = kv.second;
        const char* state = p.state == MultiPlayerInfo::FINISHED      ? "finished"
                            : p.state == MultiPlayerInfo::OUT_OF_TIME ? "outOfTime"
                                                                      : "playing";
        players.push_back({{"id", p.id}, {"name", p.name}, {"icon", p.iconId}, {"state", state}, {"rank", p.rank},
                           {"place", p.runningPlace}, {"progress", p.progress}, {"left", p.left}});
        if (w->isAttackedBy(p.id)) attacked.push_back(p.id);
    }
    out["players"] = players;
    out["attackedBy"] = attacked;
    out["bombsUsed"] = w->bombsUsed();
    out["won"] = w->won();
    // Stays null until setMode() has built the result frame.
    out["result"] = nullptr;
    if (MultiPlayerEndFrame const* frame = w->resultFrame()) {
        // Only pointers are collected and sorted, so the frame's own row order is not disturbed.
        std::vector<PlayerRankUI const*> rows;
        for (auto const& row : frame->getRows()) rows.push_back(row.get());
        // at() throws for an unknown id, so each row must belong to a player in the map.
        auto rankOf = [w](PlayerRankUI const* row) { return w->players().at(row->getPlayerId()).rank; };
        std::stable_sort(rows.begin(), rows.end(),
                         [&](PlayerRankUI const* a, PlayerRankUI const* b) { return rankOf(a) < rankOf(b); });
        nlohmann::json list = nlohmann::json::array();
        for (PlayerRankUI const* row : rows)
            list.push_back({{"id", row->getPlayerId()},
                            {"result", row->getResultLabel() ? row->getResultLabel()->getText() : std::string()}});
        out["result"] = {{"won", frame->isWon()}, {"rows", list}};
    }
    return out;
}

void onDisconnectErrorOK(int) {
    // The argument is ignored, so each answer passed in has the same effect. The world's
    // destructor disconnects as well, so the kit can get this call twice.
    if (MultiPlayerMatchKit* kit = MultiPlayerMatchKit::getSingletonPtr()) kit->disconnect();
    if (StateManager* states = StateManager::getSingletonPtr()) states->newSetState(1, nullptr, false, true);
}

}  // namespace Zem
