#pragma once
// File access shared by the content catalogues: whole-file reads of packaged resources,
// the per-language folder of the data files and the current language.
#include <string>

namespace Zem {

// The whole resource as text; false (and an empty text) when it is missing or empty.
bool readCatalogText(const char* path, std::string& text);

// "localeRes/<lang>/<name>" for the player's language ("cn", "zhk", "en").
std::string catalogLocalePath(const char* name);

// The player's language: 0 English, 1 simplified Chinese, 2 traditional Chinese.
int catalogLanguage();

}  // namespace Zem
