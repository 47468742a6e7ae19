/*
 * Lays out and serves the settings screen: switches for sound and music, buttons for feedback,
 * language and more games, a credits picture and the way back. The switches act on the audio
 * engine and save at once, while a language change reloads the text tables and then asks for a
 * state change so that captions are made again. What the feedback button says and does depends on
 * the market build, the remote configuration and the language. While the poster it can open is up,
 * the next touch only closes it. The feedback presses are also counted, and the count changes what
 * the more games button does.
 */
#include "game/states/StateSetting.h"

#include "engine/AudioEngine.h"
#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/data/CharacterInfo.h"
#include "game/data/LevelTalkInfo.h"
#include "game/data/SkillInfo.h"
#include "game/data/StoreItemInfo.h"
#include "game/effects/EffectHelpers.h"
#include "game/player/GameRecord.h"
#include "game/player/PlayerRecord.h"
#include "game/states/ScreenLayout.h"
#include "game/states/StateManager.h"
#include "game/ui/TextFit.h"
#include "platform/AnalyticsKit.h"
#include "platform/HostPlatform.h"
#include "platform/HostScreens.h"
#include "platform/SocialGameEngine.h"

#ifndef ZEM_FEEDBACK_ADDRESS
#define ZEM_FEEDBACK_ADDRESS ""
#endif

