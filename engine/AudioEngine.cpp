/*
 * Sound effects live in two tables: one maps an id to its full path, the other maps an id to the
 * handles of started playbacks. Loading fills the first, playing reads it and adds to the second,
 * and stopping empties the second. Music has no table, so its path goes straight to the player.
 * The two switches gate new playback and silence what is running when turned off.
 */
#include "engine/AudioEngine.h"

#include "engine/services/AudioPlayer.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"

namespace Zem {

// Looked up afresh for each operation, so a player installed or removed later takes effect at
// once. Callers must handle null.
static IAudioPlayer* player() { return services().audio; }

void AudioEngine::loadSound(const std::string& path, unsigned int id) {
    std::string full = fullPathFromRelativePath(path.c_str());
    if (IAudioPlayer* p = player()) p->preloadEffect(full);
    m_sounds.emplace(id, full);  // an id keeps its first path
}

void AudioEngine::unLoadSound(unsigned int id) {
    // Playbacks are stopped before the effect they use is unloaded.
    stopSound(id);
    auto it = m_sounds.find(id);
    if (it == m_sounds.end()) return;
    if (IAudioPlayer* p = player()) p->unloadEffect(it->second);
}

void AudioEngine::playSound(unsigned int id, bool loop) {
    // A request made while effects are off is dropped, not queued for later.
    if (!m_sfxEnabled) return;
    auto it = m_sounds.find(id);
    if (it == m_sounds.end()) {
        platformLog(LogPriority::Debug, "audio", "no sound registered for id %u", id);
        return;
    }
    IAudioPlayer* p = player();
    if (!p) return;
    // One id can have several playbacks: two calls with id 7 leave two handles under 7, and
    // stopSound(7) stops both.
    m_playing.emplace(id, p->playEffect(it->second, loop));
}

void AudioEngine::stopSound(unsigned int id) {
    auto range = m_playing.equal_range(id);
    IAudioPlayer* p = player();
    for (auto it = range.first; it != range.second;) {
        if (p) p->stopEffect(it->second);
        // erase returns the next element, so the loop never steps from an erased one. The end of
        // the range stays valid.
        it = m_playing.erase(it);
    }
}

void AudioEngine::stopAllSFX() {
    if (IAudioPlayer* p = player()) p->stopAllEffects();
    m_playing.clear();
}

void AudioEngine::clearSounds() {
    stopAllSFX();
    if (IAudioPlayer* p = player())
        for (const auto& entry : m_sounds) p->unloadEffect(entry.second);
    m_sounds.clear();
}

void AudioEngine::playMusic(const std::string& path, bool loop) {
    // Runs before the switch is tested, so the previous track ends even when the new one may not
    // start.
    stopMusic();
    if (!m_bgmEnabled) return;
    if (IAudioPlayer* p = player()) p->playBackgroundMusic(fullPathFromRelativePath(path.c_str()), loop);
}

void AudioEngine::stopMusic() {
    if (IAudioPlayer* p = player()) p->stopBackgroundMusic();
}

void AudioEngine::stopAllMusic() { stopMusic(); }

void AudioEngine::setBGMEnabled(bool enabled) {
    m_bgmEnabled = enabled;
    // The path of the stopped track is not kept, so enabling music again needs a new playMusic
    // call.
    if (!enabled) stopMusic();
}

void AudioEngine::setSFXEnabled(bool enabled) {
    m_sfxEnabled = enabled;
    if (!enabled) stopAllSFX();
}

void AudioEngine::setBGMVolume(float volume) {
    if (IAudioPlayer* p = player()) p->setBackgroundMusicVolume(volume);
}

void AudioEngine::setSFXVolume(float volume) {
    if (IAudioPlayer* p = player()) p->setEffectsVolume(volume);
}

void AudioEngine::pauseAll() {
    if (IAudioPlayer* p = player()) {
        p->pauseBackgroundMusic();
        p->pauseAllEffects();
    }
}

void AudioEngine::resumeAll() {
    if (IAudioPlayer* p = player()) {
        p->resumeBackgroundMusic();
        p->resumeAllEffects();
    }
}

}  // namespace Zem
