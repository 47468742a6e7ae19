/*
 * Shows the result of a finished game, counts the earned experience and coins into the player
 * record and leads on to the next state. The constructor lays out the widgets, hides the panel and
 * labels and starts the pop effect; startUpdate then adds the stars or the result line and lets
 * update count. Rewards wait in m_pendingExp, m_pendingCoins and m_animationCoins until grantExp
 * and grantCoins move them into the record. Continue and menu call finishCount before they leave,
 * and the destructor pays what is still waiting, so an early exit loses none of these. A restored
 * frame shows the same panel but pays nothing.
 */
#include "game/ui/EndFrame.h"

#include <algorithm>
#include <cstdlib>

#include "engine/Entity.h"
#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/data/LevelInfo.h"
#include "game/data/LevelTalkInfo.h"
#include "game/data/MissionManager.h"
#include "game/effects/EffectHelpers.h"
#include "game/effects/EffectManager.h"
#include "game/effects/EndFrameEffects.h"
#include "game/effects/PulseEffects.h"
#include "game/player/PlayerRecord.h"
#include "game/states/StateManager.h"
#include "game/ui/MessageUI.h"
#include "game/ui/ModuleUI.h"
#include "game/ui/ShareSettings.h"
#include "game/ui/TextFit.h"
#include "game/ui/UpdateUI.h"
#include "game/world/World.h"
#include "platform/AnalyticsKit.h"
#include "platform/HostMethods.h"
#include "platform/HostPlatform.h"

