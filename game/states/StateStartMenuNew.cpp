/*
 * Builds and runs the start menu: a turning globe with a walking hero, the large game buttons and
 * a row of service buttons that depends on the market the game is built for. Entry first compares
 * the online message with the one last answered, since initUI puts a badge on the help button for
 * a new one. Button presses lead to another state, a dialog or a host service, and a new player is
 * held back from some of them. The alert's answer arrives in a plain function, so its message and
 * link are kept outside the menu object. Tapping the hero swaps the walk for a short animation,
 * and update switches it back.
 */
#include "game/states/StateStartMenuNew.h"

#include <cstdlib>

#include "engine/AudioEngine.h"
#include "engine/Entity.h"
#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/effects/EffectHelpers.h"
#include "game/effects/EffectManager.h"
#include "game/effects/PulseEffects.h"
#include "game/player/PlayerRecord.h"
#include "game/states/DescribeWorld.h"
#include "game/states/ScreenLayout.h"
#include "game/states/StateManager.h"
#include "game/ui/ModuleUI.h"
#include "game/ui/TextFit.h"
#include "game/ui/TutorialUI.h"
#include "platform/AnalyticsKit.h"
#include "platform/HostPlatform.h"
#include "platform/HostScreens.h"
#include "platform/SocialGameEngine.h"

