#pragma once
// The game's front for sound: effects by numeric id, one looping music track by path,
// and the music and effect switches. Sits on the platform player (services().audio);
// without a player every operation keeps its bookkeeping and plays nothing.
#include <map>
#include <string>

#include "engine/Singleton.h"

namespace Zem {

class AudioEngine : public Singleton<AudioEngine> {
public:
    AudioEngine() = default;

    void loadSound(const std::string& path, unsigned int id);
    void unLoadSound(unsigned int id);
    // An id without a registered file plays nothing and records nothing.
    void playSound(unsigned int id, bool loop = false);
    void stopSound(unsigned int id);
    void stopAllSFX();
    void clearSounds();
    void playMusic(const std::string& path, bool loop = true);
    void stopMusic();
    void stopAllMusic();
    void setBGMEnabled(bool enabled);
    void setSFXEnabled(bool enabled);
    bool isBGMEnabled() const { return m_bgmEnabled; }
    bool isSFXEnabled() const { return m_sfxEnabled; }
    void setBGMVolume(float volume);
    void setSFXVolume(float volume);

    // Enter background / foreground: the player pauses and resumes directly.
    void pauseAll();
    void resumeAll();

    const std::map<unsigned int, std::string>& soundTable() const { return m_sounds; }
    const std::multimap<unsigned int, unsigned int>& playingEffects() const { return m_playing; }

private:
    std::map<unsigned int, std::string> m_sounds;
    std::multimap<unsigned int, unsigned int> m_playing;
    bool m_bgmEnabled = true;
    bool m_sfxEnabled = true;
};

}  // namespace Zem