namespace Zem {

EndFrame* EndFrame::s_instance = nullptr;

namespace {

const Color kLabelColor(0.99609375f, 0.8984375f, 0.0f, 1.0f);

// The coin and level labels: size 16 in a box of this width.
TextInfo labelStyle(float width) { return TextInfo(16, Vector2(width, 16), kLabelColor, false, true); }
TextInfo resultStyle() { return TextInfo(20, Vector2(196, 32), kLabelColor, false, true); }

// The pointer is used unchecked, so the player record must exist before a frame is built and until
// it is destroyed.
PlayerRecord& record() { return *PlayerRecord::getInstance(); }

Color themeColor() {
    return record().m_curWorld == 5 ? Color(0.99609375f, 0.99609375f, 0.98046875f, 1.0f)
                                    : Color(0.83984375f, 0.07421875f, 0.26953125f, 1.0f);
}

// The translated text is itself the format, so a translation must keep exactly one integer
// placeholder.
std::string localeFormat(const char* fmt, int value) {
    return createStringFromFormat(getLocaleFormat(fmt).c_str(), value);
}

// 500 coins a world passed, held within the int range.
int worldAward(int world) {
    // World 3 gives 1500. The product is taken in long long because 500 times a world above
    // 4294967 no longer fits an int.
    const long long award = 500LL * std::llabs(static_cast<long long>(world));
    return static_cast<int>(std::min<long long>(award, 2147483647LL));
}

// The lost frame's menu alert: "Yes" restarts the adventure from the first stage.
void onLostMenuAnswer(int answer) {
    // This is a plain function working on the singletons, so it does not depend on the frame still
    // being there when the answer comes.
    if (answer != 1) return;
    PlayerRecord* player = PlayerRecord::getInstance();
    if (!player) return;
    player->m_curWorld = 1;
    player->m_curStage = 1;
    player->save();
    if (StateManager* states = StateManager::getSingletonPtr()) states->newSetState(1, nullptr, false, true);
}

}  // namespace

// The star count is held to 0..3 because startUpdate has three star entities to hand to the
// effect.
EndFrame::EndFrame(bool restored, SceneManager* scene, UIWindow* window, int kind, int experience, int coins,
                   int found, int playSeconds, int stars)
    : m_restored(restored), m_scene(scene), m_window(window), m_kind(kind), m_pendingExp(experience),
      m_pendingCoins(coins), m_found(found), m_stars(std::max(0, std::min(stars, 3))) {
    (void)playSeconds;  // the tip takes no argument of its own
    s_instance = this;
    // Rewards of 60 or more are counted in about thirty updates, smaller ones point by point: 900
    // gives a step of 30, 60 gives 2, and 59 gives 1 and so takes 59 updates.
    m_expStep = experience >= 60 ? experience / 30 : 1;
    m_coinStep = coins >= 60 ? coins / 30 : 1;
    // A restored frame drops its rewards here, and the m_restored tests further down keep the
    // counting, the mission and the best score from running again.
    if (m_restored) {
        m_pendingExp = 0;
        m_pendingCoins = 0;
    } else if (m_kind == STORY_WON) {
        // Star coins are set aside rather than made pending, since addStarCoins releases them star
        // by star. With a bonus of 5, three stars set aside 15.
        m_animationCoins = m_stars * static_cast<int>(record().m_starCoinBonus);
    } else if (m_kind == ENDLESS) {
        // Three coins for a found thing, so 12 things give 36; the product is capped at the int
        // maximum, and a count of zero or less gives nothing.
        m_animationCoins = m_found > 0 ? static_cast<int>(std::min<long long>(3LL * m_found, 2147483647LL)) : 0;
    }

    const float W = phoneSize.x;
    const float c = isIPad() ? 20.0f : 0.0f;
    const float h = isWideScreen() ? 20.0f : 0.0f;
    std::string tip;
    if (TipsManager* tips = TipsManager::getSingletonPtr()) tip = tips->getRandomTip(0);
    const float tipY = (m_kind == STORY_LOST ? 220.0f : 130.0f) + c;
    // Two lines at most: a third reached the labels above it. The lost panel's sheet is 168
    // wide inside its frame: a full 192 line ran over the frame on both sides.
    const float tipWidth = m_kind == STORY_LOST ? 164.0f : 192.0f;
    m_tipLabel = addLabel(IUIComponent::genRandName(), "",
                          TextInfo(15, Vector2(tipWidth, 48), Color(0.06640625f, 0.1484375f, 0.30859375f, 1.0f), true, false),
                          Vector2(W / 2, tipY), Vector2(128, 32), UILabel::ALIGN_CENTER, 22);
    setTextInLines(m_tipLabel, tip, 2, 15);
    // build has to come first: buildCommon fills the progress bar and the coin label that it
    // creates. The labels and the panel are then hidden, while the buttons are not touched.
    build(m_kind == STORY_LOST, W, c, h);
    buildCommon(W, c);
    setOtherVisible(false);
    if (m_panel) m_panel->setVisible(false);

    ShowEndFrameEffect* pop = new ShowEndFrameEffect(m_panel, this);
    addEffect(pop, m_showEffect);
    record().save();
}

EndFrame::~EndFrame() {
    // The effects work on this frame and its widgets, and the end functor calls back into it, so
    // both are taken away before anything is destroyed.
    removeEffect(m_showEffect);
    removeEffect(m_starEffect);
    removeNotification();
    removeEffect(m_pulseEffect);
    ModuleUI::cancelEndFunctor(this);
    // This has to run while the widgets still exist, because grantExp sets the progress bar and a
    // level gained rewrites the level label. After finishCount the amounts are zero, so nothing is
    // paid twice.
    if (!m_restored) {
        m_pendingCoins += m_animationCoins;
        m_animationCoins = 0;
        if (m_pendingExp > 0) grantExp(m_pendingExp);
        if (m_pendingCoins > 0) grantCoins(m_pendingCoins);
        m_pendingExp = 0;
        m_pendingCoins = 0;
        notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
        notifyAllUIPlayerRecordChange(RECORD_CHANGE_EXP);
        record().save();
    }
    delete m_progressBar;
    m_window->removeFrame(UIProgressBar::BASE_NAME);
    m_window->removeFrame(UIProgressBar::BAR_NAME);
    for (std::string const& name : m_frameNames) m_window->removeFrame(name);
    for (std::string const& name : m_buttonNames) m_window->removeButton(name);
    for (std::string const& name : m_labelNames) m_window->removeLabel(name);
    // A name stays empty when startUpdate has not made that star.
    for (std::string const& name : m_starNames)
        if (!name.empty() && m_scene) m_scene->removeEntity(name, true);
    // A newer frame may have taken the pointer already, and then it must be left alone.
    if (s_instance == this) s_instance = nullptr;
}

// ---- layout

UIButton* EndFrame::addButton(std::string const& name, std::string const& texture, Vector2 const& centre,
                              Vector2 const& size, void (EndFrame::*action)(IUIComponent const*)) {
    UIButton* b = m_window->addButton(name, texture, RectTexCoordInfo::One, centredRect(centre, size), action, this, 22);
    if (b) m_buttonNames.push_back(name);
    return b;
}

UILabel* EndFrame::addLabel(std::string const& name, std::string const& text, TextInfo const& style,
                            Vector2 const& centre, Vector2 const& size, int align, float depth) {
    UILabel* l = m_window->addLabel(name, text, style, centredRect(centre, size), depth,
                                    static_cast<UILabel::AlignType>(align));
    if (l) m_labelNames.push_back(name);
    return l;
}

UIFrame* EndFrame::addFrame(std::string const& name, std::string const& texture, Vector2 const& centre,
                            Vector2 const& size, float depth) {
    UIFrame* f = m_window->addFrame(name, texture, RectTexCoordInfo::One, centredRect(centre, size), depth);
    if (f) m_frameNames.push_back(name);
    return f;
}

// Centres (and the bar's corner) of the won and lost panels, as offsets of (W / 2, c) or,
// for the menu button, of (h, c); the continue and share buttons also move by h outwards.
struct EndLayout {
    const char* panelName;
    const char* panel;
    Vector2 panelSize;
    Vector2 coin, level, menu, bar, face, coinFrame;
    const char* continuePicture;
    float buttonDx, buttonY;  // continue at +dx, share at -dx (the lost panel swaps them)
    float coinRoom;           // from the coin label's left edge to the end of the panel's dark band
};
// With W = 480 and c = 0 the won coin label is centred at (318, 166). Its box is 64 wide and
// starts at x = 286, and a room of 54 lets the text run to 340.
const EndLayout kWon = {"_EndFrame", "UI/win_frame.png", {255.2f, 286.8f}, {78, 166}, {-14, 170}, {54, 274},
                        {-58, 150}, {-74, 166}, {35, 166}, "UI/button_end_continue.png", 100, 80, 54};
const EndLayout kLost = {"aEndFrame", "UI/fail_frame.png", {204.3f, 293.85f}, {85, 265}, {-10, 269}, {54, 244},
                         {-50, 248}, {-70, 265}, {40, 265}, "store/item5.png", -100, 110, 26};

void EndFrame::build(bool lost, float W, float c, float h) {
    const EndLayout& L = lost ? kLost : kWon;
    const Vector2 mid(W / 2, c);
    // The extra width pushes both buttons outwards whatever the sign: with h = 20 the won panel
    // has continue at +120 and share at -120, and the lost panel the reverse.
    const float side = L.buttonDx + (L.buttonDx > 0 ? h : -h);
    m_panel = addFrame(L.panelName, L.panel, mid + Vector2(0, 170), L.panelSize, 21);
    // The count shrinks to stay on the dark band, yellow on the sheet beyond it does not read
    // (a box of 40 wrapped "1234 +30" over two lines, one of 64 ran past the band).
    m_coinLabel = addLabel("_CoinLabel", "", labelStyle(L.coinRoom), mid + L.coin, Vector2(64, 16),
                           UILabel::ALIGN_BOTTOM_LEFT, 22);
    m_levelLabel = addLabel("_ExpLabel", "", labelStyle(84), mid + L.level, Vector2(64, 16), UILabel::ALIGN_CENTER, 22);
    setTextOnOneLine(m_levelLabel, record().getLevelString(), 16);
    m_menuButton = addButton("_MenuBtn", "UI/button_end_menu.png", Vector2(h, c) + L.menu, Vector2(48, 48),
                             &EndFrame::onMenuBtnClick);
    m_continueButton = addButton("_ContinueBtn", L.continuePicture, mid + Vector2(side, L.buttonY), Vector2(48, 48),
                                 &EndFrame::onContinueBtnClick);
    if (HostApi::shouldHaveWeiboInGame())
        m_shareButton = addButton("_WeiboBtn", localePicture("button_end_weibo.png"), mid + Vector2(-side, L.buttonY),
                                  Vector2(48, 48), &EndFrame::onWeiboBtnClick);
    m_progressBar = new UIProgressBar(mid + L.bar, Vector2(70, 10), m_window, "UI/progress_base.png",
                                      "UI/progress_bar.png", 22);
    m_faceFrame = addFrame("FaceFrame", record().getIconFile(), mid + L.face, Vector2(32, 32));
    m_coinFrame = addFrame("CoinFrame", "store/coinImg.png", mid + L.coinFrame, Vector2(16, 16));
    // Endless and treasure games use the won panel too, so what follows is for a lost story stage
    // alone.
    if (!lost) {
        if (HostApi::isQQ()) HostApi::getWXReward();
        return;
    }
    if (m_continueButton) {
        m_continueButton->setStyleTextInfo(TextInfo(16, Vector2(64, 16), themeColor(), false, true));
        m_continueButton->setTextOffset(Vector2(0, -30));
        // Relies on m_continueButton and m_kind being set already. From here on the button shows
        // how many restart items are left.
        onRestartNumChange();
        addEffect(new BtnSizeEffect(m_continueButton, 0.9f, 1.1f, 0.3f), m_pulseEffect);
    }
    if (HostApi::isQQ()) {
        m_chatHelpButton = addButton(IUIComponent::genRandName(), "start/weixin.png", Vector2(W - 36, c + 94),
                                     Vector2(48, 48), &EndFrame::onChatHelpBtnClick);
        if (m_chatHelpButton) {
            m_chatHelpButton->setStyleTextInfo(TextInfo(14, Vector2(64, 16), themeColor(), false, false));
            m_chatHelpButton->setTextOffset(Vector2(0, -32));
            setTextOnOneLine(m_chatHelpButton, "\xE5\xBE\xAE\xE4\xBF\xA1\xE6\xB1\x82\xE5\x8A\xA9", 14);  // "ask friends for help"
        }
    }
}

void EndFrame::buildCommon(float W, float c) {
    const TextInfo style(14, Vector2(64, 16), themeColor(), false, false);
    m_skillButton = addButton(IUIComponent::genRandName(), "start/btn_skill.png", Vector2(W - 36, c + 274),
                              Vector2(48, 48), &EndFrame::onSkillBtnClick);
    m_storeButton = addButton(IUIComponent::genRandName(), "start/btn_store.png", Vector2(W - 36, c + 184),
                              Vector2(48, 48), &EndFrame::onStoreBtnClick);
    const std::pair<UIButton*, const char*> captions[] = {{m_skillButton, "Skill Update"}, {m_storeButton, "Store"}};
    for (auto const& [button, text] : captions) {
        if (!button) continue;
        button->setStyleTextInfo(style);
        button->setTextOffset(Vector2(0, -32));
        setTextOnOneLine(button, getLocaleString(text), 14);
    }
    if (m_progressBar) m_progressBar->setCurValue(record().getLevelExpPercentage());
    showCoins();
}

// Widgets may be null here: the result label does not exist until showResult makes it.
void EndFrame::setOtherVisible(bool visible) {
    for (IUIComponent* w : std::initializer_list<IUIComponent*>{m_coinLabel, m_levelLabel, m_resultLabel, m_tipLabel,
                                                                 m_faceFrame, m_coinFrame})
        if (w) w->setVisible(visible);
    if (m_progressBar) visible ? m_progressBar->show() : m_progressBar->hide();
}

void EndFrame::showOther() { setOtherVisible(true); }

void EndFrame::showCoins() {
    const int coins = record().m_coin;
    // With 120 coins and 30 waiting the label reads "120+30"; with nothing waiting it reads "120".
    setCoinText(m_pendingCoins > 0 ? createStringFromFormat("%d+%d", coins, m_pendingCoins)
                                   : createStringFromFormat("%d", coins));
}

void EndFrame::setCoinText(std::string const& text) {
    if (m_coinLabel) setTextOnOneLine(m_coinLabel, text, m_coinFontSize, 8);
}

// ---- counting

void EndFrame::setAddCoin(int n) {
    if (m_restored) return;
    m_pendingCoins = addCapped(m_pendingCoins, n);
    m_coinFontSize += 1.0f;
    setCoinText(createStringFromFormat("%d+%d", record().m_coin, m_pendingCoins));
    m_counting = true;
    m_coinStep = n >= 60 ? n / 30 : 1;
}

void EndFrame::addStarCoins() {
    // Takes no more than is still set aside. With a bonus of 5 and three stars the store goes 15,
    // 10, 5, 0, and a further call does nothing.
    const int n = std::min(static_cast<int>(record().m_starCoinBonus), m_animationCoins);
    if (n <= 0) return;
    m_animationCoins -= n;
    setAddCoin(n);
}

void EndFrame::grantExp(int exp) {
    // addExp reports the levels gained; several at once still bring a single onLevelUp. The bar is
    // set first so that it already shows the new level's share.
    const int levels = record().addExp(exp);
    if (m_progressBar) m_progressBar->setCurValue(record().getLevelExpPercentage());
    if (levels > 0) onLevelUp();
}

// Changes the record alone; the caller has to notify the screens and save.
void EndFrame::grantCoins(int coins) { record().m_coin = addCapped(record().m_coin, coins); }

// Pays one step of experience and one of coins per call, whatever the frame time. Both flags are
// read before paying, so the count ends one call after the last step: 2 points at step 1 are paid
// by the first two calls, and the third calls endCount.
void EndFrame::update(float) {
    if (!m_counting || m_restored) return;
    const bool expDone = m_pendingExp <= 0;
    if (!expDone) {
        m_pendingExp -= m_expStep;
        grantExp(m_expStep);
    } else {
        notifyAllUIPlayerRecordChange(RECORD_CHANGE_EXP);
    }
    const bool coinsDone = m_pendingCoins <= 0;
    if (!coinsDone) {
        m_pendingCoins -= m_coinStep;
        grantCoins(m_coinStep);
        setCoinText(createStringFromFormat("%d +%d", record().m_coin, std::max(m_pendingCoins, 0)));
    } else {
        setCoinText(createStringFromFormat("%d", record().m_coin));
        notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
    }
    if (expDone && coinsDone) endCount();
}

void EndFrame::endCount() {
    m_counting = false;
    record().save();
    // One hint at most: a skill that can be upgraded comes before the store, and the store is
    // suggested only after a lost stage.
    if (record().canUpdateSkill())
        notifyButton(m_skillButton);
    else if (m_kind == STORY_LOST)
        notifyButton(m_storeButton);
}

// Pays the rest at once for a player who does not wait. The star effect is stopped first, then the
// coins it had not yet released join the waiting ones.
void EndFrame::finishCount() {
    if (m_restored) return;
    removeEffect(m_starEffect);
    m_pendingCoins = addCapped(m_pendingCoins, m_animationCoins);
    m_animationCoins = 0;
    const bool any = m_pendingExp > 0 || m_pendingCoins > 0;
    if (m_pendingExp > 0) grantExp(m_pendingExp);
    if (m_pendingCoins > 0) grantCoins(m_pendingCoins);
    m_pendingExp = 0;
    m_pendingCoins = 0;
    showCoins();
    // With nothing waiting and no count running, the call stops here, so repeated presses do not
    // notify and save again.
    if (!any && !m_counting) return;
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_EXP);
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
    endCount();
}

