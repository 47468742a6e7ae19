#include "game/data/CatalogFiles.h"

#include "engine/LocaleManager.h"
#include "engine/services/Platform.h"
#include "game/player/PlayerRecord.h"

namespace Zem {

bool readCatalogText(const char* path, std::string& text) {
    text.clear();
    unsigned long size = 0;
    unsigned char* data = getFileData(path, "r", &size);
    if (!data || size == 0) {
        delete[] data;
        return false;
    }
    text.assign(reinterpret_cast<const char*>(data), size);
    delete[] data;
    return true;
}

// The player's setting; before the game record exists (a catalogue used on its own) the
// platform's language, which is what a new record starts with.
int catalogLanguage() {
    if (PlayerRecord::isAvalible()) return PlayerRecord::getInstance()->m_language;
    return getCurrentLanguage();
}

std::string catalogLocalePath(const char* name) { return getLocaleResPath(catalogLanguage(), name); }

}  // namespace Zem