namespace Zem {

StateStartMenuNew* StateStartMenuNew::instance = nullptr;

namespace {

const char* const kPart = "startMenu";
const unsigned kWalkSound = 403;
const unsigned kLaughSound = 404;
// Frame intervals: the title at half speed, the walk at a third, the laugh at the default.
const float kTitleInterval = 0.5f;
const float kWalkInterval = 0.75f;
const float kIdleInterval = 0.25f;
const float kGlobeTurn = 5.0f;  // degrees a second

// The message shown in the alert and its link, from the alert's opening to its answer.
std::string s_alertMessage;
std::string s_alertLink;

// An online parameter that holds nothing: missing ("") or switched off ("null").
bool isUnset(std::string const& value) { return value.empty() || value == "null"; }

PlayerRecord* player() { return PlayerRecord::getInstance(); }

// Without a record the answer is false, so the menu then behaves as for a player who has already
// started.
bool isNewPlayer() {
    PlayerRecord const* r = player();
    return r && r->m_isNew;
}

// Zero data is passed on as a null pointer, and without a state manager the request is dropped.
void requestState(int id, int data) {
    if (StateManager* states = StateManager::getSingletonPtr())
        states->newSetState(id, data ? stateDataFromInt(data) : nullptr, false, true);
}

}  // namespace

// Both ends are included and the year plays no part: 20 December and 6 January count, 19 December
// and 7 January do not.
bool isChristmasSeason(CalendarDay day) {
    return (day.month == 12 && day.day >= 20) || (day.month == 1 && day.day <= 6);
}

// The online value "1" or "0" overrides the calendar; any other value, an empty one included,
// leaves the decision to the date.
bool showsChristmasMenu() {
    const std::string online = AnalyticsKit::getConfigString("ShowChristmas");
    if (online == "1") return true;
    if (online == "0") return false;
    return isChristmasSeason(clockService().calendarDay());
}

// Language 2 turns "Message" into "Message_TW". Every other language, and a missing record, gives
// "Message_CN", so there is no separate key for English.
std::string getLocaleConfigKeyString(std::string const& key) {
    PlayerRecord const* r = player();
    return key + (r && r->m_language == 2 ? "_TW" : "_CN");
}

// Any answer stores the message as seen, whichever button was pressed, so checkMessage no longer
// reports it. The effects are cleared to take the badge off the help button. The link is followed
// only for button 1 or above, and only if it holds something.
void MessageAlertViewClick(int button) {
    saveConfigString("Message", s_alertMessage);
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->clearEffects();
    if (button >= 1 && !isUnset(s_alertLink))
        if (SocialGameEngine* social = SocialGameEngine::getSingletonPtr()) social->gotoURL(s_alertLink.c_str());
}

StateStartMenuNew::StateStartMenuNew() {
    adIdleInterval = -1;
    instance = this;
}

StateStartMenuNew::~StateStartMenuNew() {
    removeDescriptionPart(kPart);
    // Cleared only while it still points here: if a newer menu was built before this one is
    // destroyed, its pointer stays.
    if (instance == this) instance = nullptr;
}

// The online text is compared with the one answered last, not with a history. If A was answered
// and then B, a return to A counts as new again.
void StateStartMenuNew::checkMessage() {
    m_message = AnalyticsKit::getConfigString(getLocaleConfigKeyString("Message").c_str());
    m_hasNewMessage = !isUnset(m_message) && m_message != getConfigString("Message");
}

void StateStartMenuNew::onEnterState(void* data) {
    // Has to come before the base class is entered, because initUI reads m_hasNewMessage when it
    // decides on the badge.
    checkMessage();
    // Decided once per menu: the hero and the music keep to it while the menu lives.
    if (!m_sceneManager) m_christmas = showsChristmasMenu();
    StateEnableModuleUI::onEnterState(data);
    if (m_playBtn) setTextOnOneLine(m_playBtn, getLocaleString("Story Game"), 24);
    // Hidden after the base call, since setPlayerEditVisible, called by initUI, shows it together
    // with the buttons for a player who is not new.
    if (m_notification) m_notification->setVisible(false);
    // The hero icon may have changed since the button was made, so it is read from the record
    // again on each entry.
    refreshPlayer();
    if (AudioEngine* audio = AudioEngine::getSingletonPtr())
        audio->playMusic(m_christmas ? "sound/bgm/christmas.mp3" : "sound/bgm/start.mp3", true);
    if (is91Market()) show91Toolbar();
    addDescriptionPart(kPart, [this] { return describe(); });
}

void StateStartMenuNew::onExitState() {
    // The description callback captures this and reads the entities, so it is removed before
    // anything is taken down.
    removeDescriptionPart(kPart);
    // The badges were given the window and its buttons, so they go before the base class leaves
    // the state.
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->clearEffects();
    StateEnableModuleUI::onExitState();
    hide91Toolbar();
}

void StateStartMenuNew::initSound() {
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->playSound(kWalkSound, true);
}

void StateStartMenuNew::releaseSound() {
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->stopSound(kWalkSound);
}

void StateStartMenuNew::initScene(void*) {
    // Registered first, as setBackGround looks the picture up by this name.
    addBackGroundInfoCommon("StartBackGround", "Background/start_ipad.jpg");
    m_sceneManager = new SceneManager("StartScene", wideLayoutOffset(), phoneSize, Vector2(0, 0));
    m_sceneManager->setBackGround("StartBackGround", -5);

    // The globe is 512 units across and centred on (118, -115), well below the screen's bottom
    // edge. Only its top, up to y = 141, rises into view as the ground under the hero.
    m_globe = m_sceneManager->addEntity("aniEnt", "World", Vector2(118 - 256, -115 - 256), Vector2(512, 512), 0.5f);

    PlayerRecord const* r = player();
    // Only language 0, or a missing record, gets the English title; both Chinese languages share
    // the other one.
    const bool english = !r || r->m_language == 0;
    m_title = m_sceneManager->addEntity("title", english ? "StartTitleEN" : "StartTitleCN",
                                        Vector2(30, isIPhone() ? 180 : 200), Vector2(266.5f, 134), 1);
    m_title->getState().frameInterval = kTitleInterval;
    m_title->startAnimation("Anim", -1);

    m_sceneManager->addEntity("shadow", "StartShadow", Vector2(70, 10), Vector2(57, 20), 0.8f);
    m_player = m_sceneManager->addEntity("player", heroName(), Vector2(48, 20), Vector2(110, 200), 1);
    startWalking();
}

// Used for the first start and after a tap. The interval is set each time because the tap
// animation runs with a shorter one.
void StateStartMenuNew::startWalking() {
    m_player->getState().frameInterval = kWalkInterval;
    m_player->startAnimation("Walk", -1);
}

UIButton* StateStartMenuNew::addLargeButton(char const* name, char const* caption, float centreY,
                                            void (StateStartMenuNew::*action)(IUIComponent const*)) {
    // Each button is 124 by 45 units around its centre. initUI sets the centres 60 apart, which
    // leaves a gap of 15 between neighbours.
    const Vector2 centre(386 + wideLayoutShift(), centreY);
    UIButton* b = m_uiWindow->addButton(name, "UI/baseBtn.png", RectTexCoordInfo::One,
                                        Rectangle(centre.x - 62, centre.x + 62, centre.y + 22.5f, centre.y - 22.5f),
                                        action, this, 10);
    b->setStyleTextInfo(TextInfo(24, Vector2(120, 32), Color(1, 1, 1, 1), false, false));
    setTextOnOneLine(b, getLocaleString(caption), 24);
    return b;
}

// The small service buttons stand in a row along the bottom right, slot 0 leftmost.
UIButton* StateStartMenuNew::addSmallButton(char const* name, char const* picture, int slot,
                                            void (StateStartMenuNew::*action)(IUIComponent const*)) {
    const float size = 36, gap = 4;
    // The slots are 40 units apart: without the wide shift, slot 0 starts at 270 and slot 4 at
    // 430, ending at 466.
    const float left = 270 + wideLayoutShift() + slot * (size + gap);
    return m_uiWindow->addButton(name, picture, RectTexCoordInfo::One, Rectangle(left, left + size, 8 + size, 8),
                                 action, this, 10);
}

void StateStartMenuNew::initUI(void*) {
    // The window uses the scene's camera, so the scene must exist by now. It also gets the same
    // wide offset as the scene, which keeps buttons and entities aligned.
    m_uiWindow = new UIWindow(&m_sceneManager->getCamera());
    m_uiWindow->setOffset(wideLayoutOffset());
    const float s = wideLayoutShift();
    const float y0 = isIPhone() ? 216 : 236;

    m_playBtn = addLargeButton("PlayBtn", "Story Game", y0, &StateStartMenuNew::onPlayBtnClick);
    UIButton* versus = addLargeButton("MultiPlayBtn", "VS Game", y0 - 60, &StateStartMenuNew::onMultiPlayClick);
    addLargeButton("SettingBtn", "Setting", y0 - 120, &StateStartMenuNew::onSettingbtnClick);

    const float charY = isIPhone() ? 280 : 310;
    // Without a record a fixed picture stands in for the player's icon.
    m_charBtn = m_uiWindow->addButton("PlayerEditBtn", player() ? player()->getIconFile() : "boss/1.png",
                                      RectTexCoordInfo::One, Rectangle(303 + s, 349 + s, charY + 23, charY - 23),
                                      &StateStartMenuNew::onCharBtnClick, this, 10);
    // Overlaps the upper right corner of the hero icon.
    m_notification = m_uiWindow->addFrame("PlayerNotification", "UI/notify.png", RectTexCoordInfo::One,
                                          Rectangle(332 + s, 348 + s, charY + 26, charY + 10), 11);

    UIButton* help = addSmallButton("HelpBtn", "start/btn_help.png", 0, &StateStartMenuNew::onHelpBtnClick);
    m_storeBtn = addSmallButton("CharBtn", "start/btn_store.png", 1, &StateStartMenuNew::onStoreBtnClick);

    // The third slot keeps one button name on every build while picture and action vary. The tests
    // run in order, so the "91" market wins over the others.
    if (is91Market())
        addSmallButton("OpenfeintBtn", "start/91.png", 2, &StateStartMenuNew::onOpenfeintBtnClick);
    else if (isQQ() || isCoverWithWall())
        addSmallButton("OpenfeintBtn", "start/btn_reward.png", 2, &StateStartMenuNew::onRewardWallBtnClick);
    else if (isCMCC())
        addSmallButton("OpenfeintBtn", "start/btn_exit.png", 2, &StateStartMenuNew::onExitGameBtnClick);
    else
        addSmallButton("OpenfeintBtn", "start/btn_skill.png", 2, &StateStartMenuNew::onRewardWallBtnClick);

    UIButton* leaderboard =
        addSmallButton("LeaderboardBtn", isQQ() ? "start/friend.png" : "start/btn_leaderboard.png", 3,
                       &StateStartMenuNew::onLeaderBoardBtnClick);
    // The button is made and then hidden, so its slot stays empty and the others keep their
    // places.
    if (isCMCC()) leaderboard->setVisible(false);

    UIButton* achievement;
    if (is91Market())
        achievement = addSmallButton("ArchivementBtn", "start/18183.png", 4, &StateStartMenuNew::on18183BtnClick);
    else if (isCoverWithWall())
        achievement = addSmallButton("ArchivementBtn", "start/btn_skill.png", 4, &StateStartMenuNew::onRateClick);
    else
        achievement =
            addSmallButton("ArchivementBtn", "start/btn_achivement.png", 4, &StateStartMenuNew::onArchivementBtnClick);
    // The fifth slot is treated the same way, on two of the builds.
    if (isQQ() || isCMCC()) achievement->setVisible(false);

    EffectManager* effects = EffectManager::getSingletonPtr();
    // The badge is there until the versus button has been used once: onMultiPlayClick stores "OK"
    // under this key.
    if (effects && getConfigString("ClickVS") != "OK") {
        auto* badge = new BtnNotificationEffect(m_uiWindow, versus, Vector2(44.8f, 22.4f), "UI/new.png",
                                                Vector2(versus->getPlacement().width() - 14, 40));
        // The name is taken before the badge is handed over. If the effect manager refuses it,
        // ownership stays here and it has to be deleted, after which the badge can no longer be
        // read.
        m_newBadge = badge->getName();
        if (!effects->addEffect(badge)) delete badge;
    }
    if (effects && m_hasNewMessage) {
        auto* badge = new BtnNotificationEffect(m_uiWindow, help, Vector2(16, 16));
        m_messageBadge = badge->getName();
        if (!effects->addEffect(badge)) delete badge;
    }
    // A new player sees neither the hero icon nor the store button.
    setPlayerEditVisible(!isNewPlayer());
}

void StateStartMenuNew::refreshPlayer() {
    if (m_charBtn && player()) m_charBtn->setTextureInfo(player()->getIconFile());
}

void StateStartMenuNew::setPlayerEditVisible(bool visible) {
    if (m_charBtn) m_charBtn->setVisible(visible);
    if (m_storeBtn) m_storeBtn->setVisible(visible);
    if (m_notification) m_notification->setVisible(visible);
}

void StateStartMenuNew::update(float dt) {
    // While the tap animation plays, the globe stands still. Once it has finished, the walk and
    // its sound start again and the globe turns from the next update on.
    if (m_playerTapped) {
        if (m_player->getState().finished) {
            m_playerTapped = false;
            startWalking();
            if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->playSound(kWalkSound, true);
        }
    } else if (m_globe) {
        m_globe->setRotation(m_globe->getRotation() + kGlobeTurn * dt);
    }
    if (EffectManager* effects = EffectManager::getSingletonPtr()) {
        effects->update(dt);
        if (ModuleUI::s_moduleUI) effects->update(dt);
    }
    StateEnableModuleUI::update(dt);
}

void StateStartMenuNew::onTouchDown(int x, int y) {
    // An open dialog gets the touch alone. Otherwise the buttons come first, so a button lying
    // over the hero wins.
    if (ModuleUI::s_moduleUI) {
        StateEnableModuleUI::onTouchDown(x, y);
        return;
    }
    idleTime = 0;
    if (m_uiWindow && m_uiWindow->onTouchDown(float(x), float(y))) return;
    // A second tap during the animation is ignored, so neither the animation nor the laugh is
    // restarted.
    if (m_playerTapped || !m_player || !m_sceneManager) return;
    // Touches arrive in screen coordinates and must be converted before they can be compared with
    // the entity.
    if (!m_player->isPosIn(screenToScene(*m_sceneManager, Vector2(float(x), float(y))))) return;
    m_player->getState().frameInterval = kIdleInterval;
    // Started with a count of 2 rather than the -1 used for the walk; update waits for this
    // animation to report that it has finished.
    m_player->startAnimation("Idle", 2);
    m_playerTapped = true;
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) {
        audio->stopSound(kWalkSound);
        audio->playSound(kLaughSound);
    }
}