void EndFrame::startUpdate() {
    // Only the name is dropped, so the destructor will not ask the manager to remove the pop
    // effect.
    m_showEffect.clear();
    switch (m_kind) {
        case STORY_WON: {
            const float dx = isWideScreen() ? 44.0f : 0.0f;
            const float y = isIPad() ? 220.0f : 200.0f;
            for (int i = 0; i < 3 && m_scene; ++i) {
                m_starNames[i] = Entity::genRandName();
                // The scene's late layer, drawn over the play screen's window (the panel); fixed
                // to the screen, as the playfield's camera may be anywhere along the field.
                m_starEntities[i] =
                    m_scene->addEntity(m_starNames[i], "Star", Vector2(0, 0), Vector2(30, 30), 30, true);
                if (!m_starEntities[i]) continue;
                m_starEntities[i]->setScreenFixed(true);
                // The stars stand 40 apart around the middle one: x = 200, 240, 280, or 244, 284,
                // 324 on a wide screen.
                setCentre(*m_starEntities[i], Vector2(200 + 40 * i + dx, y));
            }
            // With stars to show, the count waits for their effect; without them
            // startUpdateWithStars is called directly, as no effect would do it.
            if (m_stars > 0) {
                addEffect(new GetStarEffect(this, m_starEntities, m_stars), m_starEffect);
            } else {
                startUpdateWithStars();
            }
            break;
        }
        case ENDLESS: {
            m_counting = true;
            const int reward = m_animationCoins;
            // Cleared before the coins become pending, or finishCount would add the same reward a
            // second time.
            m_animationCoins = 0;
            if (reward > 0) setAddCoin(reward);
            // The record is raised before the text is made, so finding 40 against a best of 35
            // shows a record of 40.
            if (!m_restored && m_found > record().m_endlessMaxScore) record().setEndlessMaxScore(m_found);
            showResult(createStringFromFormat(getLocaleFormat("Find %d things(Record:%d)").c_str(), m_found,
                                              record().m_endlessMaxScore));
            break;
        }
        case TREASURE:
            m_counting = true;
            showResult(localeFormat("Find %d coins", m_found));
            if (HostApi::enableVTimeAds()) record().showVTimeAds();
            break;
        default:
            m_counting = true;
            break;
    }
}

