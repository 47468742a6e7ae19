// The sound-effect table: every effect id of the game and its file.
#include <string>

#include "app/Entries.h"
#include "engine/AudioEngine.h"

namespace {

// One row of the table; initSound turns the file field into the path that is loaded.
struct SoundEntry {
    unsigned int id;
    const char* file;  // a name under "winSoundEffect/" or a full path
};

// Each row carries its own id, so the gaps and the row order have no effect on which sound an id
// gets. Keep ids unique when adding a row.
const SoundEntry kSounds[] = {
    {0, "UIBtnPress"},
    {1, "ShowAlert"},
    {50, "CardMove"},
    {51, "BigLevel_futureBtn"},
    {52, "BigLevel_lockCard"},
    {53, "EnterLevel"},
    {99, "GameStartShout"},
    {100, "GameStart321"},
    {101, "SelectCorrect"},
    {102, "SelectIncorrect"},
    {103, "GameGoalShow"},
    {104, "GameWin"},
    {105, "GameLose"},
    {106, "TimeWarning"},
    {107, "SelectCoin"},
    {108, "SelectShit"},
    {109, "SelectBox"},
    {110, "sound/effect/BombFuse.wav"},
    {111, "sound/effect/BombExplode.wav"},
    {112, "StarGet1"},
    {113, "StarGet2"},
    {120, "ClickEmpty"},
    {121, "SelectTime"},
    {150, "SkillEye"},
    {151, "SkillTime"},
    {152, "SkillClean"},
    {153, "SkillPK"},
    {200, "BuySuccess"},
    {201, "UnlockPlayer"},
    {202, "BuyCoin1"},
    {203, "BuyCoin2"},
    {204, "BuyCoin3"},
    {205, "BuyCoin4"},
    {206, "BuyCoin5"},
    {300, "SkillUpdate"},
    {401, "LevelUp"},
    {403, "sound/effect/startWalk.wav"},
    {404, "sound/effect/startLaugh.wav"},
    {405, "sound/effect/vsEnd.wav"},
};

}  // namespace

void initSound() {
    Zem::AudioEngine& audio = *Zem::AudioEngine::create();
    for (const SoundEntry& s : kSounds) {
        std::string file = s.file;
        // A slash marks a complete path. "CardMove" becomes "winSoundEffect/CardMove.wav", while
        // "sound/effect/BombFuse.wav" is used as it stands. A bare name must therefore leave out
        // the extension, and a full path must include it.
        if (file.find('/') == std::string::npos) file = "winSoundEffect/" + file + ".wav";
        audio.loadSound(file, s.id);
    }
}
