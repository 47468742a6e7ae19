#pragma once
// File access shared by the content catalogues: whole-file reads of packaged resources,
// the per-language folder of the data files and the current language.
#include <string>

namespace Zem {

// The whole resource as text; false (and an empty text) when it is missing or empty.
bool readCatalogText(const char* path, std::string& text);

// Reads `path` and returns parse(text), the number of entries it stored; 0 when the file is
// missing or empty.
template <typename Parse>
int loadCatalogFile(const char* path, Parse parse) {
    std::string text;
    return readCatalogText(path, text) ? parse(text) : 0;
}

// "localeRes/<lang>/<name>" for the player's language ("cn", "zhk", "en").
std::string catalogLocalePath(const char* name);

// The player's language: 0 English, 1 simplified Chinese, 2 traditional Chinese.
int catalogLanguage();

}  // namespace Zem