void EndFrame::showResult(std::string const& text) {
    const float resultY = isIPad() ? 220.0f : 195.0f;
    m_resultLabel = addLabel(IUIComponent::genRandName(), "", resultStyle(), Vector2(phoneSize.x / 2, resultY),
                             Vector2(256, 32), UILabel::ALIGN_CENTER, 25);
    setTextOnOneLine(m_resultLabel, text, 20);
}

void EndFrame::startUpdateWithStars() {
    m_starEffect.clear();
    m_counting = true;
    // The restored test keeps one three-star win from counting twice for the mission.
    if (m_stars == 3 && !m_restored) checkMission(MISSION_THREE_STARS, 0);
}

void EndFrame::onLevelUp() {
    ModuleUI::addModuleUI(new UpdateUI(), true);
    setTextOnOneLine(m_levelLabel, record().getLevelString(), 16);
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_LEVEL);
}

// ---- record changes

void EndFrame::onCoinChange(int coins) {
    // While counting, update writes the label with the waiting coins beside the total, and a plain
    // total would overwrite that.
    if (!m_counting) setCoinText(createStringFromFormat("%d", coins));
}

void EndFrame::onFaceChange() {
    if (m_faceFrame) m_faceFrame->setTexture(record().getIconFile());
}

void EndFrame::onRestartNumChange() {
    // Other kinds have a plain continue button without a count, so the call does nothing for them.
    if (m_kind == STORY_LOST && m_continueButton)
        setTextOnOneLine(m_continueButton, localeFormat("Restart X%d", record().m_restartItemNum), 16);
}

