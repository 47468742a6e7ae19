/*
 * Turns each player call into one line of text in ops, kept in call order, so a run's audio can be
 * checked afterwards without sound. Effect handles come from a counter, which lets a stopEffect
 * line be matched to the playEffect line that ends in the same number.
 */
#include "backends/headless/RecordingAudioPlayer.h"

#include <cstdio>

#include "engine/services/Services.h"

namespace Zem {

void RecordingAudioPlayer::record(std::string op) {
    // Logged before the push, because the move leaves op unspecified.
    if (logOps) platformLog(LogPriority::Debug, "audio", "%s", op.c_str());
    ops.push_back(std::move(op));
}

void RecordingAudioPlayer::preloadEffect(const std::string& path) { record("preloadEffect " + path); }
void RecordingAudioPlayer::unloadEffect(const std::string& path) { record("unloadEffect " + path); }

unsigned int RecordingAudioPlayer::playEffect(const std::string& path, bool loop) {
    // Handles start at 1 and rise by one per call, whether or not earlier effects were stopped.
    unsigned int h = m_next++;
    record("playEffect " + path + (loop ? " loop=1" : " loop=0") + " -> " + std::to_string(h));
    return h;
}

void RecordingAudioPlayer::stopEffect(unsigned int handle) { record("stopEffect " + std::to_string(handle)); }
void RecordingAudioPlayer::stopAllEffects() { record("stopAllEffects"); }
void RecordingAudioPlayer::pauseAllEffects() { record("pauseAllEffects"); }
void RecordingAudioPlayer::resumeAllEffects() { record("resumeAllEffects"); }
void RecordingAudioPlayer::playBackgroundMusic(const std::string& path, bool loop) {
    record("playBackgroundMusic " + path + (loop ? " loop=1" : " loop=0"));
}
void RecordingAudioPlayer::stopBackgroundMusic() { record("stopBackgroundMusic"); }
void RecordingAudioPlayer::pauseBackgroundMusic() { record("pauseBackgroundMusic"); }
void RecordingAudioPlayer::resumeBackgroundMusic() { record("resumeBackgroundMusic"); }

// Two decimals keep the text predictable: 0.5 becomes "setEffectsVolume 0.50".
static std::string fmtVolume(const char* name, float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s %.2f", name, v);
    return buf;
}
void RecordingAudioPlayer::setEffectsVolume(float volume) { record(fmtVolume("setEffectsVolume", volume)); }
void RecordingAudioPlayer::setBackgroundMusicVolume(float volume) {
    record(fmtVolume("setBackgroundMusicVolume", volume));
}

// Matches the start of the line only, so "stopEffect 1" also counts "stopEffect 12"; an empty
// prefix counts every line.
int RecordingAudioPlayer::count(const std::string& prefix) const {
    int n = 0;
    for (const auto& op : ops)
        if (op.compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
}

}  // namespace Zem
