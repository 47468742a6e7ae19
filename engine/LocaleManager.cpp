/*
 * Reads quoted text pairs from a file into a map and answers lookups with the translation, or with
 * the caller's own text when there is none. The free functions reach the map through the
 * singleton, so they also work before it exists. Formats pass one more check: their conversions
 * must match those of the translation.
 */
#include "engine/LocaleManager.h"

#include <cstring>

#include "engine/services/Platform.h"

namespace Zem {

void LocaleManager::load(const char* path) {
    m_table.clear();
    if (!path) return;
    unsigned long size = 0;
    unsigned char* data = getFileData(path, "r", &size);
    if (!data || size == 0) {
        delete[] data;
        return;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    delete[] data;

    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // With CRLF line ends a last line "End\r" fails both tests here, but it has no quotes and
        // so still stops the loop below.
        if (line.empty() || line == "End") break;
        size_t q1 = line.find('"');
        if (q1 == std::string::npos) break;
        size_t q2 = line.find('"', q1 + 1);
        if (q2 == std::string::npos) break;
        size_t q3 = line.find('"', q2 + 1);
        if (q3 == std::string::npos) break;
        size_t q4 = line.find('"', q3 + 1);
        if (q4 == std::string::npos) break;
        m_table.emplace(line.substr(q1 + 1, q2 - q1 - 1), line.substr(q3 + 1, q4 - q3 - 1));
    }
}

// The pointer leads into the map and is dangling after the next load(), which clears it.
const std::string* LocaleManager::find(const std::string& text) const {
    auto it = m_table.find(text);
    return it == m_table.end() ? nullptr : &it->second;
}

std::string getLocaleString(const std::string& text) {
    if (LocaleManager* table = LocaleManager::getSingletonPtr())
        if (const std::string* found = table->find(text)) return *found;
    return text;
}

std::string getLocaleString(const char* text) { return getLocaleString(std::string(text ? text : "")); }

std::string formatConversions(const char* format) {
    std::string out;
    for (const char* p = format; p && *p; ++p) {
        if (*p != '%') continue;
        ++p;
        if (*p == '%') continue;
        // strchr also matches the terminating zero, so *p is tested first. "%-5d of %.*s" gives
        // "d*s".
        while (*p && std::strchr("-+ #0123456789.*hlLqjzt", *p)) {
            if (*p == '*') out += '*';
            ++p;
        }
        if (!*p) {
            out += '?';
            break;
        }
        out += *p;
    }
    return out;
}

std::string getLocaleFormat(const char* format) {
    std::string translated = getLocaleString(format);
    // "%d of %s" yields "ds"; a translation that swaps the two yields "sd" and is rejected.
    return formatConversions(translated.c_str()) == formatConversions(format) ? translated
                                                                               : std::string(format ? format : "");
}

std::string getLocaleResPath(int language, const char* file) {
    const char* folder = language == 1 ? "cn" : language == 2 ? "zhk" : "en";
    return createStringFromFormat("localeRes/%s/%s", folder, file ? file : "");
}

}  // namespace Zem