// ---- buttons

void EndFrame::switchState(int id, int data) {
    // Set before the request, so that a second press of continue or menu is ignored during the
    // change. A data value of 0 is sent as null and cannot reach the new state as a number.
    m_leaving = true;
    if (StateManager* states = StateManager::getSingletonPtr())
        states->newSetState(id, data ? stateDataFromInt(data) : nullptr, false, true);
}

void EndFrame::onContinueBtnClick(IUIComponent const*) {
    if (m_leaving) return;
    playEffectSound(0);
    // The rewards must be in the record before it is saved and the state changes.
    finishCount();
    deleteUserDocFile(m_kind == ENDLESS ? "edlv" : "curlv");
    PlayerRecord& player = record();
    switch (m_kind) {
        case STORY_LOST:
            // Without a restart item the store opens and m_leaving stays false, so the player can
            // press the button again after buying one.
            if (player.m_restartItemNum <= 0) {
                AnalyticsKit::logEventAndLabel("Enter_Store", "end_view", 1);
                HostApi::startStoreViewWithItemId(3);
                break;
            }
            // The item is spent and saved before the restart is requested.
            --player.m_restartItemNum;
            player.save();
            notifyAllUIPlayerRecordChange(RECORD_CHANGE_RESTART);
            ModuleUI::showLoading();
            switchState(2, 0);
            AnalyticsKit::logEventAndLabel("Restart_Level", "end_view", 1);
            break;
        case ENDLESS:
            ModuleUI::showLoading();
            switchState(2, 10);
            break;
        default: {
            LevelInfoManager* levels = LevelInfoManager::getSingletonPtr();
            // The stage is held at zero or above because the cast would turn a negative one into a
            // huge unsigned number. The last stage of a world goes to onFinishStage, any other
            // moves on by one and enters state 4.
            if (!levels || levels->isLevelEnd(player.m_curWorld, static_cast<unsigned>(std::max(player.m_curStage, 0)))) {
                onFinishStage();
            } else {
                ++player.m_curStage;
                player.save();
                switchState(4, player.m_curWorld);
            }
            break;
        }
    }
    player.save();
}