void StateStartMenuNew::onPlayBtnClick(IUIComponent const*) {
    playEffectSound(0);
    // A new player gets the start dialog instead of the world selection.
    if (isNewPlayer()) {
        presentStartUI();
        return;
    }
    ModuleUI::showLoading();
    requestState(3, 10);
}

void StateStartMenuNew::onMultiPlayClick(IUIComponent const*) {
    playEffectSound(0);
    // Turned away before anything is logged or stored, so the "new" badge remains for a player who
    // could not enter yet.
    if (isNewPlayer()) {
        showSimpleAlertView(getLocaleString("Please play story game first!").c_str());
        return;
    }
    AnalyticsKit::logEventAndLabel("start_vs", "start_cover", 1);
    saveConfigString("ClickVS", "OK");
    requestState(9, 0);
}

void StateStartMenuNew::onSettingbtnClick(IUIComponent const*) {
    playEffectSound(0);
    requestState(7, 0);
}

void StateStartMenuNew::onCharBtnClick(IUIComponent const*) {
    playEffectSound(0);
    AnalyticsKit::logEventAndLabel("enter_player_view", "start_cover", 1);
    presentPlayerEditUI(0);
}

void StateStartMenuNew::onStoreBtnClick(IUIComponent const*) {
    playEffectSound(0);
    AnalyticsKit::logEventAndLabel("Enter_Store", "start_cover", 1);
    presentStoreUI(1, nullptr);
}

