/*
 * Checks the path of a picture from an asset file through the decoder into a GL texture, and how
 * long that texture lives. Textures are registered by name with a reference count; holders and the
 * cache each take references, and the last release deletes the GL object. Pictures written into
 * the asset folder by the tests have known sizes and colours, so sizes, counts and drawn pixels
 * can be compared with exact numbers. The later tests cover a host that decodes on the program's
 * behalf and a GL context that is destroyed and rebuilt, where entries must survive while their
 * textures are made anew.
 */
#include <GLES/gl.h>

#include "app/Entries.h"
#include "engine/Texture.h"
#include "engine/services/Platform.h"
#include "tests/engine/EngineTestSupport.h"

using namespace Zem;
using ZemTest::near;

namespace {

class TextureTest : public ZemTest::EngineGLFixture {
protected:
    // A picture of width x height in one colour.
    void picture(const std::string& name, int w, int h, unsigned char a = 255) {
        // The colour is the same for each picture; tests that use this helper look at sizes,
        // counts and texels, not at pixels.
        ZemTest::Picture pic(w, h);
        pic.fill(200, 100, 50, a);
        ZemTest::writePng(asset(name), pic);
    }
    TextureManager& tm() { return TextureManager::getSingleton(); }
};

TEST_F(TextureTest, ReferenceCountsShareOneTexture) {
    picture("UI/objCard.png", 6, 4);
    tm().retainTex("UI/objCard.png");
    tm().retainTex("UI/objCard.png");
    EXPECT_EQ(tm().textureCount(), 1u);
    const TextureInfo* info = tm().getTextureInfo("UI/objCard.png");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->refCount, 2);
    EXPECT_EQ(info->width, 6);
    EXPECT_EQ(info->height, 4);
    // Counted in texels, not bytes: 6 * 4 = 24.
    EXPECT_EQ(info->predictSize, 24);
    EXPECT_EQ(tm().getTextureSize("UI/objCard.png"), Vector2(6, 4));
    // Copied out because the entry behind info is gone after the last release, while the id is
    // still needed to ask GL whether the texture was deleted.
    unsigned id = info->texId;
    EXPECT_TRUE(info->isTexValid());

    tm().releaseTex("UI/objCard.png");
    EXPECT_EQ(tm().getTextureInfo("UI/objCard.png")->refCount, 1);
    EXPECT_TRUE(glIsTexture(id));
    // The count goes 2, 1, 0. Reaching zero removes the entry and deletes the GL texture together,
    // and lookups by that name then answer null, 0 and 0 instead of failing.
    tm().releaseTex("UI/objCard.png");
    EXPECT_EQ(tm().getTextureInfo("UI/objCard.png"), nullptr);
    EXPECT_FALSE(glIsTexture(id));
    EXPECT_EQ(tm().getTextureId("UI/objCard.png"), 0u);
    EXPECT_EQ(tm().getTexturePredictSize("UI/objCard.png"), 0);

    tm().releaseTex("never.png");  // ignored
    EXPECT_EQ(tm().textureCount(), 0u);
}

// Colours must come back multiplied by alpha with the exact integer rule c * (a + 1) / 256, cut
// down. With alpha 128, 200 gives 200 * 129 / 256 = 100; with alpha 255 the factor is 256 / 256,
// so opaque colours stay as they are; with alpha 0 even 255 becomes 0.
TEST_F(TextureTest, DecoderPremultipliesAndReadsJpeg) {
    ZemTest::Picture pic(4, 1);
    pic.set(0, 0, 200, 100, 50, 128);
    pic.set(3, 0, 138, 140, 147, 12);  // rounding or dividing by 255 would give 6, 6, 6
    pic.set(1, 0, 255, 255, 255, 0);
    pic.set(2, 0, 7, 255, 128, 255);
    // The upper-case extension shows that the choice of decoder ignores case.
    ZemTest::writePng(asset("p.PNG"), pic);
    int w, h, tw, th, bpp;
    unsigned char* px = ImageReader::readImage("p.PNG", w, h, tw, th, bpp);
    // The pixels lie in the one shared preallocated block, not in memory of their own. They must
    // be used before something else fills that block, and the caller has nothing to free.
    EXPECT_EQ(px, getPreAllocBuff(16777216));
    ASSERT_EQ(w, 4);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(tw, 4);
    EXPECT_EQ(th, 1);
    ASSERT_EQ(bpp, 4);
    // c * (a + 1) / 256
    std::vector<int> want{200 * 129 / 256, 100 * 129 / 256, 50 * 129 / 256, 128, 0, 0, 0, 0, 7, 255, 128, 255, 7, 7, 7, 12};
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(px[i], want[i]) << i;

    ZemTest::Picture photo(16, 8);
    photo.fill(250, 10, 10);
    ZemTest::writeFile(asset("photo.jpeg"), ZemTest::encodeJpeg(photo));
    px = ImageReader::readImage("photo.jpeg", w, h, tw, th, bpp);
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 8);
    EXPECT_EQ(bpp, 3);
    // JPEG is lossy, so the colour may be off by a few steps. The three bytes a pixel asserted
    // above mean there is no alpha here and nothing to premultiply.
    EXPECT_TRUE(near({px[0], px[1], px[2]}, {250, 10, 10}, 6));
}

