// The real online playfield under a stream of arrays from the match transport: peers announce
// themselves, then arbitrary arrays with arbitrary sender ids arrive through the receive entry
// while the playfield runs its frames (faces glide, attacks slide in and throw, the game may
// end and its result frame come up). Besides what AddressSanitizer finds, it aborts when the
// playfield holds what no message may give it: more than four players, a peer's name that is
// not short valid UTF-8 or an icon outside 1-22, an ended game playing again, or messages
// left waiting while the playfield is up.
//
// Input: byte 0 the scene (bit 0: the QQ variant, bit 1: still in the count-down, bits 2-3:
// how many peers announce themselves first), then records of a sender id (signed byte), a
// length n (byte) and n bytes of array.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

#include "app/MatchEntries.h"
#include "backends/common/DirectoryFileSystem.h"
#include "engine/AudioEngine.h"
#include "engine/EntityInfo.h"
#include "engine/Globals.h"
#include "engine/LocaleManager.h"
#include "engine/SceneManager.h"
#include "engine/TextManager.h"
#include "engine/Texture.h"
#include "engine/services/HostBridge.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"
#include "engine/ui/UIWindow.h"
#include "game/data/MissionManager.h"
#include "game/data/PicInfo.h"
#include "game/effects/EffectManager.h"
#include "game/player/GameRecord.h"
#include "game/states/State.h"
#include "game/states/StateManager.h"
#include "game/ui/ModuleUI.h"
#include "game/world/MultiPlayWorld.h"
#include "net/MultiPlayerMatchKit.h"
#include "net/OctetsStream.h"
#include "net/Protocol.h"
#include "net/VersusMessages.h"

using namespace Zem;