void StateStartMenuNew::onHelpBtnClick(IUIComponent const*) {
    playEffectSound(0);
    // Without an unseen message the button opens the tutorial.
    if (!m_hasNewMessage) {
        ModuleUI::addModuleUI(new TutorialUI(nullptr), true);
        return;
    }
    s_alertLink = AnalyticsKit::getConfigString(getLocaleConfigKeyString("Message_URL").c_str());
    // Cleared on opening, so the next press leads to the tutorial. The message is stored as seen
    // only when the alert is answered.
    m_hasNewMessage = false;
    // Copied to file scope because MessageAlertViewClick has no menu object to read it from.
    s_alertMessage = m_message;
    // The first argument is 1 only when there is a link to follow.
    showAlertViewBox(isUnset(s_alertLink) ? 0 : 1, "", s_alertMessage.c_str(), &MessageAlertViewClick,
                     getLocaleString("OK").c_str(), getLocaleString("Cancel").c_str());
}

void StateStartMenuNew::onOpenfeintBtnClick(IUIComponent const*) {
    playEffectSound(0);
    if (!is91Market()) return;
    if (SocialGameEngine* social = SocialGameEngine::getSingletonPtr()) social->launchDashBoard(DASHBOARD_OPENFEINT);
}

void StateStartMenuNew::onRewardWallBtnClick(IUIComponent const*) {
    if (isQQ()) {
        qqInvite();
    } else {
        // Phones and tablets have separate parameters. An empty value gives id 0, as does text
        // that does not start with a number, because atoi returns 0 for it.
        const std::string id = AnalyticsKit::getConfigString(isIPhone() ? "NewPreferRewardID" : "iPadPreferRewardID");
        if (SocialGameEngine* social = SocialGameEngine::getSingletonPtr())
            social->showRewardWall(id.empty() ? 0 : std::atoi(id.c_str()));
        AnalyticsKit::logEventAndLabel("StartRewardWall", "Start", 1);
    }
    playEffectSound(0);
}