// Whatever is wrong with a file, retainTex must still register its name, with size 0 x 0, write a
// log line naming the file, and leave something that can be passed to renderQuad without a visible
// effect. Callers can therefore retain, draw and release without checking whether the decoding
// worked.
TEST_F(TextureTest, UnreadablePicturesGiveAnEmptyTextureAndALogLine) {
    ZemTest::Picture pic(8, 8);
    pic.fill(255, 255, 255);
    ZemTest::writePng(asset("good.png"), pic);
    std::vector<unsigned char> png = ZemTest::readFile(asset("good.png"));
    std::vector<unsigned char> jpg = ZemTest::encodeJpeg(pic);

    std::vector<unsigned char> corruptPng = png;
    // The PNG signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, checksum
    // 4), so offset 33 is the first byte after the header.
    for (size_t i = 33; i < corruptPng.size(); ++i) corruptPng[i] ^= 0x5A;  // header intact, data garbage
    std::vector<unsigned char> truncatedPng(png.begin(), png.begin() + png.size() / 2);
    std::vector<unsigned char> truncatedJpg(jpg.begin(), jpg.begin() + jpg.size() / 2);
    std::vector<unsigned char> headerOnlyJpg(jpg.begin(), jpg.begin() + 20);
    // A palette PNG whose sPLT chunk claims 1.9 GB (libpng would allocate it before reading).
    const unsigned char hugeChunk[] = {
        0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0, 16, 0, 0, 0, 16, 2, 3, 0, 0,
        0, 0x62, 0x9d, 0x17, 0xf2, 0, 0, 0, 9, 's', 's', 's', 's', 's', 's', 's', 's', 's', 's', 's', 's', 's',
        's', 's', 's', 's', 0x73, 0x73, 0x73, 0x73, 's', 'P', 'L', 'T', 'E', 0xc0, 0, 0, 0, 0x80, 0, 0xff, 0xff};
    // A JPEG whose frame header claims 65000 x 65000 pixels.
    std::vector<unsigned char> hugeJpg = jpg;
    // Looks for the frame header marker, FF C0 (baseline) or FF C2 (progressive). After the marker
    // come 2 bytes of length and 1 of precision, so the height is at +5 and +6 and the width at +7
    // and +8, high byte first: 0xFDE8 = 65000. The bound i + 8 keeps the last write inside the
    // buffer.
    for (size_t i = 2; i + 8 < hugeJpg.size(); ++i)
        if (hugeJpg[i] == 0xFF && (hugeJpg[i + 1] == 0xC0 || hugeJpg[i + 1] == 0xC2)) {
            hugeJpg[i + 5] = hugeJpg[i + 7] = 0xFD;
            hugeJpg[i + 6] = hugeJpg[i + 8] = 0xE8;
            break;
        }
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"corrupt.png", corruptPng},
        {"truncated.png", truncatedPng},
        {"truncated.jpg", truncatedJpg},
        {"header.jpg", headerOnlyJpg},
        {"png-named.jpg", png},  // the name decides the format
        {"noise.bin", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"empty.png", {}},
        {"huge-chunk.png", std::vector<unsigned char>(hugeChunk, hugeChunk + sizeof hugeChunk)},
        {"huge.jpg", hugeJpg},
    };
    QuadRenderer& q = QuadRenderer::getSingleton();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZemTest::writeFile(asset(c.name), c.bytes);
        // Emptied for each case so that a line from an earlier file can't satisfy the check below.
        log.clear();
        tm().retainTex(c.name);
        const TextureInfo* info = tm().getTextureInfo(c.name);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->width, 0);
        EXPECT_EQ(info->height, 0);
        EXPECT_EQ(info->predictSize, 0);
        bool logged = false;
        for (const auto& l : log.lines)
            logged = logged || (l.tag == "App" && l.text.find(c.name) != std::string::npos);
        EXPECT_TRUE(logged);
        // Draws nothing, in both drawing states.
        clear(0, 0, 1);
        // The quad covers the probed pixel (20, 20) both times. Blending is switched off again at
        // the end so that the next case starts from the same state.
        q.disableBlend();
        q.renderQuad(info->texId, RectTexCoordInfo::One, Vector2(10, 10), Vector2(20, 20), 0, false, 0);
        q.enableBlend(1, false, true);
        q.renderQuad(info->texId, RectTexCoordInfo::One, Vector2(10, 10), Vector2(20, 20), 0, false, 0);
        q.disableBlend();
        // Tolerance 0: the blue background must be untouched, not merely close.
        EXPECT_TRUE(near(at(20, 20), {0, 0, 255, 255}, 0));
    }
    // A missing file as well, and the good picture still loads afterwards.
    tm().retainTex("missing.png");
    EXPECT_EQ(tm().getTextureInfo("missing.png")->width, 0);
    tm().retainTex("good.png");
    EXPECT_EQ(tm().getTextureInfo("good.png")->width, 8);
}