void EndFrame::onFinishStage() {
    // The frame stays up behind the messages, so further presses must be blocked from here. The
    // state changes later, in onModuleEnd, whose functor is registered before the first message is
    // added.
    m_leaving = true;
    ModuleUI::setEndFunctor(&EndFrame::onModuleEnd, this);
    PlayerRecord& player = record();
    const int answer = player.finishLevel(player.m_curWorld);
    // Worked out from the world just finished, before onModuleEnd advances it, and kept aside to
    // be paid there.
    m_worldAward = worldAward(player.m_curWorld);
    const char* passed =
        "You've passed the current world. You get %d coins award! More coins and more missions are waiting for you! "
        "Continue to challenge it!";
    if (answer == 2) {
        ModuleUI::addModuleUI(new MessageUI(localeFormat("A new world is unlocked! You get %d coins award! Whole new story and "
                                                   "more fun challenges are here!",
                                                   m_worldAward)),
                              true);
        // onModuleEnd turns this into data 11 for the next state instead of 12.
        m_newWorld = true;
    } else if (answer == 3) {
        ModuleUI::addModuleUI(new MessageUI(localeFormat(passed, m_worldAward)), true);
        ModuleUI::addModuleUI(
            new MessageUI(getLocaleString("A new world is unlocked! Whole new story and more fun challenges are here!")), true);
        m_newWorld = true;
    } else {
        ModuleUI::addModuleUI(new MessageUI(localeFormat(passed, m_worldAward)), true);
    }
    player.save();
}

