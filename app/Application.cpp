/*
 * Turns the host's life-cycle events into calls on the engine singletons. The launch happens once
 * and ends by starting the frames. Going to the background releases cached textures, saves the
 * world and the player record, then pauses; coming back undoes only the pausing. Services that may
 * not exist yet are tested before use.
 */
#include "app/Application.h"

#include "app/Entries.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Globals.h"
#include "engine/Texture.h"
#include "engine/services/Services.h"
#include "game/player/PlayerRecord.h"
#include "game/world/World.h"
#include "platform/HostScreens.h"

namespace Zem {

void Application::run() {
    initConst();
    // A second run only repeats initConst.
    if (!m_launched) applicationDidFinishLaunching();
}

void Application::applicationDidFinishLaunching() {
    m_launched = true;
    Director* director = Director::create();
    director->setDefaultGLState();
    director->setAnimationInterval(animationInterval);
    // Builds the services and sets the first state, so the frames start with something to draw.
    initGame(nullptr);
    director->startAnimation();
}

void Application::applicationDidEnterBackground() {
    platformLog(LogPriority::Debug, "main", "Start Pause");
    // Every cached texture is released at once; they load again on demand.
    if (CacheSystem* cache = CacheSystem::getSingletonPtr()) cache->clearCache();
    platformLog(LogPriority::Debug, "main", "Clear Cache");
    if (World::s_curWorld) World::s_curWorld->saveSnapshot();
    if (PlayerRecord* record = PlayerRecord::getInstance()) record->save();
    Director::create()->pause();
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->pauseAll();
    platformLog(LogPriority::Debug, "main", "enter background");
}

void Application::applicationWillEnterForeground() {
    Director* director = Director::getSingletonPtr();
    // Without a GL view the audio is not resumed either.
    if (!director || !director->hasGLView()) return;
    director->resume();
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->resumeAll();
}

void Application::onBackKeyDown() {
    // Saves as the background step does, but keeps the textures and does not pause.
    if (World::s_curWorld) World::s_curWorld->saveSnapshot();
    if (PlayerRecord* record = PlayerRecord::getInstance()) record->save();
    showExit();
}

}  // namespace Zem
