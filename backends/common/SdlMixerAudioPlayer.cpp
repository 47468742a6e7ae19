/*
 * Plays effects and music through SDL_mixer, and lets the caller carry on when no device opens. An
 * effect goes from its path to a cached chunk, then to a free mixer channel, and the caller gets a
 * number recorded in m_streams. Channels are reused once a sound ends, so later calls on that
 * number go through channelOf, which checks that the channel still carries the stream's chunk.
 * Music is a single separate track. If opening failed, m_open stays false and the play calls have
 * no effect.
 */
#include "backends/common/SdlMixerAudioPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

#include "engine/services/Services.h"

namespace Zem {

// The limit on effects sounding at once: with all 32 channels busy, playEffect returns 0 rather
// than cutting one off.
static const int kChannels = 32;

SdlMixerAudioPlayer::SdlMixerAudioPlayer() { m_open = openDevice(); }

SdlMixerAudioPlayer::~SdlMixerAudioPlayer() {
    if (!m_open) return;
    // Playback ends and the chunks and music are freed while the mixer is still open; the device
    // and the SDL subsystem are closed last.
    Mix_HaltChannel(-1);
    stopBackgroundMusic();
    for (auto& c : m_chunks) Mix_FreeChunk(c.second);
    m_chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudioPlayer::openDevice() {
    auto tryOpen = [this]() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
            // Undoes the init, so that a second attempt starts the subsystem afresh and reads the
            // driver setting again.
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        return true;
    };
    bool ok = tryOpen();
    if (!ok) {
        // Copied now, because the second attempt can overwrite SDL's error text.
        std::string why = SDL_GetError();
        // No sound card: mix in real time into nothing.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ok = tryOpen();
        m_silent = ok;
        platformLog(LogPriority::Warn, "audio", "no sound device (%s): using the silent driver", why.c_str());
    }
    if (!ok) {
        platformLog(LogPriority::Error, "audio", "audio unavailable: %s", SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    m_driver = driver ? driver : "";
    // Covers the case where the environment already selected the dummy driver, so the first
    // attempt succeeded with it.
    if (m_driver == "dummy") m_silent = true;
    Mix_AllocateChannels(kChannels);
    // The mixer stamps a paused channel with SDL_GetTicks() and treats 0 as "not paused":
    // a pause in the first millisecond after start-up would be lost.
    while (SDL_GetTicks() == 0) SDL_Delay(1);
    return true;
}

// Loads a file once and returns the cached chunk afterwards. A failed load is not cached, so the
// next request tries the file again.
Mix_Chunk* SdlMixerAudioPlayer::chunkFor(const std::string& path) {
    auto it = m_chunks.find(path);
    if (it != m_chunks.end()) return it->second;
    if (!m_open) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        platformLog(LogPriority::Warn, "audio", "cannot load %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    m_chunks[path] = chunk;
    return chunk;
}

void SdlMixerAudioPlayer::preloadEffect(const std::string& path) { chunkFor(path); }

void SdlMixerAudioPlayer::unloadEffect(const std::string& path) {
    auto it = m_chunks.find(path);
    if (it == m_chunks.end()) return;
    for (auto s = m_streams.begin(); s != m_streams.end();) {
        if (s->second.chunk == it->second) {
            // A stream whose channel has moved on to a different chunk gives -1 here, so that
            // other sound is not cut off.
            if (channelOf(s->first) >= 0) Mix_HaltChannel(s->second.channel);
            s = m_streams.erase(s);
        } else {
            ++s;
        }
    }
    Mix_FreeChunk(it->second);
    m_chunks.erase(it);
}

unsigned int SdlMixerAudioPlayer::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, m_effectVolume);
    // Forget streams whose channel has been taken over.
    for (auto s = m_streams.begin(); s != m_streams.end();)
        s = (s->second.channel == channel) ? m_streams.erase(s) : std::next(s);
    unsigned int handle = m_nextHandle++;
    // 0 means failure to the caller, so the counter skips it when it wraps round.
    if (m_nextHandle == 0) m_nextHandle = 1;
    m_streams[handle] = {channel, chunk};
    return handle;
}

// Mix_Playing is also true for a paused channel, so a paused effect still resolves to its channel
// and can be stopped.
int SdlMixerAudioPlayer::channelOf(unsigned int handle) const {
    auto it = m_streams.find(handle);
    if (it == m_streams.end()) return -1;
    int ch = it->second.channel;
    if (!Mix_Playing(ch) || Mix_GetChunk(ch) != it->second.chunk) return -1;
    return ch;
}

void SdlMixerAudioPlayer::stopEffect(unsigned int handle) {
    int ch = channelOf(handle);
    if (ch >= 0) Mix_HaltChannel(ch);
    m_streams.erase(handle);
}

void SdlMixerAudioPlayer::stopAllEffects() {
    if (m_open) Mix_HaltChannel(-1);
    m_streams.clear();
}

void SdlMixerAudioPlayer::pauseAllEffects() {
    if (m_open) Mix_Pause(-1);
}

void SdlMixerAudioPlayer::resumeAllEffects() {
    if (m_open) Mix_Resume(-1);
}

void SdlMixerAudioPlayer::playBackgroundMusic(const std::string& path, bool loop) {
    // The old track ends here even if the new one then fails to load.
    stopBackgroundMusic();
    if (!m_open) return;
    m_music = Mix_LoadMUS(path.c_str());
    if (!m_music) {
        platformLog(LogPriority::Warn, "audio", "cannot load music %s: %s", path.c_str(), Mix_GetError());
        return;
    }
    // The count means plays here, so 1 is once through; Mix_PlayChannel counts extra repeats, so
    // playEffect passes 0 for the same result.
    Mix_PlayMusic(m_music, loop ? -1 : 1);
}

void SdlMixerAudioPlayer::stopBackgroundMusic() {
    if (!m_music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
}

void SdlMixerAudioPlayer::pauseBackgroundMusic() {
    if (m_music) Mix_PauseMusic();
}

void SdlMixerAudioPlayer::resumeBackgroundMusic() {
    if (m_music) Mix_ResumeMusic();
}

// Clamps to 0..1 and rounds to the mixer's 0..128: 0.3 gives 38.4 + 0.5, cut to 38, and 1.5 gives
// 128.
static int toMixVolume(float v) {
    if (v < 0) v = 0;
    if (v > 1) v = 1;
    return static_cast<int>(v * MIX_MAX_VOLUME + 0.5f);
}

// Changes every channel at once and remembers the value, which playEffect sets again on the
// channel of each new effect.
void SdlMixerAudioPlayer::setEffectsVolume(float volume) {
    m_effectVolume = toMixVolume(volume);
    if (m_open) Mix_Volume(-1, m_effectVolume);
}

void SdlMixerAudioPlayer::setBackgroundMusicVolume(float volume) {
    if (m_open) Mix_VolumeMusic(toMixVolume(volume));
}

bool SdlMixerAudioPlayer::isEffectPlaying(unsigned int handle) const {
    int ch = channelOf(handle);
    return ch >= 0 && !Mix_Paused(ch);
}

// Mix_PlayingMusic stays true during a pause, hence the separate test for it.
bool SdlMixerAudioPlayer::isMusicPlaying() const { return m_music && Mix_PlayingMusic() && !Mix_PausedMusic(); }

bool SdlMixerAudioPlayer::isMusicPaused() const { return m_music && Mix_PausedMusic(); }

}  // namespace Zem