// The budget is compared with the total before a new picture is added, not with the total it would
// lead to. With a budget of 100, b.png goes in at 60 and brings the total to 120; only the next
// call sees 120, drops the oldest entry (120 - 60 = 60) and then adds c.png for 70. The total can
// thus exceed the budget by the newest picture.
TEST_F(TextureTest, CacheKeepsTexturesWithinTheTexelBudget) {
    picture("a.png", 6, 10);  // 60 texels
    picture("b.png", 10, 6);  // 60
    picture("c.png", 10, 1);  // 10
    CacheSystem* cache = CacheSystem::init(100);
    // The second budget is ignored too: with 5 in force, adding b.png would already have pushed
    // out a.png.
    EXPECT_EQ(CacheSystem::init(5), cache);  // created once
    ::testing::internal::CaptureStdout();
    cache->cache("a.png");
    cache->cache("b.png");
    EXPECT_EQ(cache->getCurrent(), 120);
    cache->cache("c.png");
    // The lines sit in the stdio buffer until flushed; without this the captured text could be
    // incomplete.
    std::fflush(stdout);
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out,
              "Cache new Tex:a.png,cur CacheNum:60\n"
              "Cache new Tex:b.png,cur CacheNum:120\n"
              "pop old Tex:a.png,cur CacheNum:60\n"
              "Cache new Tex:c.png,cur CacheNum:70\n");
    EXPECT_EQ(cache->getCurrent(), 70);
    EXPECT_EQ(cache->getList(), (std::list<std::string>{"b.png", "c.png"}));
    EXPECT_EQ(tm().getTextureInfo("a.png"), nullptr);  // the cache held the only reference
    // One reference belongs to the cache, however often the name is cached; the repeated call
    // below must not add a second, or dropping the entry would leave the texture alive.
    EXPECT_EQ(tm().getTextureInfo("b.png")->refCount, 1);

    // A listed name moves to the most recent end; nothing else changes.
    cache->cache("b.png");
    EXPECT_EQ(cache->getList(), (std::list<std::string>{"c.png", "b.png"}));
    EXPECT_EQ(cache->getCurrent(), 70);
    EXPECT_EQ(tm().getTextureInfo("b.png")->refCount, 1);
}

