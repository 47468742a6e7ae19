#include "game/data/CatalogFiles.h"

#include "app/Platform.h"
#include "engine/LocaleManager.h"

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

// Until the player record exists the platform's language stands in for its setting.
int catalogLanguage() { return getCurrentLanguage(); }

std::string catalogLocalePath(const char* name) {
    int lang = catalogLanguage();
    const char* folder = lang == 1 ? "cn" : lang == 2 ? "zhk" : "en";
    return createStringFromFormat("localeRes/%s/%s", folder, name ? name : "");
}

std::string catalogText(const char* english) { return getLocaleString(english ? english : ""); }

}  // namespace Zem
