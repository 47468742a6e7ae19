// The compiled-in entity definitions registered at start-up, after the atlas: pictures
// shown whole, named pictures, strips, per-world pictures, picture-set copies for each
// sheet, and the level cards. Registration records names only; textures load on first use.
#include "game/data/PictureSheet.h"

#include <string>

#include "app/Entries.h"
#include "engine/EntityInfo.h"
#include "engine/services/Platform.h"

namespace {

using Zem::EntityInfo;
using Zem::EntityInfoManager;

std::string format(const char* pattern, int a) { return Zem::createStringFromFormat(pattern, a); }
std::string format(const char* pattern, int a, int b) { return Zem::createStringFromFormat(pattern, a, b); }

// Each entry is an animation name followed by its texture and frame count. All the animations go
// into one definition, which is registered once it is complete.
void addStrip(std::string const& name, std::initializer_list<std::pair<const char*, std::pair<std::string, int>>> anims) {
    EntityInfo info;
    for (auto const& a : anims) info.addAnimationInfo(a.first, Zem::createAnimationInfo(a.second.first, a.second.second));
    EntityInfoManager::getSingleton().addEntityInfo(name, info);
}

// Shorthand for a strip with a single animation, which is named "Static".
void addStrip(std::string const& name, std::string const& texture, int frames) {
    addStrip(name, {{"Static", {texture, frames}}});
}

}  // namespace

// Must run after the atlas is loaded and the entity manager exists, because addEntity looks up the
// atlas's picture sets to copy them.
void initData() {
    using Zem::addStaticEntity;
    static const char* const kWhole[] = {
        "UI/objCard.png", "UI/aniRot.png",     "Background/main.png", "UI/right.png",         "UI/wrong.png",
        "logic/basic.png", "logic/boss.png",   "logic/special.png",   "logic/finished.png",   "logic/notFinished.png",
    };
    for (const char* texture : kWhole) addStaticEntity(texture);
    // Both folders are numbered 1 to 22, so one loop serves them; raising the bound needs a new
    // picture in each.
    for (int i = 1; i <= 22; ++i) {
        addStaticEntity(format("boss/%d.png", i));
        addStaticEntity(format("talk/%d.png", i));
    }

    // Each row is the entity name, then its texture.
    static const char* const kNamed[][2] = {
        {"ppt", "UI/ppt.png"},          {"ppt_light", "UI/ppt_light_alpha.png"},
        {"light", "UI/light_alpha.png"}, {"Ready", "UI/ready.png"},
        {"Go", "UI/go.png"},            {"BombSmoke", "effect/bomb_cloud.png"},
        {"Coin", "logic/coin2.png"},    {"Time", "logic/time.png"},
        {"Dark", "Background/dark.png"}, {"Treasure", "logic/treasure.png"},
    };
    for (auto const& row : kNamed) addStaticEntity(row[0], row[1]);

    addEntity();
    addLevels();
    initSound();
}

void addEntity() {
    addStrip("Star", "UI/star.png", 2);
    addStrip("Counter", "UI/counter.png", 3);
    addStrip("StartPlayer", {{"Walk", {"start/char_move.png", 4}}, {"Idle", {"start/char_idle.png", 7}}});
    addStrip("StartPlayerChristmas",
             {{"Walk", {"start/christmas/char_move.png", 4}}, {"Idle", {"start/christmas/char_idle.png", 7}}});

    // An index of 3 would give Block3 with two frames and GameBG3 with one, both from level/game,
    // plus the start picture level/start/3.jpg.
    for (int b : Zem::kBackgroundIndexes) {
        addStrip(format("Block%d", b), format("level/game/block%d.png", b), 2);
        addStrip(format("GameBG%d", b), format("level/game/bg%d_alpha.png", b), 1);
        Zem::addStaticEntity(format("level/start/%d.jpg", b));
        // The entity is named by background but its texture by sheet, so backgrounds on the same
        // sheet share one picture.
        Zem::addStaticEntity(format("Shit_Effect_%d", b), format("effect/shit%d.png", Zem::pictureSheetOfBackground(b)));
    }

    // Each picture set again for each sheet: same animations and frame rectangles, the
    // sheet's texture. A set missing from the atlas gives an empty definition.
    EntityInfoManager& manager = EntityInfoManager::getSingleton();
    // Three sheets times eleven sets make 33 definitions. The sheet numbers skip 3, so they are
    // listed rather than counted.
    for (int sheet : {1, 2, 4}) {
        for (int set = 1; set <= 11; ++set) {
            // Starts empty for each pair, so a set that is not found still registers its name,
            // without animations.
            EntityInfo copy;
            if (EntityInfo const* atlas = manager.getEntityInfo(format("P%d", set))) {
                // Set 1 has its own file pattern and the others are numbered one lower: on sheet
                // 2, set 1 uses tex/s_2.png and set 5 uses tex/4_2.png.
                std::string texture = set == 1 ? format("tex/s_%d.png", sheet) : format("tex/%d_%d.png", set - 1, sheet);
                for (auto const& [name, anim] : atlas->getAnimations()) {
                    // Works on a copy, so the atlas's own definition keeps its texture for the
                    // next sheet.
                    Zem::AnimationInfo a = anim;
                    a.texture = texture;
                    copy.addAnimationInfo(name, a);
                }
            }
            // Here the set number is not lowered: set 5 on sheet 2 is registered as P5_2.
            manager.addEntityInfo(set == 1 ? format("P1_%d", sheet) : format("P%d_%d", set, sheet), copy);
        }
    }
}

void addLevels() {
    for (int n = 0; n <= 14; ++n) addStrip(format("Level%d", n), format("level/frontPage/%d.png", n), 3);
    // The extra cards take negative numbers: i = 2 registers "Level-2" from extra2.png.
    for (int i = 1; i <= 2; ++i) addStrip(format("Level%d", -i), format("level/frontPage/extra%d.png", i), 3);
    // The three mode cards reuse the pictures of Level0, Level1 and Level2, so changing one of
    // those files changes both cards.
    addStrip("ChooseEndless", "level/frontPage/0.png", 3);
    addStrip("ChooseStory", "level/frontPage/1.png", 3);
    addStrip("ChooseLuckySpin", "level/frontPage/2.png", 3);
}
