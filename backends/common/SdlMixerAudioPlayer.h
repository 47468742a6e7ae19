#pragma once
// The platform audio player on SDL2_mixer: WAV effects as chunks on mixer channels, MP3
// music. When no sound device opens it falls back to SDL's silent "dummy" driver and says
// so once, so the game runs the same with or without a sound card.
#include <map>
#include <string>

#include "engine/services/AudioPlayer.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Zem {

class SdlMixerAudioPlayer : public IAudioPlayer {
public:
    SdlMixerAudioPlayer();
    ~SdlMixerAudioPlayer() override;

    bool isOpen() const { return m_open; }
    bool isSilent() const { return m_silent; }
    // The driver SDL opened ("alsa", "pulseaudio", "dummy", "disk", ...).
    const std::string& driver() const { return m_driver; }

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

    // Whether the stream of `handle` is still sounding.
    bool isEffectPlaying(unsigned int handle) const;
    bool isMusicPlaying() const;
    bool isMusicPaused() const;
    int loadedEffects() const { return static_cast<int>(m_chunks.size()); }

private:
    bool openDevice();
    Mix_Chunk* chunkFor(const std::string& path);
    // The channel still playing `handle`'s stream, or -1.
    int channelOf(unsigned int handle) const;

    bool m_open = false;
    bool m_silent = false;
    std::string m_driver;
    std::map<std::string, Mix_Chunk*> m_chunks;
    struct Stream {
        int channel;
        Mix_Chunk* chunk;
    };
    std::map<unsigned int, Stream> m_streams;
    unsigned int m_nextHandle = 1;
    Mix_Music* m_music = nullptr;
    int m_effectVolume = 128;
};

}  // namespace Zem