void StateStartMenuNew::onExitGameBtnClick(IUIComponent const*) {
    playEffectSound(0);
    logString("===========exit Game ===========");
    exitGame();
}

void StateStartMenuNew::onLeaderBoardBtnClick(IUIComponent const*) {
    playEffectSound(0);
    // This build shows the friend picture on the button, and a press invites friends instead of
    // opening the leaderboard.
    if (isQQ()) {
        qqInvite();
        return;
    }
    if (SocialGameEngine* social = SocialGameEngine::getSingletonPtr()) social->launchGameCenterLeaderboard();
}

void StateStartMenuNew::on18183BtnClick(IUIComponent const*) {
    // Any value but "1", a missing one included, makes the press do nothing, and it is not logged.
    if (AnalyticsKit::getConfigString("Enable_18183") != "1") return;
    AnalyticsKit::logEvent("Click_18183");
    enter91BBS();
}

void StateStartMenuNew::onRateClick(IUIComponent const*) {
    logString("onRateClick");
    if (SocialGameEngine* social = SocialGameEngine::getSingletonPtr()) social->customRate();
}

void StateStartMenuNew::onArchivementBtnClick(IUIComponent const*) {
    playEffectSound(0);
    if (SocialGameEngine* social = SocialGameEngine::getSingletonPtr()) social->customRate();
}

// The player entry stays null until both the hero and the scene exist.
nlohmann::json StateStartMenuNew::describe() const {
    nlohmann::json out;
    out["player"] = nullptr;
    if (m_player && m_sceneManager) {
        nlohmann::json p = describeEntity(*m_sceneManager, *m_player);
        EntityInfo const* def = m_player->getDefinition();
        AnimationState const& a = m_player->getState();
        // The running animation is recognised by comparing its pointer with the definition's
        // "Idle"; anything else, a missing definition included, is reported as "Walk".
        p["animation"] = def && a.animation && a.animation == def->getAnimationInfo("Idle") ? "Idle" : "Walk";
        p["tapped"] = m_playerTapped;
        p["hero"] = heroName();
        out["player"] = p;
    }
    out["globeRotation"] = m_globe ? m_globe->getRotation() : 0.0f;
    out["newMessage"] = m_hasNewMessage;
    out["christmas"] = m_christmas;
    return out;
}

}  // namespace Zem