// The cache is a holder like any other. Two retains and one cache call make 3 references; after
// both holders release, the cache's own one keeps the texture loaded, and clearCache gives it up.
TEST_F(TextureTest, HolderReleaseLeavesCachedTextureUntilClearCache) {
    picture("UI/right.png", 4, 4);
    CacheSystem* cache = CacheSystem::init(16777216);
    // The holder convention: retain, then cache; release once.
    tm().retainTex("UI/right.png");
    cache->cache("UI/right.png");
    tm().retainTex("UI/right.png");  // a second holder
    EXPECT_EQ(tm().getTextureInfo("UI/right.png")->refCount, 3);
    tm().releaseTex("UI/right.png");
    tm().releaseTex("UI/right.png");
    ASSERT_NE(tm().getTextureInfo("UI/right.png"), nullptr);
    // Read while the entry exists, since the name no longer leads to an id after clearCache.
    unsigned id = tm().getTextureId("UI/right.png");

    ::testing::internal::CaptureStdout();
    cache->clearCache();
    std::fflush(stdout);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "clear cache\n");
    EXPECT_EQ(tm().getTextureInfo("UI/right.png"), nullptr);
    EXPECT_FALSE(glIsTexture(id));
    EXPECT_TRUE(cache->getList().empty());
    EXPECT_EQ(cache->getCurrent(), 0);
}

// The sum goes over entries, not references: a.png is retained twice but adds its 4 * 2 = 8 texels
// once, b.png adds 9. The 8 go away only when its second reference is released.
TEST_F(TextureTest, ResidentTexelsCountEveryRegisteredTextureOnce) {
    picture("a.png", 4, 2);
    picture("b.png", 3, 3);
    EXPECT_EQ(tm().residentTexels(), 0);
    tm().retainTex("a.png");
    tm().retainTex("a.png");
    tm().retainTex("b.png");
    EXPECT_EQ(tm().residentTexels(), 8 + 9);
    tm().releaseTex("a.png");
    tm().releaseTex("a.png");
    EXPECT_EQ(tm().residentTexels(), 9);
}

// With a budget of 0 the cache takes no reference, so caching a name that nobody holds leaves no
// texture behind.
TEST_F(TextureTest, ZeroBudgetDisablesTheCache) {
    picture("a.png", 2, 2);
    CacheSystem* cache = CacheSystem::init(0);
    cache->cache("a.png");
    EXPECT_TRUE(cache->getList().empty());
    EXPECT_EQ(tm().getTextureInfo("a.png"), nullptr);
}

// A host whose renderer has no NPOT support.
class TextureWithoutNPOTTest : public TextureTest {
protected:
    // Set in the constructor because gtest builds the fixture before it calls SetUp, so the flag
    // is in place when the base SetUp runs.
    TextureWithoutNPOTTest() { hostSupportsNPOT = false; }
};

// The host decodes and pads the picture itself and reports back.
TEST_F(TextureWithoutNPOTTest, HostDecodingPathForDevicesWithoutNPOT) {
    // The handler does the host's whole job inside the call: it makes the GL texture and reports
    // it through nativeGenerateTexture before returning. retainTex can then fill in the entry as
    // soon as the host call is over.
    host.add(HOST_BITMAP, "createNPOTBitmapImage", "(Ljava/lang/String;)V", [](const HostArgs& args) {
        // A 5x3 picture padded to 8x4, its visible part red.
        std::vector<unsigned char> px(8 * 4 * 4, 0);
        // Rows are 8 texels wide in memory though only 5 are visible, hence y * 8 + x. The padding
        // stays transparent black.
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) px[(y * 8 + x) * 4 + 0] = 255, px[(y * 8 + x) * 4 + 3] = 255;
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        // GL's default minifying filter expects mipmaps, and a texture with one level would be
        // incomplete and not sample as intended. Nearest filtering also keeps the transparent
        // padding from bleeding into the red edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 8, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        EXPECT_EQ(args.at(0).s, "UI/pad.png");
        // Padded size first, visible size second, then the GL name.
        nativeGenerateTexture(8, 4, 5, 3, int(id));
        return HostValue();
    });
    tm().retainTex("UI/pad.png");
    const TextureInfo* info = tm().getTextureInfo("UI/pad.png");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->width, 5);
    EXPECT_EQ(info->height, 3);
    // The texel count uses the padded size, 8 * 4 = 32, because that is what the texture occupies,
    // while width and height above are the visible 5 x 3.
    EXPECT_EQ(info->predictSize, 32);
    EXPECT_EQ(info->refCount, 1);
    EXPECT_TRUE(info->isTexValid());
    EXPECT_TRUE(log.contains("App", "TexId:" + std::to_string(info->texId)));
    // Drawn through the padded texture's visible part.
    RectTexCoordInfo visible(0, 0, 5 / 8.0f, 0, 0, 3 / 4.0f, 5 / 8.0f, 3 / 4.0f);
    // The coordinates stop at 5/8 and 3/4, so the 50 x 30 quad shows the red part alone. Drawn
    // with the full texture, the pixel (58, 38) would fall into the padding and stay unpainted.
    QuadRenderer::getSingleton().renderQuad(info->texId, visible, Vector2(10, 10), Vector2(50, 30), 0, false, 0);
    EXPECT_TRUE(near(at(12, 12), {255, 0, 0}, 0));
    EXPECT_TRUE(near(at(58, 38), {255, 0, 0}, 0));

    // Without an answer from the host: nothing to draw.
    host.remove(HOST_BITMAP, "createNPOTBitmapImage", "(Ljava/lang/String;)V");
    tm().retainTex("UI/none.png");
    EXPECT_EQ(tm().getTextureId("UI/none.png"), 0u);
    EXPECT_EQ(tm().getTextureSize("UI/none.png"), Vector2(0, 0));
}