namespace {

const float kStep = 1.0f / 30;

class QuietLog : public ILogSink {
public:
    void write(LogPriority, const char*, const char*) override {}
    void print(const char*) override {}
};

// A rematch asks for the play screen; no screen is built here.
class NoStates : public IStateFactory {
public:
    IState* createStateById(int, void*) override { return nullptr; }
};

QuietLog s_log;
HostRegistry s_host;
BasicSystem s_system;
bool s_qq = false;

// Ten picture sets of one square picture each, as the playfield tests use.
void catalogue() {
    EntityInfoManager& infos = EntityInfoManager::getSingleton();
    std::string text, names;
    for (int k = 1; k <= 11; ++k) {
        EntityInfo set;
        AnimationInfo a;
        a.frames.push_back(RectTexCoordInfo(0, 0, 0.0625f, 0, 0, 0.0625f, 0.0625f, 0.0625f));
        a.texture = createStringFromFormat("set%d.png", k);
        AnimationInfo special = a;  // 64 x 64 pixels of a 512 texture: 2 x 2 cells
        special.frames[0] = RectTexCoordInfo(0, 0, 0.125f, 0, 0, 0.125f, 0.125f, 0.125f);
        if (k == 1)
            for (const char* s : {"coin", "shit", "bomb", "box", "time"}) set.addAnimationInfo(s, special);
        else
            set.addAnimationInfo("1", a);
        for (int sheet : {1, 2, 4}) infos.addEntityInfo(createStringFromFormat("P%d_%d", k, sheet), set);
        if (k == 1) continue;
        text += createStringFromFormat("P%d_1 s%d all 0\n", k, k);
        names += createStringFromFormat("s%d x s%d s%ds\n", k, k, k);
    }
    names += "all x all alls\n";
    PicInfoManager* m = PicInfoManager::create();
    m->addSpecialPics();
    m->loadCatalog(text);
    m->loadTagNames(names);
}

std::vector<unsigned char> announcement(int icon) {
    OctetsStream os;
    Protocols::PlayerInfo(createStringFromFormat("peer %d", icon), icon, 3).encode(os);
    return std::vector<unsigned char>(os.data().begin(), os.data().end());
}

bool validUtf8(const std::string& s) { return Protocols::sanitizeUtf8(s, s.size()) == s; }

// What no message may give the playfield.
void check(MultiPlayWorld const& w) {
    if (w.getPlayerCount() > 4 || w.players().size() > 4) abort();
    for (const auto& kv : w.players()) {
        const MultiPlayerInfo& p = kv.second;
        if (kv.first < 0) abort();
        const bool own = kv.first == 0 || (s_qq && kv.first == 1);
        if (own) continue;
        if (p.name.size() > Protocols::MAX_PLAYER_NAME_BYTES || !validUtf8(p.name)) abort();
        if (p.iconId < 1 || p.iconId > 22) abort();
    }
    if (MultiPlayerMatchKit::getSingleton().pendingCount() != 0) abort();
}

bool ended(LevelMode m) { return m == LEVEL_WIN || m == LEVEL_LOSE; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static std::string writable =
        (std::filesystem::temp_directory_path() / ("zem-fuzz-online-" + std::to_string(getpid()))).string();
    std::filesystem::create_directories(writable + "/Documents");
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(writable, ec);
    });
    static DirectoryFileSystem files(ZEM_ASSETS_DIR, writable);
    s_host.add(HOST_GAME_LOGIC, "isQQ", "()Z", [](const HostArgs&) { return HostValue::ofBool(s_qq); });
    Services& s = services();
    s.log = &s_log;
    s.host = &s_host;
    s.files = &files;
    s.system = &s_system;
    std::filesystem::create_directories(getUserDocDirectory());
    phoneSize = Vector2(480, 320);
    MissionManager::init();
    LocaleManager::init();
    EffectManager::create();
    TextManager::create();
    AudioEngine::create();
    TextureManager::create();
    EntityInfoManager::create();
    GameRecord::create();
    catalogue();
    StateManager::create(new NoStates);
    ModuleUI::createWindow(phoneSize);
    Protocols::initProtocols();
    MultiPlayerMatchKit::init(2, 4, KIT_PELO, new IMultiPlayerMatchDelegate);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    srand48(7);
    const uint8_t scene = data[0];
    s_qq = (scene & 1) != 0;
    MultiPlayerMatchKit& kit = MultiPlayerMatchKit::getSingleton();
    kit.hostMatch();  // nothing left from the last input

    SceneManager field("MainScene", Vector2(0, 0), phoneSize, worldPos);
    UIWindow window(&field.getCamera());
    auto* world = new MultiPlayWorld(&field, &window, 480, 240, 20.0f, 0.2f, 5, 1);
    world->initWithNoSave();
    if (!(scene & 2)) world->setMode(LEVEL_PLAY);
    const int peers = (scene >> 2) & 3;
    for (int id = 1; id <= peers; ++id) {
        std::vector<unsigned char> info = announcement(id + 4);
        nativeReceiveData(info.data(), static_cast<long>(info.size()), static_cast<long>(info.size()), id);
    }
    check(*world);

    EffectManager& effects = EffectManager::getSingleton();
    size_t at = 1;
    LevelMode last = world->m_mode;
    while (at + 2 <= size) {
        const int sender = static_cast<int8_t>(data[at]);
        const size_t n = std::min<size_t>(data[at + 1], size - at - 2);
        nativeReceiveData(data + at + 2, static_cast<long>(n), static_cast<long>(n), sender);
        at += 2 + n;
        for (int i = 0; i < 3; ++i) {
            world->update(kStep);
            effects.update(kStep);
        }
        check(*world);
        if (ended(last) && world->m_mode != last) abort();
        last = world->m_mode;
    }
    // Attacks under way slide in, throw and leave.
    for (int i = 0; i < 150; ++i) {
        world->update(kStep);
        effects.update(kStep);
    }
    check(*world);

    // As a screen ends: the effects first (they hold the world's entities), then the world.
    effects.clearEffects();
    delete world;
    ModuleUI::resetForTests();
    ModuleUI::createWindow(phoneSize);
    return 0;
}