void EndFrame::onModuleEnd(IUIComponent const*) {
    PlayerRecord& player = record();
    player.m_coin = addCapped(player.m_coin, m_worldAward);
    // Emptied once paid, so another call would add nothing.
    m_worldAward = 0;
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
    int data = 10;
    if (player.m_curWorld >= 0) {
        // Worlds run from 1 to 14 and wrap: 13 gives 14, and 14 gives 1. A negative world is left
        // as it is and sends data 10.
        player.m_curWorld = player.m_curWorld % 14 + 1;
        data = m_newWorld ? 11 : 12;
    }
    player.m_curStage = 1;
    player.save();
    switchState(3, data);
}

void EndFrame::onMenuBtnClick(IUIComponent const*) {
    if (m_leaving) return;
    playEffectSound(0);
    finishCount();
    // A lost stage needs an answer first. m_leaving is not set, so "No" leaves the frame usable.
    if (m_kind == STORY_LOST) {
        showAlertViewBox(0, getLocaleString("Notice").c_str(),
                         getLocaleString("Game Over! If you return to menu,your adventure will restart. If you want to "
                                    "continue your game, use Reborn item in this UI.Are you sure return to menu?")
                             .c_str(),
                         &onLostMenuAnswer, getLocaleString("Yes").c_str(), getLocaleString("No").c_str());
        return;
    }
    // Taken after finishCount, so the rewards are already paid when the snapshot is made.
    if (World::s_curWorld) World::s_curWorld->saveSnapshot();
    record().save();
    switchState(1, 0);
}

