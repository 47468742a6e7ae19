/*
 * Builds the catalogue of pictures from text lines, measures each one in its atlas and finds
 * pictures by set, index, shape or chance. init() adds the five special pictures first, then the
 * catalogue file, then the tag names; the random choices depend on the specials holding indexes 0
 * to 4. allPics owns the objects, while the set lists, the ad list and the shape index hold the
 * same pointers without owning them. The atlas data must be loaded before a PicInfo is built,
 * because its size is read once in the constructor.
 */
#include "game/data/PicInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "engine/Camera.h"
#include "engine/EntityInfo.h"
#include "engine/Globals.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"
#include "game/data/CatalogFiles.h"

namespace Zem {

// Returned by reference for unknown tags, so it has to live as long as the program.
const LocaleInfo LocaleInfo::NULLLocaleInfo;

namespace {

bool isSeparator(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string> splitTokens(std::string const& text) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSeparator(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !isSeparator(text[i])) ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Edge length of a set's atlas image in pixels.
float atlasEdge(std::string const& id) {
    if (id == "P1") return 512.0f;
    if (id == "P3") return 2048.0f;
    return 1024.0f;
}

}  // namespace

// ------------------------------------------------------------------ PicInfo

PicInfo::PicInfo(std::string const& line, PicObjType t) : type(t) {
    // The order matters: the atlas lookup needs the id and name from parse(), and the cell size
    // needs the pixel size.
    parse(line);
    _readPixelSize();
    computeMinMaxSize();
}

void PicInfo::parse(std::string const& rawLine) {
    std::string line = rawLine;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    id.clear();
    name.clear();
    tags.clear();
    altTags.clear();
    noMirror = noUpsideDown = false;

    size_t space = line.find_first_of(" \t");
    std::string first = line.substr(0, space);
    size_t underscore = first.find('_');
    // Only the first underscore separates id and name, so "P2_a_b" gives id "P2" and name "a_b".
    // Without an underscore the whole word is the id and the name stays empty.
    id = first.substr(0, underscore);
    if (underscore != std::string::npos) name = first.substr(underscore + 1);
    if (space == std::string::npos) return;

    std::vector<std::string> rest = splitTokens(line.substr(space + 1));
    if (rest.empty()) return;
    // The last word is always taken as the flags, and a word that is no number counts as 0. "P2_7
    // red round | shiny 3" gives the tags red and round, the alternative tag shiny, and both flags
    // set.
    int flags = std::atoi(rest.back().c_str());
    noMirror = (flags & 1) != 0;
    noUpsideDown = (flags & 2) != 0;
    rest.pop_back();
    bool alt = false;
    for (auto const& token : rest) {
        if (token == "|") {
            alt = true;
            continue;
        }
        (alt ? altTags : tags).insert(token);
    }
}

void PicInfo::_readPixelSize() {
    // Zero is the result whenever the atlas data, the entity, the animation or its first frame is
    // missing.
    width = height = 0;
    EntityInfoManager* entities = EntityInfoManager::getSingletonPtr();
    if (!entities) return;
    EntityInfo const* info = entities->getEntityInfo(id + "_1");
    AnimationInfo const* anim = info ? info->getAnimationInfo(name) : nullptr;
    if (!anim || anim->frames.empty()) return;
    RectTexCoordInfo const& f = anim->frames.front();
    float edge = atlasEdge(id);
    // Texture coordinates are fractions of the atlas edge: a span from 0.25 to 0.5 on a 1024 pixel
    // atlas is 256 pixels.
    width = (f.trU - f.tlU) * edge;
    height = (f.blV - f.tlV) * edge;
}

void PicInfo::computeMinMaxSize() {
    int longer = static_cast<int>(std::max(width, height));
    float cells = longer / (WORLD_CELL_SIZE * PIC_CELL_SIZE_K);
    int size = static_cast<int>(cells);
    // Rounds to the nearest cell, with an exact half going down: 3.5 becomes 3 and 3.6 becomes 4.
    // The limits are applied afterwards.
    if (cells - size > 0.5f) ++size;
    size = std::min(std::max(size, MIN_CELL_SIZE), MAX_CELL_SIZE);
    minSize = maxSize = size;
}

void PicInfo::getWidthHeightFromMaxSize(int& w, int& h, int size) const {
    if (!hasImage()) {
        w = h = size;  // no image to take an aspect from: a square box
        return;
    }
    if (isWidthLarge()) {
        w = size;
        // The longer side takes the full size and the shorter one is rounded up, so a thin picture
        // still fills at least one cell. A 200 by 90 picture at size 4 needs 4 by 2 cells, since
        // 1.8 is raised to 2.
        h = static_cast<int>(std::ceil(size * height / width));
    } else {
        h = size;
        w = static_cast<int>(std::ceil(size * width / height));
    }
}

Vector2 PicInfo::getSizeFromSize(Vector2 const& box) const {
    // The longer side of the box sets the scale, whatever its direction. A 200 by 100 picture in a
    // 100 by 60 box becomes 100 by 50.
    float m = std::max(box.x, box.y);
    if (!hasImage()) return Vector2(m, m);
    if (isWidthLarge()) return Vector2(m, m * height / width);
    return Vector2(m * width / height, m);
}

std::string PicInfo::getRandomTag() const {
    if (tags.empty()) return std::string();
    auto it = tags.begin();
    std::advance(it, randomRange(0, static_cast<int>(tags.size()) - 1));
    return *it;
}

int getIDFromEnt(std::string const& id) {
    int n = 0;
    // Set numbers start at 1 and the result at 0: "P1" gives 0 and "P12" gives 11. Text that does
    // not start with P and a number gives -1.
    if (std::sscanf(id.c_str(), "P%d", &n) != 1) return -1;
    return n - 1;
}

// ------------------------------------------------------------------ PicInfoManager

void PicInfoManager::init() {
    if (ms_singleton) return;
    PicInfoManager* m = Singleton<PicInfoManager>::create();
    m->addSpecialPics();
    std::string text;
    if (readCatalogText("data/ios/info.txt", text)) m->loadCatalog(text);
    if (readCatalogText("data/ios/lc.txt", text)) m->loadTagNames(text);
}

void PicInfoManager::destroy() { Singleton<PicInfoManager>::destroy(); }

PicInfoManager::PicInfoManager() = default;

PicInfoManager::~PicInfoManager() {
    // Deletes through allPics alone; the other containers point to the same objects, and deleting
    // there too would free them twice.
    for (PicInfo* p : allPics) delete p;
}

void PicInfoManager::addSpecialPics() {
    static const struct {
        const char* line;
        PicObjType type;
    } kSpecials[] = {
        {"P1_coin 0", PIC_OBJ_COIN}, {"P1_shit 0", PIC_OBJ_SHIT}, {"P1_bomb 0", PIC_OBJ_BOMB},
        {"P1_box 0", PIC_OBJ_BOX},   {"P1_time 0", PIC_OBJ_TIME},
    };
    // The table order fixes the indexes: coin 0, bomb 2, box 3, time 4. An entry without an image
    // is only logged and still added, because leaving it out would shift all later indexes.
    for (auto const& s : kSpecials) {
        PicInfo* p = new PicInfo(s.line, s.type);
        p->tags.clear();
        if (!p->hasImage()) logString(createStringFromFormat("picture %s_%s has no image", p->id.c_str(), p->name.c_str()).c_str());
        _add(p);
    }
}

int PicInfoManager::loadCatalog(std::string const& text) {
    int added = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        std::string line = text.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        pos = end == std::string::npos ? text.size() : end + 1;
        // Removed before the comparison, so an end mark with a Windows line ending is recognized
        // too.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "End") break;
        if (line.empty()) continue;
        PicInfo* p = new PicInfo(line, PIC_OBJ_NORMAL);
        int set = getIDFromEnt(p->id);
        // Only sets P1 ... P12 have counters; a picture the atlas cannot show would be
        // laid into the field as an empty box.
        if (set < 0 || set >= SET_COUNT || !p->hasImage()) {
            logString(createStringFromFormat("skip picture \"%s\": %s", line.c_str(),
                                             set < 0 || set >= SET_COUNT ? "no set P1 to P12" : "no image").c_str());
            // The picture is in none of the containers yet, so it can be deleted without leaving a
            // pointer behind.
            delete p;
            continue;
        }
        ++idCounts[set];
        m_setPics[set].push_back(p);
        _add(p);
        // Ad pictures stay in the normal lists as well, so random choices can return them too.
        if (p->id == "P8" && p->name == "14") adsPics.push_back(p);
        ++added;
    }
    return added;
}

int PicInfoManager::loadTagNames(std::string const& text) {
    std::vector<std::string> words;
    size_t i = 0;
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (i < text.size()) {
        while (i < text.size() && space(text[i])) ++i;
        size_t start = i;
        while (i < text.size() && !space(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    // Words are split at white space, so names of several words are written with underscores:
    // "big_cat" becomes "big cat".
    auto spaced = [](std::string s) {
        std::replace(s.begin(), s.end(), '_', ' ');
        return s;
    };
    int added = 0;
    // Each entry takes four words: the tag, one word kept as written and two names. An incomplete
    // group at the end is ignored.
    for (size_t k = 0; k + 4 <= words.size(); k += 4) {
        if (words[k] == "End") break;
        LocaleInfo info{words[k + 1], spaced(words[k + 2]), spaced(words[k + 3])};
        // The first entry for a tag wins; a repeated one changes nothing and is not counted.
        if (tagLocales.emplace(words[k], info).second) ++added;
        platformPrint("load %s\n", words[k].c_str());
    }
    return added;
}

void PicInfoManager::_add(PicInfo* pic) {
    // The index is the position the picture is about to get, so it must be set before the push.
    pic->index = static_cast<int>(allPics.size());
    allPics.push_back(pic);
    _insertIntoWHMap(pic);
}

int PicInfoManager::_getWHIndex(int w, int h, int s) {
    // Sorting the sides makes the key independent of orientation, so 4 by 2 and 2 by 4 cells share
    // one.
    float shortSide = static_cast<float>(w > h ? h : w);
    float longSide = static_cast<float>(w > h ? w : h);
    if (longSide > MAX_CELL_SIZE) {
        shortSide = shortSide * MAX_CELL_SIZE / longSide;
        longSide = MAX_CELL_SIZE;
    }
    int a = static_cast<int>(shortSide);
    int b = static_cast<int>(longSide);
    // The sides are reduced to their ratio, and the minimum of 1 avoids a division by zero. For 4
    // by 2 at size 4, with the limit at 4 or more, the divisor is 2 and the key is 400 + 10 + 2 =
    // 412.
    int g = std::max(getGCD(a, b), 1);
    int q = a / g;
    if (q == 0) q = 1;
    return 100 * s + 10 * q + b / g;
}

void PicInfoManager::_insertIntoWHMap(PicInfo* pic) {
    // Adds one entry per allowed size; computeMinMaxSize() sets both limits equal, which makes it
    // a single entry.
    for (int s = pic->maxSize; s >= pic->minSize; --s) {
        int w = 0, h = 0;
        pic->getWidthHeightFromMaxSize(w, h, s);
        sizeIndex.emplace(_getWHIndex(w, h, s), pic);
    }
}

PicInfo* PicInfoManager::getPicInfo(int index) const {
    if (index < 0 || index >= static_cast<int>(allPics.size())) return nullptr;
    return allPics[index];
}

PicInfo* PicInfoManager::getRandomPicFromId(int k) const {
    // Sets are numbered from 1 here. An unknown or empty set falls through to a choice among all
    // catalogue pictures, without the five specials in front.
    if (k >= 1 && k <= SET_COUNT && !m_setPics[k - 1].empty()) {
        std::vector<PicInfo*> const& pics = m_setPics[k - 1];
        return pics[randomRange(0, static_cast<int>(pics.size()) - 1)];
    }
    int files = static_cast<int>(allPics.size()) - 5;
    if (files <= 0) return nullptr;
    return allPics[5 + randomRange(0, files - 1)];
}

PicInfo* PicInfoManager::getRandomTresure() const {
    if (allPics.size() < 5) return nullptr;
    // Both draws give 0 to 100. The first picks the coin in 20 of 101 cases; otherwise the second
    // gives index 0 for 0 and 1, index 1 up to 29, the bomb from 30 to 62 and the box from 63. The
    // time picture at index 4 is not among the results.
    long a = lrand48() % 101;
    if (a <= 19) return allPics[0];
    long b = lrand48() % 101;
    if (b <= 1) return allPics[0];
    if (b <= 29) return allPics[1];
    if (b >= 63) return allPics[3];
    return allPics[2];
}

PicInfo* PicInfoManager::getAdsPic(int i) const {
    if (adsPics.empty()) return nullptr;
    // An index outside the list gets the first ad picture, so null means that there are none at
    // all.
    if (i >= 0 && i < static_cast<int>(adsPics.size())) return adsPics[i];
    return adsPics[0];
}

PicInfo* PicInfoManager::getPicInfoByWH(int w, int h, PicInfo const* excluded) const {
    auto range = sizeIndex.equal_range(_getWHIndex(w, h, std::max(w, h)));
    size_t count = static_cast<size_t>(std::distance(range.first, range.second));
    if (count == 0) return nullptr;
    // A single match is returned even if it is the excluded picture.
    if (count == 1) return range.first->second;
    size_t n = static_cast<unsigned long>(lrand48()) % count;
    auto it = std::next(range.first, static_cast<long>(n));
    if (it->second != excluded) return it->second;
    // At least two entries match here, so the excluded one has a neighbour: the next entry for the
    // first position, the previous one otherwise. This avoids drawing again.
    return n == 0 ? std::next(it)->second : std::prev(it)->second;
}

LocaleInfo const& PicInfoManager::getLocaleInfo(std::string const& tag) const {
    auto it = tagLocales.find(tag);
    return it == tagLocales.end() ? LocaleInfo::NULLLocaleInfo : it->second;
}

}  // namespace Zem