// Draws a frame, destroys the context with its textures, reloads and draws again; the two frames
// must match byte for byte. The entries themselves have to stay at their addresses with their
// counts, because holders keep pointers to them.
TEST_F(TextureTest, LostContextReloadsEveryTextureUnderItsName) {
    ZemTest::Picture pic(2, 2);
    pic.set(0, 0, 255, 0, 0);
    pic.set(1, 0, 0, 255, 0);
    // A half transparent pixel, so that a reload which premultiplied differently would change the
    // frame.
    pic.set(0, 1, 0, 0, 255, 128);
    pic.set(1, 1, 255, 255, 255);
    ZemTest::writePng(asset("a.png"), pic);
    ZemTest::writeFile(asset("b.jpg"), ZemTest::encodeJpeg(pic));
    tm().retainTex("a.png");
    tm().retainTex("a.png");
    tm().retainTex("b.jpg");
    TextureInfo* a = tm().getTextureInfo("a.png");
    TextureInfo* b = tm().getTextureInfo("b.jpg");
    // Reads texId through the entries at the time of each call, so the second frame uses the ids
    // that the reload has put there.
    auto draw = [&] {
        clear(0.2f, 0.2f, 0.2f);
        QuadRenderer& q = QuadRenderer::getSingleton();
        q.renderQuad(a->texId, RectTexCoordInfo::One, Vector2(10, 10), Vector2(64, 64), 1, false, 30);
        q.enableBlend(0.7f, false, true);
        q.renderQuad(b->texId, RectTexCoordInfo::One, Vector2(100, 10), Vector2(64, 32), 1, true, 0);
        q.disableBlend();
        return gl.readPixels();
    };
    std::vector<unsigned char> before = draw();

    gl.destroyContext();
    ASSERT_TRUE(gl.create(kWidth, kHeight)) << gl.error();
    // A new context starts with default state: viewport, textures, the renderer's state and the
    // projection all have to be set again before drawing.
    glViewport(0, 0, kWidth, kHeight);
    tm().reloadAllTexture();
    QuadRenderer::getSingleton().restoreGLState();
    QuadRenderer::getSingleton().disableBlend();
    screenProjection();

    EXPECT_EQ(tm().getTextureInfo("a.png"), a);  // entries never move
    EXPECT_EQ(tm().getTextureInfo("b.jpg"), b);
    EXPECT_EQ(a->refCount, 2);
    EXPECT_EQ(a->width, 2);
    EXPECT_TRUE(a->isTexValid());
    EXPECT_TRUE(b->isTexValid());
    EXPECT_NE(a->texId, b->texId);
    std::vector<unsigned char> after = draw();
    EXPECT_TRUE(before == after) << "frame differs after the context was re-created";
    // 51 is the background, 0.2 * 255. Two empty frames would also compare equal, so a pixel
    // inside the first quad, at (40, 39) counted from the bottom, must differ from it.
    EXPECT_NE(after[(size_t(kHeight - 40) * kWidth + 40) * 4 + 1], 51);  // something was drawn
}

}  // namespace
