#pragma once
// The translation table: English texts, exactly as the code writes them, to their text in
// the player's language. Filled from "data/chs.locale" or "data/cht.locale".
#include <map>
#include <string>

#include "engine/Singleton.h"

namespace Zem {

class LocaleManager : public Singleton<LocaleManager> {
public:
    // Creates the empty table once.
    static void init() { create(); }

    // Empties the table, then reads `path` when it is not null. Each line holds the key
    // between its first and second double quote and the translation between its third and
    // fourth; reading stops at an empty line, a line "End", a line with fewer than four
    // quotes, or the end of the file. The first entry of a key wins.
    void load(const char* path);

    // The translation, or null when the table has none.
    const std::string* find(const std::string& text) const;
    size_t size() const { return m_table.size(); }
    std::map<std::string, std::string> const& entries() const { return m_table; }

private:
    std::map<std::string, std::string> m_table;
};

// The translation of `text`, or `text` itself when there is none (or no table).
std::string getLocaleString(const std::string& text);
std::string getLocaleString(const char* text);
// The translation of a printf format when it takes the same conversions in the same order;
// otherwise `format` itself, so a damaged translation never reads an argument of the wrong
// type.
std::string getLocaleFormat(const char* format);
// The conversions of a printf format in order ("%%" takes none; '*' counts as one).
std::string formatConversions(const char* format);

// "localeRes/<folder>/<file>", the folder "cn" for language 1 (simplified Chinese), "zhk" for
// 2 (traditional Chinese), "en" otherwise.
std::string getLocaleResPath(int language, const char* file);

}  // namespace Zem
