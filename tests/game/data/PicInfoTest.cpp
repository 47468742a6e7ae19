/*
 * Tests the picture catalogue from a single text line up to the shipped image sheets. A picture
 * takes its name, tags and flags from its line and its size from its atlas frame, so frames have
 * to be registered before pictures are built. The first tests use a small made-up atlas and check
 * parsing, size keys, loading and the random draws, with a fixed seed or fixed draws where chance
 * is involved. The later ones load the real pack and check that catalogue, atlas, tag names,
 * translations and sheet pixels agree.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "app/Entries.h"
#include "backends/common/ImageDecoders.h"
#include "engine/EntityInfo.h"
#include "engine/LocaleManager.h"
#include "engine/PackTextureInfoManager.h"
#include "game/data/PicInfo.h"
#include "tests/support/TestSupport.h"

using namespace Zem;

namespace {

using Tags = std::set<std::string>;

// Registers picture frames the way the atlas does: "<set>_1" holds one animation per
// picture, its frame given in pixels of the set's atlas edge.
struct Atlas {
    std::map<std::string, std::map<std::string, AnimationInfo>> sets;
    // A later frame of the same picture replaces the earlier one.
    void add(const std::string& set, const std::string& name, float w, float h) {
        // These edges must match the ones PicInfo uses to turn fractions back into pixels: 512 for
        // P1, 2048 for P3 and 1024 for the rest. A wrong edge would scale the sizes in all the
        // tests below.
        float edge = set == "P1" ? 512 : set == "P3" ? 2048 : 1024;
        AnimationInfo a;
        a.texture = "tex/fixture.png";
        // Texture coordinates are fractions of the edge, given as the top left, top right, bottom
        // left and bottom right corners. A 100-pixel width in P5 becomes 100 / 1024.
        a.frames.push_back(RectTexCoordInfo(0, 0, w / edge, 0, 0, h / edge, w / edge, h / edge));
        sets[set][name] = a;
        // The entity is built from scratch on each call, so the frames added earlier to this set
        // are put in again along with the new one.
        EntityInfo info;
        for (auto const& [n, anim] : sets[set]) info.addAnimationInfo(n, anim);
        EntityInfoManager::getSingleton().addEntityInfo(set + "_1", info);
    }
};

struct PicInfoTest : ::testing::Test {
    // The PicInfoManager is left to the tests, because pictures read their frames while being
    // loaded and each test fills the atlas first. The seed makes the random draws repeatable.
    void SetUp() override {
        EntityInfoManager::create();
        srand48(7);
    }
    void TearDown() override {
        PicInfoManager::destroy();
        EntityInfoManager::destroy();
    }
    Atlas atlas;
};

// The first token splits at its first underscore, so "P10_3_b" is set P10, picture "3_b". The last
// word after it holds the flags: 1 forbids mirroring, 2 forbids turning upside down and 3 forbids
// both. Words between are tags, with those after "|" kept apart as alternatives, and repeated tags
// collapse because they are stored in a set.
TEST_F(PicInfoTest, ParsesLines) {
    struct Case {
        const char* line;
        const char* id;
        const char* name;
        Tags tags, alt;
        bool noMirror, noUpsideDown;
    } cases[] = {
        {"P1_coin 0", "P1", "coin", {}, {}, false, false},
        {"P5_7 fruit apple | red 3", "P5", "7", {"apple", "fruit"}, {"red"}, true, true},
        {"P5_7 2", "P5", "7", {}, {}, false, true},
        {"P5_7 1", "P5", "7", {}, {}, true, false},
        {"P3_12", "P3", "12", {}, {}, false, false},
        {"P5_7 apple apple red 0", "P5", "7", {"apple", "red"}, {}, false, false},
        {"P5_7 apple | red\r", "P5", "7", {"apple"}, {}, false, false},  // "red" is the flags word
        {"P5_7 apple red 2\r", "P5", "7", {"apple", "red"}, {}, false, true},
        {"P5_7 apple | 1\r", "P5", "7", {"apple"}, {}, true, false},
        {"P5_7 apple  red\t| pear 3", "P5", "7", {"apple", "red"}, {"pear"}, true, true},
        {"P10_3_b toy 0", "P10", "3_b", {"toy"}, {}, false, false},
        {"P5_7\tapple\t2", "P5", "7", {"apple"}, {}, false, true},  // a tab ends the first token too
    };
    for (const Case& c : cases) {
        // No frame is registered for these lines, so only the fields taken from the text are
        // compared.
        PicInfo p(c.line, PIC_OBJ_NORMAL);
        EXPECT_EQ(c.id, p.id) << c.line;
        EXPECT_EQ(c.name, p.name) << c.line;
        EXPECT_EQ(c.tags, p.tags) << c.line;
        EXPECT_EQ(c.alt, p.altTags) << c.line;
        EXPECT_EQ(c.noMirror, p.noMirror) << c.line;
        EXPECT_EQ(c.noUpsideDown, p.noUpsideDown) << c.line;
    }
}

// Pixel size from the atlas frame, size in cells, cell box and size key.
TEST_F(PicInfoTest, SizesFromTheAtlasFrame) {
    // A cell is 32 pixels. The longer side sets the size, rounded and kept between 2 and 6: 100
    // pixels are 3.1 cells and give 3, 10 pixels give 2 and 300 give 6. The shorter side follows
    // in proportion, so 100 x 60 has 3 x 0.6 = 1.8, rounded to 2. The key joins the size, the
    // reduced short side and the reduced long side: 192 x 120 is 6 x 4 cells, reduced to 3 to 2,
    // hence 623.
    struct Case {
        const char* set;
        float w, h;
        int size, boxW, boxH, key;
    } cases[] = {
        {"P5", 100, 60, 3, 3, 2, 323},
        {"P5", 60, 100, 3, 2, 3, 323},
        {"P5", 80, 80, 2, 2, 2, 211},   // 2.5 cells rounds down
        {"P5", 81, 81, 3, 3, 3, 311},   // 2.53 rounds up
        {"P5", 10, 10, 2, 2, 2, 211},
        {"P5", 300, 20, 6, 6, 1, 616},
        {"P1", 96, 64, 3, 3, 2, 323},   // P1 frames are fractions of 512
        {"P3", 192, 120, 6, 6, 4, 623}, // P3 frames are fractions of 2048
    };
    for (const Case& c : cases) {
        // The frame is registered under the same name in each round and has to be there before the
        // picture is built on the next line.
        atlas.add(c.set, "7", c.w, c.h);
        PicInfo p(std::string(c.set) + "_7 x 0", PIC_OBJ_NORMAL);
        std::ostringstream what;
        what << c.set << " " << c.w << "x" << c.h;
        // Width and height are computed back from the fractions, so a small rounding error is
        // allowed.
        EXPECT_NEAR(c.w, p.width, 1e-3) << what.str();
        EXPECT_NEAR(c.h, p.height, 1e-3) << what.str();
        EXPECT_EQ(c.size, p.minSize) << what.str();
        EXPECT_EQ(c.size, p.maxSize) << what.str();
        int w = 0, h = 0;
        p.getWidthHeightFromMaxSize(w, h, p.maxSize);
        EXPECT_EQ(c.boxW, w) << what.str();
        EXPECT_EQ(c.boxH, h) << what.str();
        EXPECT_EQ(c.key, PicInfoManager::_getWHIndex(w, h, p.maxSize)) << what.str();
    }
}

TEST_F(PicInfoTest, SizeKeyIgnoresOrientationAndScalesLongBoxes) {
    // The sides are ordered and divided by their greatest common divisor, so 2 x 3 and 3 x 2 share
    // a key and 6 x 6 becomes 1 to 1. A box longer than the size is first scaled down to it: 12 x
    // 4 at size 6 is 6 x 2, reduced to 3 to 1, which gives 613.
    struct Case {
        int w, h, s, key;
    } cases[] = {
        {2, 3, 3, 323}, {3, 2, 3, 323}, {4, 2, 4, 412}, {6, 6, 6, 611},
        {12, 4, 6, 613},  // scaled to 2 x 6
        {8, 1, 6, 611},   // short side 0.75 truncates to 0: gcd 6, quotient 0 counted as 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.key, PicInfoManager::_getWHIndex(c.w, c.h, c.s)) << c.w << "x" << c.h;
}

// Both pictures are scaled by 0.4, which makes the long side 40 and the short side 20. The
// remaining part of the 40 x 30 area stays unused rather than stretching the picture.
TEST_F(PicInfoTest, DrawnSizeKeepsAspect) {
    atlas.add("P5", "1", 100, 50);
    atlas.add("P5", "2", 50, 100);
    PicInfo wide("P5_1 0", PIC_OBJ_NORMAL), tall("P5_2 0", PIC_OBJ_NORMAL);
    Vector2 a = wide.getSizeFromSize(Vector2(40, 30));
    EXPECT_FLOAT_EQ(40, a.x);
    EXPECT_FLOAT_EQ(20, a.y);
    Vector2 b = tall.getSizeFromSize(Vector2(30, 40));
    EXPECT_FLOAT_EQ(20, b.x);
    EXPECT_FLOAT_EQ(40, b.y);
}

TEST_F(PicInfoTest, CatalogueOrderCountsAndDraws) {
    for (const char* p : {"coin", "shit", "bomb", "box", "time"}) atlas.add("P1", p, 64, 64);
    for (int i = 1; i <= 3; ++i) atlas.add("P2", std::to_string(i), 64, 64);
    for (int i = 1; i <= 2; ++i) atlas.add("P4", std::to_string(i), 64, 64);
    atlas.add("P8", "14", 160, 100);
    PicInfoManager& m = *PicInfoManager::create();
    // The five special pictures go in first and take indices 0 to 4. The checks below rely on
    // this, with the catalogue's own pictures starting at 5.
    m.addSpecialPics();
    // Six lines are accepted: three of P2, two of P4 and the one of P8. The blank line, the
    // unknown sets and the picture without a frame are skipped without stopping the load, while
    // "End" stops it, so P2_9 is not reached.
    EXPECT_EQ(6, m.loadCatalog("P2_1 apple fruit 2\r\n"
                               "P2_2 pear fruit 2\n"
                               "\n"
                               "P2_3 lime fruit 2\n"
                               "P4_1 cup 0\n"
                               "P13_1 nowhere 0\n"      // no counter for P13
                               "Q_1 nothing 0\n"
                               "P4_9 lost 0\n"          // no frame in the atlas
                               "P4_2 jug 0\n"
                               "P8_14 ad 1\n"
                               "End\n"
                               "P2_9 after 0\n"));
    ASSERT_EQ(11u, m.allPics.size());
    const PicObjType kinds[] = {PIC_OBJ_COIN, PIC_OBJ_SHIT, PIC_OBJ_BOMB, PIC_OBJ_BOX, PIC_OBJ_TIME};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(kinds[i], m.allPics[i]->type);
        EXPECT_TRUE(m.allPics[i]->tags.empty());
        EXPECT_EQ(2, m.allPics[i]->maxSize);
    }
    // An index equals the position in the list. It advances only for accepted lines, so the
    // skipped ones leave no gaps.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(i, m.allPics[i]->index);
    EXPECT_EQ("3", m.allPics[7]->name);
    // The counter of set k is at k - 1. The special pictures use P1 frames but are not counted, so
    // the first counter stays 0.
    EXPECT_EQ(0, m.idCounts[0]);
    EXPECT_EQ(3, m.idCounts[1]);
    EXPECT_EQ(2, m.idCounts[3]);
    EXPECT_EQ(1, m.idCounts[7]);
    ASSERT_EQ(1u, m.adsPics.size());
    // An advert index out of range, such as 5 or -1, still yields the one advert picture.
    // getPicInfo is strict and returns null for an index outside the list.
    EXPECT_EQ(m.allPics[10], m.getAdsPic(0));
    EXPECT_EQ(m.allPics[10], m.getAdsPic(5));
    EXPECT_EQ(m.allPics[10], m.getAdsPic(-1));
    EXPECT_EQ(nullptr, m.getPicInfo(11));
    EXPECT_EQ(nullptr, m.getPicInfo(-1));

    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
        PicInfo* p = m.getRandomPicFromId(2);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ("P2", p->id);
        drawn.insert(p->name);
        EXPECT_EQ("P4", m.getRandomPicFromId(4)->id);
    }
    EXPECT_EQ((std::set<std::string>{"1", "2", "3"}), drawn);
    // A set without pictures falls back to the whole file; never to a special picture.
    for (int k : {1, 3, 12, 0, 13}) {
        PicInfo* p = m.getRandomPicFromId(k);
        ASSERT_NE(nullptr, p) << k;
        EXPECT_EQ(PIC_OBJ_NORMAL, p->type) << k;
    }
}

// The lines of P2 and P3 alternate here. A draw that took each set for one unbroken run in the
// list would return pictures of the other set.
TEST_F(PicInfoTest, SetsOutOfOrderStillDrawTheirOwnPictures) {
    for (const char* p : {"1", "2"}) {
        atlas.add("P2", p, 64, 64);
        atlas.add("P3", p, 64, 64);
    }
    PicInfoManager& m = *PicInfoManager::create();
    m.loadCatalog("P3_1 a 0\nP2_1 b 0\nP3_2 c 0\nP2_2 d 0\n");
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ("P2", m.getRandomPicFromId(2)->id);
        EXPECT_EQ("P3", m.getRandomPicFromId(3)->id);
    }
}

// With nothing loaded there is nothing to choose from, so each draw has to return null instead of
// picking from an empty list.
TEST_F(PicInfoTest, EmptyCatalogue) {
    PicInfoManager& m = *PicInfoManager::create();
    EXPECT_EQ(0, m.loadCatalog(""));
    EXPECT_EQ(nullptr, m.getRandomPicFromId(2));
    EXPECT_EQ(nullptr, m.getAdsPic(0));
    EXPECT_EQ(nullptr, m.getRandomTresure());
    EXPECT_EQ(nullptr, m.getPicInfoByWH(2, 2, nullptr));
}

TEST_F(PicInfoTest, ReplacementDrawByBox) {
    atlas.add("P5", "1", 100, 60);  // 3 x 2 cells
    atlas.add("P5", "2", 60, 100);  // 2 x 3 cells, same key
    atlas.add("P5", "3", 64, 64);   // 2 x 2
    PicInfoManager& m = *PicInfoManager::create();
    m.loadCatalog("P5_1 a 0\nP5_2 b 0\nP5_3 c 0\n");
    PicInfo* a = m.allPics[0];
    PicInfo* b = m.allPics[1];
    PicInfo* c = m.allPics[2];
    // The 3 x 2 and the 2 x 3 picture share the key 323, and the index keeps both entries under
    // it.
    ASSERT_EQ(2u, m.sizeIndex.count(323));
    // The only picture of its box comes back even when excluded.
    EXPECT_EQ(c, m.getPicInfoByWH(2, 2, c));
    std::set<PicInfo*> seen;
    for (int i = 0; i < 100; ++i) {
        // Excluding one of the two pictures leaves only the other, so the result is certain
        // although the draw is random. Asking for 3 x 2 may return the 2 x 3 picture, as the key
        // ignores orientation.
        EXPECT_EQ(b, m.getPicInfoByWH(3, 2, a));
        EXPECT_EQ(a, m.getPicInfoByWH(2, 3, b));
        seen.insert(m.getPicInfoByWH(2, 3, nullptr));
    }
    EXPECT_EQ((std::set<PicInfo*>{a, b}), seen);
    // Unlike a draw by set, a draw by box has no fallback: if no picture has the key, the result
    // is null.
    EXPECT_EQ(nullptr, m.getPicInfoByWH(5, 5, nullptr));
}

TEST_F(PicInfoTest, TreasureDrawNeverGivesTheHourglass) {
    for (const char* p : {"coin", "shit", "bomb", "box", "time"}) atlas.add("P1", p, 64, 64);
    PicInfoManager& m = *PicInfoManager::create();
    m.addSpecialPics();
    std::map<int, int> counts;
    // Reading a kind that was not drawn creates a zero in the map, which is what the next two
    // checks expect. For 3000 draws the tolerance of 0.03 is more than three standard deviations
    // of these shares.
    for (int i = 0; i < 3000; ++i) ++counts[m.getRandomTresure()->type];
    EXPECT_EQ(0, counts[PIC_OBJ_TIME]);
    EXPECT_EQ(0, counts[PIC_OBJ_NORMAL]);
    // Coin about 20% + 80% x 2/101, dirt 80% x 28/101, bomb 80% x 33/101, box 80% x 38/101.
    EXPECT_NEAR(0.216, counts[PIC_OBJ_COIN] / 3000.0, 0.03);
    EXPECT_NEAR(0.222, counts[PIC_OBJ_SHIT] / 3000.0, 0.03);
    EXPECT_NEAR(0.261, counts[PIC_OBJ_BOMB] / 3000.0, 0.03);
    EXPECT_NEAR(0.301, counts[PIC_OBJ_BOX] / 3000.0, 0.03);
}

// The thresholds of the two draws (first r mod 101 for the coin, then the second for the
// rest), pinned by fixing the draws: 101 and 202 read as 0, so each row also checks the
// modulus.
TEST_F(PicInfoTest, TreasureDrawThresholds) {
    for (const char* p : {"coin", "shit", "bomb", "box", "time"}) atlas.add("P1", p, 64, 64);
    PicInfoManager& m = *PicInfoManager::create();
    m.addSpecialPics();
    // A first draw below 20 gives a coin whatever the second says; 63 would otherwise mean a box.
    // From 20 on the second decides: 0 and 1 coin, 2 to 29 dirt, 30 to 62 bomb, 63 to 100 box. The
    // rows sit on both sides of these limits, and 202 + 29 must act like 29.
    const struct {
        long first, second;
        int want;
    } cases[] = {
        {0, 63, PIC_OBJ_COIN},  {19, 63, PIC_OBJ_COIN}, {101 + 19, 63, PIC_OBJ_COIN},
        {20, 0, PIC_OBJ_COIN},  {20, 1, PIC_OBJ_COIN},  {20, 2, PIC_OBJ_SHIT},
        {100, 29, PIC_OBJ_SHIT}, {20, 30, PIC_OBJ_BOMB}, {20, 62, PIC_OBJ_BOMB},
        {20, 63, PIC_OBJ_BOX},  {20, 100, PIC_OBJ_BOX}, {20, 202 + 29, PIC_OBJ_SHIT},
    };
    for (const auto& c : cases) {
        // Both values are set again for each row, since a treasure draw may use up two of them.
        ZemTest::fixNextDraws(c.first, c.second);
        EXPECT_EQ(m.getRandomTresure()->type, c.want) << c.first << ", " << c.second;
    }
}

// Only the words before "|" can be drawn, so "d" must not appear. A picture without tags gives an
// empty string.
TEST_F(PicInfoTest, RandomTagIsAPrimaryTag) {
    PicInfo p("P5_1 a b c | d 0", PIC_OBJ_NORMAL);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(p.getRandomTag());
    EXPECT_EQ((std::set<std::string>{"a", "b", "c"}), seen);
    EXPECT_EQ("", PicInfo("P5_1 0", PIC_OBJ_NORMAL).getRandomTag());
}

TEST_F(PicInfoTest, TagNames) {
    PicInfoManager& m = *PicInfoManager::create();
    // An entry is four words separated by any white space, so the one begun on the third line may
    // end on the fourth. Underscores turn into spaces in the two English names but stay in the
    // measure word. The second entry for the first tag is ignored, and "End" in the place of a tag
    // stops the reading, which leaves two entries.
    EXPECT_EQ(2, m.loadTagNames("苹果 个 red_apple red_apples\r\n"
                                "苹果 颗 other others\n"
                                "\t梨 个_x pear\n pears\n"
                                "End x y z\n"
                                "后 个 late lates\n"));
    const LocaleInfo& apple = m.getLocaleInfo("苹果");
    EXPECT_EQ("个", apple.measureWord);
    EXPECT_EQ("red apple", apple.singularName);
    EXPECT_EQ("red apples", apple.pluralName);
    EXPECT_EQ("个_x", m.getLocaleInfo("梨").measureWord);
    EXPECT_EQ("pears", m.getLocaleInfo("梨").pluralName);
    // An unknown tag yields one shared empty entry, so addresses are compared here. Its names must
    // stay empty, because each failed lookup returns this same object.
    EXPECT_EQ(&LocaleInfo::NULLLocaleInfo, &m.getLocaleInfo("后"));
    EXPECT_TRUE(LocaleInfo::NULLLocaleInfo.singularName.empty());
    // An incomplete last entry is not read.
    EXPECT_EQ(0, m.loadTagNames("甲 个 a"));
    EXPECT_EQ(&LocaleInfo::NULLLocaleInfo, &m.getLocaleInfo("甲"));
}

// ------------------------------------------------------------------ the real pack

std::map<std::string, std::string> readLocaleKeys(const std::string& path) {
    std::map<std::string, std::string> out;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        size_t q1 = line.find('"'), q2 = line.find('"', q1 + 1);
        size_t q3 = line.find('"', q2 + 1), q4 = line.find('"', q3 + 1);
        if (q4 == std::string::npos) break;
        out.emplace(line.substr(q1 + 1, q2 - q1 - 1), line.substr(q3 + 1, q4 - q3 - 1));
    }
    return out;
}

struct PackPicturesTest : ZemTest::ServicesFixture {
    // The order is fixed by what each step reads: the texture information and the entities come
    // first, because the picture catalogue looks up its frames while it loads. TearDown goes
    // through the managers in reverse.
    void SetUp() override {
        ServicesFixture::SetUp();
        EntityInfoManager::create();
        PackTextureInfoManager::init();
        addEntity();
        PicInfoManager::init();
    }
    void TearDown() override {
        PicInfoManager::destroy();
        PackTextureInfoManager::destroy();
        EntityInfoManager::destroy();
        ServicesFixture::TearDown();
    }
};

TEST_F(PackPicturesTest, EveryCataloguedPictureHasFramesTagsAndNames) {
    PicInfoManager& m = PicInfoManager::getSingleton();
    std::ifstream info(ZemTest::assetsDir() + "/data/ios/info.txt");
    int lines = 0;
    // The lines are counted independently of the loader. The loader skips lines it cannot use, so
    // only the exact total of five specials plus all lines shows that none was dropped.
    for (std::string l; std::getline(info, l) && l != "End";) ++lines;
    ASSERT_GT(lines, 400);
    ASSERT_EQ(static_cast<size_t>(5 + lines), m.allPics.size());

    const char* specials[] = {"coin", "shit", "bomb", "box", "time"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(specials[i], m.allPics[i]->name);
        // The kinds of the special pictures are numbered 1 to 5 in the same order in which they
        // are listed.
        EXPECT_EQ(i + 1, m.allPics[i]->type);
        EXPECT_TRUE(m.allPics[i]->hasImage()) << specials[i];
    }

    auto trad = readLocaleKeys(ZemTest::assetsDir() + "/data/cht.locale");
    EntityInfoManager& entities = EntityInfoManager::getSingleton();
    std::set<int> sizes;
    // Problems are collected instead of failing one by one, so a single run covers the whole
    // catalogue. The message prints their number and the first one; it is evaluated only on
    // failure, so front() is not called on an empty list.
    std::vector<std::string> problems;
    for (PicInfo* p : m.allPics) {
        std::string pic = p->id + "_" + p->name;
        sizes.insert(p->maxSize);
        // The set number counts from 1 here. P1 has its sheets under "s_", while the others are
        // named by the number less one: sheet 2 of P5 is "tex/4_2.png".
        int set = getIDFromEnt(p->id) + 1;
        for (int sheet : {1, 2, 4}) {
            EntityInfo const* e = entities.getEntityInfo(p->id + "_" + std::to_string(sheet));
            AnimationInfo const* a = e ? e->getAnimationInfo(p->name) : nullptr;
            std::string tex = set == 1 ? "tex/s_" + std::to_string(sheet) + ".png"
                                       : "tex/" + std::to_string(set - 1) + "_" + std::to_string(sheet) + ".png";
            // All three sheets must offer the picture as a single frame on the expected texture.
            if (!a || a->frames.size() != 1 || a->texture != tex)
                problems.push_back(pic + ": no frame on " + tex);
        }
        if (p->type == PIC_OBJ_NORMAL && p->tags.empty()) problems.push_back(pic + ": no tags");
        for (const auto* group : {&p->tags, &p->altTags})
            for (const std::string& t : *group) {
                const LocaleInfo& l = m.getLocaleInfo(t);
                if (l.measureWord.empty() || l.singularName.empty() || l.pluralName.empty())
                    problems.push_back(pic + ": no names for tag " + t);
                if (!trad.count(t)) problems.push_back(pic + ": no Traditional entry for tag " + t);
            }
    }
    EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s), first: " << problems.front();
    // Each size from 2 to 6 must occur at least once, and no other size may.
    EXPECT_EQ((std::set<int>{2, 3, 4, 5, 6}), sizes);

    ASSERT_EQ(1u, m.adsPics.size());
    EXPECT_TRUE(m.adsPics[0]->noMirror);
}

TEST_F(PackPicturesTest, SetsDrawOnlyTheirOwnPicturesAndShareTags) {
    PicInfoManager& m = PicInfoManager::getSingleton();
    for (int k = 2; k <= 11; ++k) {
        std::string id = "P" + std::to_string(k);
        EXPECT_GE(m.idCounts[k - 1], 40) << id;
        // The fallback to the whole catalogue would show here as a picture with another id.
        for (int i = 0; i < 50; ++i) EXPECT_EQ(id, m.getRandomPicFromId(k)->id);
        // Objectives need words that several pictures of one field carry.
        std::map<std::string, int> counts;
        for (PicInfo* p : m.allPics)
            if (p->id == id)
                for (const std::string& t : p->tags) ++counts[t];
        int shared = 0;
        // The comparison adds 1 for each tag carried by at least three pictures of the set, and
        // eight such tags are required.
        for (auto const& c : counts) shared += c.second >= 3;
        EXPECT_GE(shared, 8) << id;
    }
    // P1 holds only special pictures, which are not counted, and there is no catalogue picture in
    // P12.
    EXPECT_EQ(0, m.idCounts[0]);
    EXPECT_EQ(0, m.idCounts[11]);
}

}  // namespace

namespace {

// The three sheets of every set are laid out like its atlas: each frame rectangle (every frame
// of an animation) shows a picture in every sheet, and nothing is drawn outside the rectangles.
TEST_F(PackPicturesTest, SheetsFollowTheAtlasRectangles) {
    std::unique_ptr<IImageDecoder> decoder(new LibImageDecoder);
    EntityInfoManager& entities = EntityInfoManager::getSingleton();
    std::vector<std::string> problems;
    for (int set = 1; set <= 11; ++set)
        for (int sheet : {1, 2, 4}) {
            std::string name = "P" + std::to_string(set) + "_" + std::to_string(sheet);
            EntityInfo const* e = entities.getEntityInfo(name);
            ASSERT_NE(nullptr, e) << name;
            // The next statement takes the texture of the first animation, so an entity without
            // animations has to stop the test here.
            ASSERT_FALSE(e->getAnimations().empty()) << name;
            std::string path = ZemTest::assetsDir() + "/" + e->getAnimations().begin()->second.texture;
            std::ifstream in(path, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // The edges are the same per set as in the small atlas above. The buffer takes four
            // bytes for each pixel, and the decoded size is checked before it is used for
            // indexing.
            int edge = set == 1 ? 512 : set == 3 ? 2048 : 1024;
            std::vector<unsigned char> px(static_cast<size_t>(edge) * edge * 4);
            ImageDesc desc;
            std::string error;
            ASSERT_TRUE(decoder->decode(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                                        ImageFormat::Png, px.data(), px.size(), desc, error))
                << path << ": " << error;
            ASSERT_EQ(edge, desc.width) << path;
            ASSERT_EQ(edge, desc.height) << path;
            std::vector<char> inside(static_cast<size_t>(edge) * edge, 0);
            for (auto const& [pic, anim] : e->getAnimations())
                for (size_t i = 0; i < anim.frames.size(); ++i) {
                    RectTexCoordInfo const& f = anim.frames[i];
                    // Rounding matters because a fraction times the edge may land just below the
                    // whole number, and cutting it off would move the rectangle by a pixel. The
                    // loops leave out the right and bottom edge, so neighbouring rectangles do not
                    // share pixels.
                    int x0 = static_cast<int>(std::lround(f.tlU * edge)), x1 = static_cast<int>(std::lround(f.trU * edge));
                    int y0 = static_cast<int>(std::lround(f.tlV * edge)), y1 = static_cast<int>(std::lround(f.blV * edge));
                    int opaque = 0;
                    for (int y = y0; y < y1; ++y)
                        for (int x = x0; x < x1; ++x) {
                            // Marks the pixel as belonging to a frame for the search for strays
                            // below. The fourth byte of a pixel is its alpha, and a value above
                            // 128 counts as opaque.
                            inside[static_cast<size_t>(y) * edge + x] = 1;
                            opaque += px[(static_cast<size_t>(y) * edge + x) * 4 + 3] > 128;
                        }
                    // A tenth of the area has to be opaque: a 100 x 60 rectangle with fewer than
                    // 600 opaque pixels is reported. This allows for thin shapes and still catches
                    // a frame with no picture in it.
                    if (opaque < (x1 - x0) * (y1 - y0) / 10)
                        problems.push_back(name + " " + pic + " frame " + std::to_string(i) + ": rectangle nearly empty");
                }
            int stray = 0;
            // Outside the rectangles even the faintest alpha counts, which is stricter than the
            // limit of 128 used inside. Strays are summed for the sheet, so a misplaced picture
            // gives one entry instead of thousands.
            for (size_t i = 0; i < inside.size(); ++i) stray += !inside[i] && px[i * 4 + 3] != 0;
            if (stray) problems.push_back(name + ": " + std::to_string(stray) + " pixels outside the rectangles");
        }
    EXPECT_TRUE(problems.empty()) << problems.size() << " problem(s), first: " << problems.front();
}

}  // namespace
