// Start-up: initConst and initGame.
#include <GLES/gl.h>

#include "app/Entries.h"
#include "app/GameStateFactory.h"
#include "app/MultiPlayDelegate.h"
#include "app/Root.h"
#include "engine/AudioEngine.h"
#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/PackTextureInfoManager.h"
#include "engine/TextManager.h"
#include "engine/Texture.h"
#include "engine/services/Platform.h"
#include "game/data/CharacterInfo.h"
#include "game/data/LevelInfo.h"
#include "game/data/LevelTalkInfo.h"
#include "game/data/MissionManager.h"
#include "game/data/PicInfo.h"
#include "game/data/SkillInfo.h"
#include "game/data/StoreItemInfo.h"
#include "game/player/GameRecord.h"
#include "game/states/DescribeWorld.h"
#include "game/states/StateDoublePlay.h"
#include "game/states/StateManager.h"
#include "game/world/MultiPlayWorld.h"
#include "game/ui/ModuleUI.h"
#include "net/MultiPlayerMatchKit.h"
#include "net/VersusMessages.h"
#include "platform/HostMethods.h"
#include "platform/HostPlatform.h"
#include "platform/HostScreens.h"
#include "platform/SocialGameEngine.h"
#include "platform/Tunables.h"
// ZEM_SOCIAL_APP_KEY and ZEM_SOCIAL_APP_SECRET, generated from the build's configuration.
#include "SocialKeys.inc"

// Idempotent: called by nativeInit, the application object and initGame.
void initConst() {
    using namespace Zem;
    CACHE_IMG_NUM = 16777216;
    if (isWideScreen()) phoneSize = Vector2(568.0f, 320.0f);
    TextInfo::defaultFontName = "custom";
    TextInfo::dSize = 1;
}

void initGame(void*) {
    using namespace Zem;
    // 1. Start-up runs once per process.
    if (Root::getSingletonPtr()) return;
    // 2. The scratch block.
    getPreAllocBuff(16777216);
    // 3.
    initConst();
    // 4. Fixed GL state; the quad renderer switches alpha testing on and off.
    glEnable(GL_TEXTURE_2D);
    glAlphaFunc(GL_GREATER, 0.3f);
    // 5. The engine root and its services.
    Root::create();
    // 6. The texture cache.
    CacheSystem::init(CACHE_IMG_NUM);
    // 7. The texture atlas.
    PackTextureInfoManager::init();
    // 8. Compiled-in entity definitions and the sound table.
    initData();
    // 9. Versus messages.
    Protocols::initProtocols();

    // 10. The social service, with the application key and secret the build supplies.
    SocialGameEngine::create(ZEM_SOCIAL_APP_KEY, ZEM_SOCIAL_APP_SECRET, "Spyglade");

    // 11. Missions, before the record: reading the save fills them.
    MissionManager::init();
    // 12. The game record, which builds and reads the player record.
    GameRecord::create();
    // Scripts and tests read the record through the description.
    addDescriptionPart("player", describePlayer);
    // 13. The locale table by the player's language.
    if (LocaleManager* table = LocaleManager::getSingletonPtr()) {
        int language = PlayerRecord::getInstance()->m_language;
        table->load(language == 1 ? "data/chs.locale" : language == 2 ? "data/cht.locale" : nullptr);
    }

    // 14. Tips.
    TipsManager::init();
    logString("Load 0");
    // 15. Catalogues (the picture catalogue comes second, after the characters).
    CharacterInfo::load();
    PicInfoManager::init();
    LevelInfoManager::init();
    LevelTalkInfoManager::init();
    SkillInfoManager::init();
    StoreItemInfo::load();
    // The host's store screen shows a list rebuilt each time it opens.
    setStoreListBuilder(StoreItemInfo::load);
    // 16. The match kit.
    MultiPlayerMatchKit::init(2, 4, KIT_PELO, new MultiPlayDelegate);
    addDescriptionPart("online", describeOnline);
    addDescriptionPart("doublePlay", describeDoublePlay);

    // 17. The shared dialog window.
    ModuleUI::createWindow(phoneSize);
    // 18. Audio volumes, then the saved switches.
    AudioEngine::getSingleton().setSFXVolume(1.0f);
    AudioEngine::getSingleton().setBGMVolume(0.6f);
    PlayerRecord::loadAudioConfig();
    // 19. A carrier build switches music and effects together by its own flag.
    if (HostApi::isCMCC()) {
        const bool music = HostApi::isCMCCEnableMusic();
        AudioEngine::getSingleton().setBGMEnabled(music);
        AudioEngine::getSingleton().setSFXEnabled(music);
        logString(music ? "===CMCC Enable Music===" : "===CMCC disable Music===");
    }

    // 20. The state machine; the start menu becomes current at once.
    StateManager::create(new GameStateFactory);
    StateManager::getSingleton().newSetState(1, nullptr, false, true);
    // 21.
    logString("load OK");
    // 22. Remote tunables.
    loadRemoteTunables();
}
