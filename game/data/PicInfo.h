#pragma once
// The picture catalogue: every findable picture with its set, size in cells, tags and
// placement flags, read from "data/ios/info.txt", and the display names of the tags from
// "data/ios/lc.txt". Loaded once at start-up, read-only afterwards.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Singleton.h"

namespace Zem {

enum PicObjType {
    PIC_OBJ_NORMAL = 0,
    PIC_OBJ_COIN = 1,
    PIC_OBJ_SHIT = 2,
    PIC_OBJ_BOMB = 3,
    PIC_OBJ_BOX = 4,
    PIC_OBJ_TIME = 5,
};

// Display names of one tag.
struct LocaleInfo {
    std::string measureWord;
    std::string singularName;
    std::string pluralName;
    static const LocaleInfo NULLLocaleInfo;
};

class PicInfo {
public:
    // Parses one catalogue line, then reads the picture's pixel size from its set's atlas
    // entity ("<id>_1", animation <name>) and derives the size in cells.
    PicInfo(std::string const& line, PicObjType type);
    PicInfo(PicInfo const&) = delete;
    PicInfo& operator=(PicInfo const&) = delete;

    // Fills id, name, both tag sets and both flags from a line. Tags are separated by
    // spaces or tabs; runs of separators count as one.
    void parse(std::string const& line);
    void computeMinMaxSize();
    bool isWidthLarge() const { return width >= height; }
    // The cell box of the picture when its longer side is `size` cells.
    void getWidthHeightFromMaxSize(int& w, int& h, int size) const;
    // The drawn size fitting the picture's aspect into a box.
    Vector2 getSizeFromSize(Vector2 const& box) const;
    // A uniformly chosen primary tag, "" when there is none.
    std::string getRandomTag() const;
    // False when the atlas has no frame for the picture (its size is then 0 x 0).
    bool hasImage() const { return width > 0 && height > 0; }

    std::string id;
    std::string name;
    std::set<std::string> tags;
    std::set<std::string> altTags;
    float width = 0;
    float height = 0;
    int minSize = 0;
    int maxSize = 0;
    PicObjType type = PIC_OBJ_NORMAL;
    int index = 0;
    bool noMirror = false;
    bool noUpsideDown = false;

private:
    void _readPixelSize();
};

// The set number after "P" minus one (-1 when the id does not read as "P%d").
int getIDFromEnt(std::string const& id);

class PicInfoManager : public Singleton<PicInfoManager> {
public:
    static constexpr int SET_COUNT = 12;

    // Creates the catalogue once: the special pictures, then "data/ios/info.txt", then
    // "data/ios/lc.txt".
    static void init();
    static void destroy();

    PicInfoManager();
    ~PicInfoManager();

    // Null when the index is outside the list.
    PicInfo* getPicInfo(int index) const;
    // A random picture of set P<k>. When that set has no pictures (or k is not 1 ... 12),
    // a random picture of the whole catalogue file; null only when the file gave none.
    PicInfo* getRandomPicFromId(int k) const;
    PicInfo* getRandomTresure() const;
    // Entry i of the advertisement pictures, the first when i is outside; null when none.
    PicInfo* getAdsPic(int i) const;
    // A random picture for a w x h cell box, preferring one other than `excluded`; null
    // when no picture has that box.
    PicInfo* getPicInfoByWH(int w, int h, PicInfo const* excluded) const;
    LocaleInfo const& getLocaleInfo(std::string const& tag) const;

    // The loading steps of init, each usable on its own.
    void addSpecialPics();
    // Adds the pictures of a catalogue text; returns how many were added.
    int loadCatalog(std::string const& text);
    // Adds the tag names of a names text; returns how many entries were new.
    int loadTagNames(std::string const& text);

    static int _getWHIndex(int w, int h, int s);

    std::vector<PicInfo*> allPics;
    std::vector<PicInfo*> adsPics;
    std::multimap<int, PicInfo*> sizeIndex;
    std::map<std::string, LocaleInfo> tagLocales;
    int idCounts[SET_COUNT] = {};

private:
    void _add(PicInfo* pic);
    void _insertIntoWHMap(PicInfo* pic);

    // The file pictures of each set, in file order.
    std::vector<PicInfo*> m_setPics[SET_COUNT];
};

}  // namespace Zem