void EndFrame::onWeiboBtnClick(IUIComponent const*) {
    // One share per frame; m_shared is set by shareScoreOK, so a share that did not go through can
    // be tried again.
    if (m_shared) {
        playEffectSound(1);
        showSimpleAlertView(getLocaleString("You has shared your score. Win another game and share your score!").c_str());
        return;
    }
    playEffectSound(0);
    std::string text;
    switch (m_kind) {
        case STORY_WON:
            text = createStringFromFormat(getLocaleFormat("I win a game again. I'm in %s.Beat me!").c_str(),
                                          record().getStageNameString().c_str());
            break;
        case STORY_LOST:
            text = createStringFromFormat(
                getLocaleFormat("Finally,I reach %s.Failure is not the end, but just another start!").c_str(),
                record().getStageNameString().c_str());
            break;
        case ENDLESS:
            text = localeFormat("I've found %d hidden objects in Endless Mode! Beat me!", m_found);
            break;
        default:
            text = localeFormat("I've found %d coins in a treasure level.Can you get more?", m_found);
            break;
    }
    AnalyticsKit::logEvent("Weibo_Score");
    shareScore(text, localePicture("snsAds.jpg"));
}

void EndFrame::shareScoreOK() {
    // The flag is set before paying, so a second report of success brings no second 10 coins.
    if (m_shared) return;
    m_shared = true;
    PlayerRecord& player = record();
    player.m_coin = addCapped(player.m_coin, 10);
    showSimpleAlertView(localeFormat("Get %d coins reward for sharing score on Twitter", 10).c_str());
    notifyAllUIPlayerRecordChange(RECORD_CHANGE_COIN);
    checkMission(MISSION_SHARE, 0);
    player.onShareScore();
    player.save();
    playEffectSound(107);
}

void EndFrame::onSkillBtnClick(IUIComponent const* sender) {
    // Pressing the hinted button ends its hint; a null sender matches nothing.
    if (sender && sender == m_notifiedButton) removeNotification();
    AnalyticsKit::logEventAndLabel("enter_player_view", "end_view", 1);
    HostApi::startPlayerView(1);
}

void EndFrame::onStoreBtnClick(IUIComponent const* sender) {
    if (sender && sender == m_notifiedButton) removeNotification();
    AnalyticsKit::logEventAndLabel("Enter_Store", "end_view", 1);
    HostApi::startStoreView(1);
}

void EndFrame::onChatHelpBtnClick(IUIComponent const*) { HostApi::omWeixin(); }

// ---- effects

void EndFrame::notifyButton(UIButton* button) {
    if (!button) return;
    // One button is marked at a time, so the old mark goes first. The button is remembered only if
    // the manager took the effect, which a non-empty name shows.
    removeNotification();
    addEffect(new BtnNotificationEffect(m_window, button, Vector2(24, 24)), m_notifyEffect);
    m_notifiedButton = m_notifyEffect.empty() ? nullptr : button;
}

void EndFrame::removeNotification() {
    removeEffect(m_notifyEffect);
    m_notifiedButton = nullptr;
}

// Takes over the effect, which must not be null. The name is read before the hand-over, because a
// refused effect is deleted, and an empty name means that nothing is running.
void EndFrame::addEffect(IEffect* effect, std::string& name) {
    EffectManager* effects = EffectManager::getSingletonPtr();
    name = effect->getName();
    if (!effects || !effects->addEffect(effect)) {
        name.clear();
        delete effect;
    }
}

void EndFrame::removeEffect(std::string& name) {
    if (name.empty()) return;
    // The member is emptied before the manager is called, so if the removal leads back here it
    // finds no name and stops. The copy keeps the name for the call.
    const std::string taken = name;
    name.clear();
    if (EffectManager* effects = EffectManager::getSingletonPtr()) effects->removeEffect(taken);
}

}  // namespace Zem
