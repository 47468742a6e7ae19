#pragma once
// The packed texture atlas: "image.xml" turned into entity definitions, one per packed
// image, one animation per rectangle (or row of equal rectangles) in it.
#include <string>

#include "engine/Singleton.h"

namespace Zem {

class PackTextureInfoManager : public Singleton<PackTextureInfoManager> {
public:
    // Creates the singleton and loads the atlas; a second call does nothing.
    static void init();
    // Reads "image.xml" and registers its definitions with the EntityInfoManager.
    static void load();
    // The same from text already in memory (modified in place: line ends are normalised).
    static void loadFromText(char* text, std::size_t length);

    PackTextureInfoManager() { load(); }
};

}  // namespace Zem
