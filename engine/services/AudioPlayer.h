#pragma once
// The platform audio player: decodes and mixes. Paths are full paths of packaged files.
#include <string>

namespace Zem {

class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
    // Starts an effect and returns its stream handle (0 when it could not be played).
    virtual unsigned int playEffect(const std::string& path, bool loop) = 0;
    virtual void stopEffect(unsigned int handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    // Stops the music and releases its data.
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;
};

}  // namespace Zem
