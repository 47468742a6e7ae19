/*
 * Runs the world selection strip, where the cards move and the current one comes to rest at x 240.
 * Touches change m_curIndex or drag the strip, and the frame update then slides the current card
 * to the middle and brings back lamps and labels. With a nonzero enter code the touches on the
 * strip are ignored and a timed sequence slides to the next world, celebrates and leaves for its
 * map. Choices go through switchTo, which also blocks further touches on the strip. The cards hold
 * entities of the scene, so they have to be deleted before it.
 */
#include "game/states/StateBigLevelSelect.h"

#include <unistd.h>

#include <cmath>

#include "engine/AudioEngine.h"
#include "engine/BackGround.h"
#include "engine/Entity.h"
#include "engine/EntityInfo.h"
#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/data/LevelInfo.h"
#include "game/effects/EffectHelpers.h"
#include "game/effects/EffectManager.h"
#include "game/player/PlayerRecord.h"
#include "game/states/DescribeWorld.h"
#include "game/states/ScreenLayout.h"
#include "game/states/StateManager.h"
#include "game/ui/AlertUI.h"
#include "game/ui/MessageUI.h"
#include "game/ui/ModuleUI.h"
#include "platform/HostPlatform.h"
#include "platform/HostScreens.h"

namespace Zem {

namespace {

const char* const kPart = "worldSelect";
const char* const kMoreCard = "MoreLevelCard";
// Slower than kSnap on purpose of arithmetic: with dt 0.02 a step is 4 whole units and the snap
// range is 6, so a step cannot jump past the centre.
const float kSlideSpeed = 240.0f;  // units a second
const float kSnap = 300.0f;        // closer than kSnap x dt: the card is centred

float cardY() { return isIPhone() ? 240.0f : 265.0f; }

// Dereferenced without a check: the player record must exist before this screen is used.
PlayerRecord& record() { return *PlayerRecord::getInstance(); }

}  // namespace

// ---- LevelCard

LevelCard::LevelCard(SceneManager* scene, bool locked, int index, std::string const& entityInfoName)
    : m_scene(scene), m_name(Entity::genRandName()), m_index(index), m_locked(locked) {
    // World 1 is the fourth card, so its centre starts at x 240 x 4 = 960. The entity is placed by
    // its corner, hence the half size taken off.
    const Vector2 centre(240.0f * float(index - StateBigLevelSelect::FIRST_CARD + 1), cardY());
    m_entity = scene->addEntity(m_name, entityInfoName, centre - Vector2(WIDTH, HEIGHT) * 0.5f, Vector2(WIDTH, HEIGHT), 3);
    setState(false);
}

// Reaches into the scene, so the scene must still be alive when a card is deleted.
LevelCard::~LevelCard() { m_scene->removeEntity(m_name); }

float LevelCard::centreX() const { return m_entity->getPosition().x + m_entity->getSize().x * 0.5f; }
float LevelCard::centreY() const { return m_entity->getPosition().y + m_entity->getSize().y * 0.5f; }

void LevelCard::move(float dx) { m_entity->setPosition(m_entity->getPosition() + Vector2(dx, 0)); }

void LevelCard::setState(bool selected) {
    m_selected = selected;
    // The lock is tested first, so selecting a locked card changes m_selected but not its picture.
    m_entity->setImage("Static", m_locked ? 2 : selected ? 0 : 1);
}

void LevelCard::setDownState(bool pressed) {
    if (pressed == m_pressed) return;
    m_pressed = pressed;
    // Read before the resize, because centreX and centreY use the entity's current size. Pressed,
    // the card is 169.95 by 140.8 and its corner moves out by half the growth.
    const Vector2 centre(centreX(), centreY());
    const Vector2 size = Vector2(WIDTH, HEIGHT) * (pressed ? 1.1f : 1.0f);
    m_entity->setSize(size);
    m_entity->setPosition(centre - size * 0.5f);
}

// ---- StateBigLevelSelect

StateBigLevelSelect::StateBigLevelSelect(int mode, int enterCode) : m_mode(mode), m_enterCode(enterCode) {
    // A value of zero or less turns off the idle advertisement of the base class.
    adIdleInterval = -1;
}

StateBigLevelSelect::~StateBigLevelSelect() {
    // The registered description calls back into this object, so it must go even when the state is
    // deleted without onExitState.
    removeDescriptionPart(kPart);
    // Done here and not left to the base, whose destructor runs afterwards and deletes the scene
    // the cards use.
    for (LevelCard* card : m_cards) delete card;
    m_cards.clear();
}

void StateBigLevelSelect::initScene(void*) {
    if (isIPhone() && isWideScreen())
        addBackGroundInfoWidePhoneByPhone("LevelSelectBackGround", "Background/bigLevelChoose_iphone.jpg");
    else if (isIPhone())
        addBackGroundInfoFull("LevelSelectBackGround", "Background/bigLevelChoose_iphone.jpg");
    else
        addBackGroundInfoFull("LevelSelectBackGround", "Background/bigLevelChoose_iPad.jpg");
    // The background name is registered above before setBackGround asks for it.
    m_sceneManager = new SceneManager("StartScene", wideLayoutOffset(), phoneSize, Vector2(0, 0));
    m_sceneManager->setBackGround("LevelSelectBackGround", -5);

    createStoryCards();
    m_sceneManager->addEntity("ppt", "ppt", Vector2(183, 0), Vector2(125.625f, 58.59375f), 5);
    // Half the size is taken off, which centres the light on (240, 240), the x where the current
    // card rests.
    m_light = m_sceneManager->addEntity("light", "light", Vector2(240 - 101, 240 - 90.5f), Vector2(202, 181), 2);
    m_light->setAlpha(0.9f);
    m_pptLight = m_sceneManager->addEntity("pptLight", "ppt_light", Vector2(195, 52), Vector2(120.9375f, 77.8125f), 2);
}

// Cards are pushed in index order without gaps, which getCardFromIndex relies on. The two end
// cards share the "more" picture, registered here with three frames because setState picks frames
// 0 to 2. They are not marked locked, so a tap on them is told apart by index. With 3 worlds
// unlocked, cards 4 to 14 are locked.
void StateBigLevelSelect::createStoryCards() {
    EntityInfo more;
    more.addAnimationInfo("Static", createAnimationInfo(record().getLocaleResPathFile("moreLv.png"), 3));
    EntityInfoManager::getSingleton().addEntityInfo(kMoreCard, more);
    const int unlocked = record().getUnlockLevelNum();
    for (int i = FIRST_CARD; i <= LAST_CARD; ++i) {
        const bool placeholder = i == FIRST_CARD || i == LAST_CARD;
        const std::string info = placeholder ? std::string(kMoreCard) : createStringFromFormat("Level%d", i);
        m_cards.push_back(new LevelCard(m_sceneManager, !placeholder && i > unlocked, i, info));
    }
}

void StateBigLevelSelect::initUI(void*) {
    // Uses the scene's camera, so initScene must have run.
    m_uiWindow = new UIWindow(&m_sceneManager->getCamera());
    m_uiWindow->setOffset(wideLayoutOffset());
    const float s = wideLayoutShift();
    const float H = phoneSize.y;
    // On a wide screen 2 x s is 44, the size of the window's x offset, so the button's left edge
    // goes from 8 to -36.
    m_uiWindow->addButton("returnBtn", record().getLocaleResPathFile("bigLevel_return.png"), RectTexCoordInfo::One,
                          Rectangle(8 - 2 * s, 88 - 2 * s, H - 8, H - 48), &StateBigLevelSelect::onReturnMenu, this, 10);
    // The labels hang below the card: with y at 240 the unpressed card ends at 176 and the title
    // starts at 162.
    const float y = cardY();
    m_title = m_uiWindow->addLabel("LevelLabel", "", TextInfo(22, Vector2(300, 30), Color(1, 1, 1, 1), true, false),
                                   Rectangle(90, 390, y - 78, y - 108), 10, UILabel::ALIGN_CENTER);
    m_subTitle =
        m_uiWindow->addLabel("SmallLevelLabel", "", TextInfo(16, Vector2(300, 24), Color(1, 0.9f, 0.55f, 1), true, false),
                             Rectangle(90, 390, y - 108, y - 132), 10, UILabel::ALIGN_CENTER);
}

void StateBigLevelSelect::onEnterState(void* data) {
    // Builds the scene, cards and labels that describe and enterStoryMode use, so it has to come
    // first.
    StateEnableModuleUI::onEnterState(data);
    addDescriptionPart(kPart, [this] { return describe(); });
    enterStoryMode();
}

void StateBigLevelSelect::onExitState() {
    removeDescriptionPart(kPart);
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->clearEffects();
    StateEnableModuleUI::onExitState();
}

LevelCard* StateBigLevelSelect::getCardFromIndex(int index) const {
    // Index -2 is position 0 and 15 is position 17; outside that range the result is null, and
    // callers check for it.
    const int pos = index - FIRST_CARD;
    return pos >= 0 && pos < int(m_cards.size()) ? m_cards[size_t(pos)] : nullptr;
}

// Without an enter code the strip opens on the current world. With one it opens on the world
// before and is then aimed at the current one, so that updateEnter can slide there.
void StateBigLevelSelect::enterStoryMode() {
    PlayerRecord& r = record();
    if (m_enterCode == 0) {
        setCurCard(r.m_curWorld);
    } else {
        // World 1 has no story world before it, so the strip starts from 14; for world 5 it starts
        // from 4.
        const int previous = r.m_curWorld - 1 == 0 ? 14 : r.m_curWorld - 1;
        setCurCard(previous);
        // A world just unlocked shows its locked picture until the celebration opens it.
        if (m_enterCode == 1)
            if (LevelCard* target = getCardFromIndex(r.m_curWorld)) target->getEntity()->setImage("Static", 2);
        // Undoes the selection made by setCurCard, so the card being left behind is not shown as
        // chosen during the slide.
        if (LevelCard* card = getCardFromIndex(previous)) card->setState(false);
        // slideStep heads for m_curIndex, so changing it after setCurCard is what gives the strip
        // a distance to travel.
        m_curIndex = r.m_curWorld;
        m_sliding = true;
        m_enterPhase = 0;
        hideLabels();
        playEffectSound(50);
    }
    ModuleUI::hideLoading(false);
    // The welcome and the swipe hint are alternatives: a new player gets the welcome now and can
    // get the hint only on a later entry.
    if (r.m_isNew) {
        ModuleUI::addModuleUI(new MessageUI(getLocaleString("Welcome to Spyglade World! We send you 500 coins and some "
                                                            "Magic Items, just enjoy yourself!")),
                              true);
        // Cleared and saved together with the coins, so the gift is not handed out again at the
        // next entry.
        r.m_isNew = 0;
        r.m_coin = 500;
        notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
        r.save();
    } else if (getConfigInt("ShowMsgLeft") == 0 && r.m_curWorld > 0) {
        // Stored before the message is added, so the hint does not come back on the next visit.
        saveConfigInt("ShowMsgLeft", 1);
        ModuleUI::addModuleUI(
            new MessageUI(getLocaleString("Try to swipe left, You can play Endless Mode & more special levels")), true);
    }
}

// Takes whole units; the exact centring in setCurCard and slideStep moves the cards directly with
// a float instead.
void StateBigLevelSelect::moveCards(int dx) {
    for (LevelCard* card : m_cards) card->move(float(dx));
}

void StateBigLevelSelect::showLights() {
    if (m_light) m_light->setVisible(true);
    if (m_pptLight) m_pptLight->setVisible(true);
}

void StateBigLevelSelect::hideLights() {
    if (m_light) m_light->setVisible(false);
    if (m_pptLight) m_pptLight->setVisible(false);
}

void StateBigLevelSelect::hideLabels() {
    if (m_title) m_title->setVisible(false);
    if (m_subTitle) m_subTitle->setVisible(false);
}

// Jumps without a slide. All cards get the same shift, which keeps them 240 apart: bringing world
// 1 from x 960 to the middle moves the strip by -720. An index without a card changes nothing.
void StateBigLevelSelect::setCurCard(int index) {
    LevelCard* card = getCardFromIndex(index);
    if (!card) return;
    const float dx = 240.0f - card->centreX();
    for (LevelCard* c : m_cards) c->move(dx);
    showLights();
    m_sliding = false;
    // The old card is cleared before the new one is set, so choosing the same index again still
    // ends selected.
    if (LevelCard* old = getCardFromIndex(m_curIndex)) old->setState(false);
    card->setState(true);
    // Must be set before the labels, which are written for m_curIndex.
    m_curIndex = index;
    setStoryCardsLabel();
}

// Any one sign is enough: a stage or world past the first, or a "curlv" file in the user's
// documents. enterLevel uses the answer to decide whether to ask before starting anew.
bool StateBigLevelSelect::hasStorySave() const {
    PlayerRecord const& r = record();
    return r.m_curStage > 1 || r.m_curWorld > 1 || access(getUserDocFileName("curlv"), F_OK) == 0;
}

// Writes the texts for the card at rest, so callers run it once the strip is centred. Coming to
// rest on an end card has a side effect instead of a title: a full-screen advertisement, unless
// the host is in its special mode.
void StateBigLevelSelect::setStoryCardsLabel() {
    PlayerRecord const& r = record();
    const int c = m_curIndex;
    std::string title, sub;
    if (c == 0) {
        title = getLocaleString("Endless Mode");
        if (r.m_endlessMaxScore > 0) sub = createStringFromFormat(getLocaleFormat("Record:%d"), r.m_endlessMaxScore);
    } else if (c >= -1 && c <= 14) {
        LevelCard const* card = getCardFromIndex(c);
        LevelInfoManager const* levels = LevelInfoManager::getSingletonPtr();
        LevelInfo const* info = levels ? levels->getLevelInfo(c) : nullptr;
        // Falls back to the built-in world name when there is no level information for the card.
        const std::string name = info ? info->m_name : std::string(getWorldName(c));
        title = getLocaleString(card && !card->isLocked() ? name : std::string("Story Locked"));
    } else if (!isSPAds()) {
        r.showFullScreenAds();
    }
    // Only the card of the current world shows the stage, and this replaces a subtitle set above.
    if (hasStorySave() && c == r.m_curWorld)
        sub = createStringFromFormat(getLocaleFormat("Current Level:%d"), r.m_curStage);
    if (m_title) {
        m_title->setText(title);
        m_title->setVisible(c >= -1 && c <= 14);
    }
    if (m_subTitle) {
        m_subTitle->setText(sub);
        m_subTitle->setVisible(true);
    }
}

void StateBigLevelSelect::onTouchDown(int x, int y) {
    if (ModuleUI::s_moduleUI) {
        StateEnableModuleUI::onTouchDown(x, y);
        return;
    }
    // The celebration must run undisturbed, and once a change of state is requested a second tap
    // must not request another.
    if (m_enterCode != 0 || m_leaving) return;
    idleTime = 0;
    // A touch taken by a button does not start a drag.
    if (m_uiWindow && m_uiWindow->onTouchDown(float(x), float(y))) return;
    m_dragging = true;
    // m_downX stays for the swipe length, while m_lastX follows the finger for the single steps.
    m_downX = m_lastX = x;
    LevelCard* card = getCardFromIndex(m_curIndex);
    if (card && card->getEntity()->isPosIn(screenToScene(*m_sceneManager, Vector2(float(x), float(y)))))
        card->setDownState(true);
}

void StateBigLevelSelect::onTouchMove(int x, int) {
    if (ModuleUI::s_moduleUI || m_enterCode != 0 || !m_dragging) return;
    // The strip follows at half the finger's speed in whole units: a move of 10 shifts it by 5.
    moveCards((x - m_lastX) / 2);
    m_lastX = x;
    hideLights();
    if (LevelCard* card = getCardFromIndex(m_curIndex)) card->setState(false);
}

void StateBigLevelSelect::onTouchUp(int x, int y) {
    if (ModuleUI::s_moduleUI) {
        // Ends a drag begun before the dialog opened; otherwise updateNormal would go on waiting
        // for it.
        m_dragging = false;
        StateEnableModuleUI::onTouchUp(x, y);
        return;
    }
    if (m_enterCode != 0 || m_leaving) return;
    idleTime = 0;
    LevelCard* card = getCardFromIndex(m_curIndex);
    if (card) {
        // The pressed size is undone before the outcome is known, so none of the paths below can
        // leave the card enlarged.
        card->setDownState(false);
        card->setState(true);
    }
    if (m_uiWindow && m_uiWindow->onTouchUp(float(x), float(y))) {
        m_dragging = false;
        return;
    }
    // Ignores a release whose press did not start on the strip.
    if (!m_dragging) return;
    m_dragging = false;
    // Positive when the finger went left. Down at 300 and up at 240 gives 60, more than SWIPE, so
    // the next card follows; exactly 50 is still no swipe. At either end the index is clamped and
    // the strip slides back to the same card.
    const int d = m_downX - x;
    if (d > SWIPE || d < -SWIPE) {
        const int next = d > SWIPE ? std::min(m_curIndex + 1, int(LAST_CARD)) : std::max(m_curIndex - 1, int(FIRST_CARD));
        if (card) card->setState(false);
        m_curIndex = next;
    } else if (card && card->getEntity()->isPosIn(screenToScene(*m_sceneManager, Vector2(float(x), float(y))))) {
        onStoryCardsClick();
        return;
    }
    // Reached after a swipe or a release off the card. updateNormal then centres the strip and
    // restores lamps, selection and labels.
    m_sliding = true;
    hideLabels();
    playEffectSound(50);
}

bool StateBigLevelSelect::slideStep(float dt) {
    LevelCard* card = getCardFromIndex(m_curIndex);
    // Reports arrival when there is no card, so a caller does not wait for a slide that cannot
    // happen.
    if (!card) return true;
    const float a = 240.0f - card->centreX();
    if (std::fabs(a) < kSnap * dt) {
        // Moves by the exact rest, which removes the fraction lost by the whole-unit steps.
        for (LevelCard* c : m_cards) c->move(a);
        return true;
    }
    moveCards(int(a > 0 ? kSlideSpeed * dt : -kSlideSpeed * dt));
    return false;
}

void StateBigLevelSelect::updateNormal(float dt) {
    // A strip held by the finger is not pulled to the centre.
    if (!m_sliding || m_dragging) return;
    if (!slideStep(dt)) return;
    showLights();
    m_sliding = false;
    if (LevelCard* card = getCardFromIndex(m_curIndex)) card->setState(true);
    setStoryCardsLabel();
}

// A sequence advanced by frame time: 0 slides to the new world, 1 pauses, 2 lets the stars play, 3
// is the end. Each timed phase starts with m_enterTime at zero.
void StateBigLevelSelect::updateEnter(float dt) {
    switch (m_enterPhase) {
        case 0:
            if (!slideStep(dt)) return;
            showLights();
            m_sliding = false;
            setStoryCardsLabel();
            m_enterPhase = 1;
            m_enterTime = 0;
            return;
        case 1:
            m_enterTime += dt;
            // The pause is longer for code 1, where the card is still shown locked and the player
            // should see it before it opens.
            if (m_enterTime < (m_enterCode == 1 ? 1.0f : 0.2f)) return;
            playEffectSound(113);
            if (LevelCard* card = getCardFromIndex(m_curIndex)) {
                // Replaces the locked picture put up by enterStoryMode, provided the card itself
                // is not locked.
                card->setState(true);
                auto* burst = new ParticleExplosion(m_sceneManager, ParticleSystem::genRandName(),
                                                    Vector2(phoneSize.x * 0.5f, card->centreY()));
                if (burst->initWithTotalParticles(300)) {
                    burst->setDuration(4.0f);
                    burst->setTexture("effect/stars.png");
                    burst->setScreenFixed(true);
                    m_sceneManager->addParticleSystem(burst);
                } else {
                    // A burst that failed to start was not handed to the scene, so it is deleted
                    // here.
                    delete burst;
                }
            }
            m_enterPhase = 2;
            m_enterTime = 0;
            return;
        case 2:
            m_enterTime += dt;
            // As long as the duration given to the burst.
            if (m_enterTime < 4.0f) return;
            // Moves to the idle phase before the request, so later frames do not ask for the
            // change again.
            m_enterPhase = 3;
            switchTo(4, record().m_curWorld);
            return;
        default:
            return;
    }
}

void StateBigLevelSelect::update(float dt) {
    StateEnableModuleUI::update(dt);
    if (m_enterCode != 0)
        updateEnter(dt);
    else
        updateNormal(dt);
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->update(dt);
}

void StateBigLevelSelect::render() { StateEnableModuleUI::render(); }

void StateBigLevelSelect::onStoryCardsClick() {
    LevelCard const* card = getCardFromIndex(m_curIndex);
    if (!card) return;
    // The end cards are tested before the lock, because createStoryCards leaves them unlocked and
    // they would otherwise enter a level.
    if (m_curIndex < -1 || m_curIndex > 14)
        playEffectSound(51);
    else if (card->isLocked())
        onClickLockLevel();
    else
        enterLevel(m_curIndex);
}

void StateBigLevelSelect::onClickLockLevel() { playEffectSound(52); }

void StateBigLevelSelect::switchTo(int id, int data) {
    m_leaving = true;
    // Zero travels as a null data word. Other values are packed into the pointer, so world -1 can
    // be read back as -1 with stateDataToInt.
    if (StateManager* states = StateManager::getSingletonPtr())
        states->newSetState(id, data ? stateDataFromInt(data) : nullptr, false, true);
}

// Endless play starts at once. A story world with saved progress asks first and leaves the rest to
// the alert's two buttons; without a save it starts at stage 1.
void StateBigLevelSelect::enterLevel(int world) {
    if (world == 0) {
        playEffectSound(53);
        ModuleUI::showLoading();
        switchTo(2, 10);
        return;
    }
    if (hasStorySave()) {
        // The answer comes in a later callback that gets only the sender, so the world is kept
        // here.
        m_chosenWorld = world;
        m_recordAlert = new AlertUI(getLocaleString("There is a record. New Story will cause loss of current progress!"),
                                    getLocaleString("Load & Continue"), getLocaleString("New Story"),
                                    &StateBigLevelSelect::onContinueLevelBtnClick,
                                    &StateBigLevelSelect::onNewLevelBtnClick, this);
        ModuleUI::addModuleUI(m_recordAlert, true);
        playEffectSound(53);
        return;
    }
    playEffectSound(53);
    record().m_curStage = 1;
    switchTo(4, world);
}

void StateBigLevelSelect::onContinueLevelBtnClick(IUIComponent const*) {
    if (m_recordAlert) m_recordAlert->hide(true);
    // Forgotten once hidden, so a later call does not reach for the old dialog.
    m_recordAlert = nullptr;
    playEffectSound(0);
    ModuleUI::showLoading();
    // Resumes the saved game, so the world whose card was tapped is not passed on.
    switchTo(2, 0);
}

void StateBigLevelSelect::onNewLevelBtnClick(IUIComponent const*) {
    if (m_recordAlert) m_recordAlert->hide(true);
    m_recordAlert = nullptr;
    // The file and the stage are cleared before the map opens, so that the old progress is not
    // picked up with the new story.
    deleteUserDocFile("curlv");
    record().m_curStage = 1;
    switchTo(4, m_chosenWorld);
    playEffectSound(0);
}

void StateBigLevelSelect::onReturnMenu(IUIComponent const*) {
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->stopAllMusic();
    playEffectSound(0);
    switchTo(1, 0);
}

// Needs the scene and the cards, which is why the part is removed on exit and on deletion.
// "celebration" is null on a normal visit and otherwise the phase number.
nlohmann::json StateBigLevelSelect::describe() const {
    nlohmann::json cards = nlohmann::json::array();
    for (LevelCard const* card : m_cards) {
        nlohmann::json c = describeEntity(*m_sceneManager, *card->getEntity());
        c["index"] = card->getIndex();
        c["locked"] = card->isLocked();
        c["selected"] = card->isSelected();
        c["frame"] = card->getEntity()->getState().frame;
        cards.push_back(c);
    }
    return {{"current", m_curIndex},
            {"sliding", m_sliding},
            {"celebration", m_enterCode == 0 ? nlohmann::json(nullptr) : nlohmann::json(m_enterPhase)},
            {"lights", m_light && m_light->isVisible()},
            {"cards", cards}};
}

}  // namespace Zem
