#pragma once
// A player that plays nothing and records every operation (headless runs and tests).
#include <string>
#include <vector>

#include "engine/services/AudioPlayer.h"

namespace Zem {

class RecordingAudioPlayer : public IAudioPlayer {
public:
    // One line per operation, e.g. "playEffect /a/b.wav loop=1 -> 3".
    std::vector<std::string> ops;
    // Also write each operation to the log (tag "audio", debug priority).
    bool logOps = false;

    void preloadEffect(const std::string& path) override;
    void unloadEffect(const std::string& path) override;
    unsigned int playEffect(const std::string& path, bool loop) override;
    void stopEffect(unsigned int handle) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setEffectsVolume(float volume) override;
    void setBackgroundMusicVolume(float volume) override;

    int count(const std::string& prefix) const;

private:
    void record(std::string op);
    unsigned int m_next = 1;
};

}  // namespace Zem