namespace Zem {

namespace {

const char* const kPoster = "ZPFrame";

AudioEngine* audio() { return AudioEngine::getSingletonPtr(); }

// The old state is not kept, and reenter makes a request for the state already current build it
// anew. The change waits for the next update, so a click handler can still finish on this object.
void requestState(int id) {
    if (StateManager* states = StateManager::getSingletonPtr()) states->newSetState(id, nullptr, false, true);
}

}  // namespace

StateSetting::StateSetting() { adIdleInterval = 15; }

void StateSetting::initScene(void*) {
    addBackGroundInfoCommon("HelpBackGround", "Background/start_ipad.jpg");
    m_sceneManager = new SceneManager("SettingScene", Vector2(0, 0), phoneSize, Vector2(0, 0));
    m_sceneManager->setBackGround("HelpBackGround", -5);
}

bool StateSetting::shouldShowZhaoPing() const {
    if (is91Market()) return false;
    PlayerRecord const* r = PlayerRecord::getInstance();
    // Any configured value other than "0" counts as yes, and the language must be 1, the one that
    // loads data/chs.locale. Without a player record the answer is no.
    return AnalyticsKit::getConfigString("ZhaoPing") != "0" && r && r->m_language == 1;
}

// Rectangles are given as left, right, top, bottom. On wide layouts the shift s moves the
// right-hand column to the right and the return button to the left.
void StateSetting::initUI(void*) {
    m_uiWindow = new UIWindow(&m_sceneManager->getCamera());
    m_uiWindow->setOffset(wideLayoutOffset());
    const float s = wideLayoutShift();
    const float H = phoneSize.y;
    const float y0 = isIPhone() ? 40 : 70;
    AudioEngine const* engine = audio();
    // Without an audio engine both switches show as off.
    const bool sound = engine && engine->isSFXEnabled();
    const bool music = engine && engine->isBGMEnabled();
    // Widgets get random names because nothing looks them up by name; the few that change later
    // are kept as pointers.
    auto button = [this](char const* picture, Rectangle const& r, void (StateSetting::*action)(IUIComponent const*)) {
        return m_uiWindow->addButton(IUIComponent::genRandName(), picture, RectTexCoordInfo::One, r, action, this, 10);
    };
    const TextInfo caption(24, Vector2(110, 32), Color(1, 1, 1, 1), false, true);
    auto large = [&](float bottom, void (StateSetting::*action)(IUIComponent const*), std::string const& text) {
        UIButton* b = button("UI/baseBtn.png", Rectangle(300 + s, 424 + s, bottom + 45, bottom), action);
        b->setStyleTextInfo(caption);
        setTextOnOneLine(b, text, 24);
        return b;
    };

    m_soundBtn = button(sound ? "UI/button_sound.png" : "UI/button_sound_off.png",
                        Rectangle(402 + s, 450 + s, H - 7, H - 55), &StateSetting::onSoundBtnClick);
    m_musicBtn = button(music ? "UI/button_music.png" : "UI/button_music_off.png",
                        Rectangle(324 + s, 372 + s, H - 7, H - 55), &StateSetting::onBGMBtnClick);

    std::string feedback;
    if (shouldShowZhaoPing())
        feedback = isCMCC() ? "关于" : "加入我们";
    else
        feedback = is91Market() ? "玩家反馈" : getLocaleString("Contact us");
    // The three large buttons stand 69 units apart and are 45 high, which leaves gaps of 24: with
    // y0 40 their bottoms are at 178, 109 and 40.
    large(y0 + 138, &StateSetting::onFeedbackBtnClick, feedback);
    m_languageBtn = large(y0 + 69, &StateSetting::onLanguageBtnClick, getLocaleString("Language"));
    UIButton* more = large(y0, &StateSetting::onMoreGamesBtnClick, getLocaleString("More Games"));
    if (isQQ()) more->setVisible(false);

    const float c = isIPhone() ? H / 2 - 10 : H / 2 - 20;
    m_uiWindow->addFrame(IUIComponent::genRandName(), isCMCC() ? "UI/credit.png" : "UI/credit2.png",
                         RectTexCoordInfo::One, Rectangle(25.2f, 274.8f, c + 153.6f, c - 153.6f), 0);
    button("UI/button_end_menu.png", Rectangle(30 - s, 78 - s, H - 7, H - 55), &StateSetting::onReturnBtnClick);
}

void StateSetting::onTouchDown(int x, int y) {
    // The touch that closes the poster goes no further, so the widget under the finger does not
    // get the press.
    if (m_poster) {
        idleTime = 0;
        closePoster();
        return;
    }
    StateEnableModuleUI::onTouchDown(x, y);
}

// Call only while the poster is up, as both frames are removed by the names they carry. Nulling
// m_poster is what lets touches through again and allows the poster to be opened once more.
void StateSetting::closePoster() {
    if (!m_uiWindow) return;
    m_uiWindow->removeFrame(m_poster->getName());
    m_uiWindow->removeFrame(m_posterBackdrop->getName());
    m_poster = m_posterBackdrop = nullptr;
}

// One switch: off silently, on with the click; both switches are saved either way.
void StateSetting::toggle(bool (AudioEngine::*isOn)() const, void (AudioEngine::*set)(bool), UIButton* button,
                          char const* onPicture, char const* offPicture) {
    AudioEngine* engine = audio();
    if (!engine) return;
    // The engine itself holds the switch, so the new value is the opposite of what it reports and
    // the screen keeps no copy that could differ.
    const bool on = !(engine->*isOn)();
    (engine->*set)(on);
    button->setTextureInfo(on ? onPicture : offPicture);
    // Comes after the setter, so that the click for switching sound on is played with sound
    // already enabled.
    if (on) playEffectSound(0);
    PlayerRecord::saveAudioConfig();
}

void StateSetting::onSoundBtnClick(IUIComponent const*) {
    toggle(&AudioEngine::isSFXEnabled, &AudioEngine::setSFXEnabled, m_soundBtn, "UI/button_sound.png",
           "UI/button_sound_off.png");
}

void StateSetting::onBGMBtnClick(IUIComponent const*) {
    toggle(&AudioEngine::isBGMEnabled, &AudioEngine::setBGMEnabled, m_musicBtn, "UI/button_music.png",
           "UI/button_music_off.png");
}

void StateSetting::onFeedbackBtnClick(IUIComponent const*) {
    // Counted on every path, before the market is looked at, because onMoreGamesBtnClick reads the
    // number.
    ++m_feedbackCount;
    playEffectSound(0);
    if (isCMCC()) {
        logString("========= about us=========");
        showAlertViewBox(0, "", "Spyglade, made with care by the Spyglade team.", nullptr, "OK", "Cancel");
        return;
    }
    if (shouldShowZhaoPing()) {
        // A second pair of frames would overwrite the pointers to the first, and closePoster could
        // then no longer remove that one.
        if (m_poster) return;
        // On wide screens the poster and its backdrop are both centred 44 units left of the
        // middle.
        const float cx = phoneSize.x / 2 - (isWideScreen() ? 44 : 0), cy = phoneSize.y / 2;
        const float W = phoneSize.x, H = phoneSize.y;
        m_poster = m_uiWindow->addFrame(kPoster, "UI/zpAds.png", RectTexCoordInfo::One,
                                        Rectangle(cx - 160, cx + 160, cy + 153.6f, cy - 153.6f), 25);
        m_posterBackdrop =
            m_uiWindow->addFrame(IUIComponent::genRandName(), "Background/dark.png", RectTexCoordInfo::One,
                                 Rectangle(cx - W / 2, cx + W / 2, cy + H / 2, cy - H / 2), 20);
        m_posterBackdrop->setAlpha(0.8f);
        return;
    }
    const std::string subject = createStringFromFormat("%s %s", getLocaleString("Feedback").c_str(), "android");
    if (is91Market()) {
        feedback91();
        return;
    }
    if (SocialGameEngine* social = SocialGameEngine::getSingletonPtr())
        social->sendEMail(subject.c_str(), ZEM_FEEDBACK_ADDRESS, nullptr, false);
}

void StateSetting::onLanguageBtnClick(IUIComponent const*) {
    playEffectSound(0);
    PlayerRecord* r = PlayerRecord::getInstance();
    if (!r) return;
    // Goes round 0, 1, 2 and back to 0. Language 0 has no file of its own and passes null to load.
    r->m_language = (r->m_language + 1) % 3;
    if (LocaleManager* table = LocaleManager::getSingletonPtr())
        table->load(r->m_language == 1 ? "data/chs.locale" : r->m_language == 2 ? "data/cht.locale" : nullptr);
    r->save();
    // The tables are loaded again only after the locale table and the record's language have
    // changed, so that loading finds the new language in place.
    if (TipsManager* tips = TipsManager::getSingletonPtr()) tips->load();
    CharacterInfo::load();
    if (SkillInfoManager* skills = SkillInfoManager::getSingletonPtr()) skills->load();
    StoreItemInfo::load();
    if (LevelTalkInfoManager* talks = LevelTalkInfoManager::getSingletonPtr()) {
        talks->loadMission();
        talks->loadTalk();
    }
    // Captions are fetched once, in initUI, so the buttons already made would keep the old
    // language.
    requestState(7);
}

void StateSetting::onMoreGamesBtnClick(IUIComponent const*) {
    if (isCMCC()) onCMCCMoreGame();
    // True from the fourth feedback press on. This path returns early, so it plays no click,
    // unlocks no achievement and opens no reward wall. The count is not reset here, and further
    // presses take the same path.
    if (m_feedbackCount > 3) {
        getRemoteCoin();
        return;
    }
    playEffectSound(0);
    if (GameRecord* game = GameRecord::getSingletonPtr()) game->unlockAchievement("1513");
    if (SocialGameEngine* social = SocialGameEngine::getSingletonPtr()) social->showRewardWall(0);
}

void StateSetting::onReturnBtnClick(IUIComponent const*) {
    // Leaving by this button starts the count of feedback presses again from zero.
    m_feedbackCount = 0;
    playEffectSound(0);
    requestState(1);
}

}  // namespace Zem
