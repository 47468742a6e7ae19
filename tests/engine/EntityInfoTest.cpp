/*
 * Checks how atlas XML text becomes named sets of animations whose frames are texture coordinates.
 * The fixture's load() feeds text to PackTextureInfoManager, the parsed sets land in
 * EntityInfoManager, and anim() looks them up there for comparison. The tests go from well-formed
 * text with duplicates and missing attributes, through line endings and absurd numbers, to broken
 * documents and the one-time read of the packaged file. The definitions built directly in code,
 * without XML, are covered as well.
 */
#include <cmath>
#include <cstring>
#include <string>

#include "engine/EntityInfo.h"
#include "engine/PackTextureInfoManager.h"
#include "tests/engine/EngineTestSupport.h"

using namespace Zem;

namespace {

class AtlasTest : public ZemTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Parsed sets are stored in this manager, so it must exist before load() runs.
        EntityInfoManager::create();
    }
    void TearDown() override {
        // init() does nothing while a PackTextureInfoManager exists, so one left over would keep a
        // later test in the same process from reading its file.
        PackTextureInfoManager::destroy();
        EntityInfoManager::destroy();
        ServicesFixture::TearDown();
    }
    void load(std::string text) {
        // The parser rewrites line endings inside the buffer it is given, so the text is copied
        // into writable memory. The terminating zero is added to the buffer but not counted in the
        // size passed on.
        std::vector<char> buf(text.begin(), text.end());
        buf.push_back('\0');
        PackTextureInfoManager::loadFromText(buf.data(), text.size());
    }
    AnimationInfo const* anim(const std::string& set, const std::string& name) {
        EntityInfo const* info = EntityInfoManager::getSingleton().getEntityInfo(set);
        // Null means either an unknown set or an unknown animation, so a test that expects null
        // needs a second check to tell which.
        return info ? info->getAnimationInfo(name) : nullptr;
    }
};

// The arguments are left, right, top, bottom, not the corner order of the fields. V grows
// downwards, so t is the smaller value.
void expectFrame(RectTexCoordInfo const& f, float l, float r, float t, float b) {
    EXPECT_FLOAT_EQ(f.tlU, l);
    EXPECT_FLOAT_EQ(f.tlV, t);
    EXPECT_FLOAT_EQ(f.trU, r);
    EXPECT_FLOAT_EQ(f.trV, t);
    EXPECT_FLOAT_EQ(f.blU, l);
    EXPECT_FLOAT_EQ(f.blV, b);
    EXPECT_FLOAT_EQ(f.brU, r);
    EXPECT_FLOAT_EQ(f.brV, b);
}

const char* const kAtlas =
    "<?xml version=\"1.0\"?>\n"
    "<Imagesets>\n"
    "  <Imageset Name=\"pack0\" Imagefile=\"pack/p0.png\" Width=\"100\" Height=\"50\">\n"
    "    <Image Name=\"run\" XPos=\"10\" YPos=\"5\" Width=\"20\" Height=\"10\" AnimNum=\"3\"/>\n"
    "    <Image Name=\"one\" XPos=\"0\" YPos=\"25\" Width=\"50\" Height=\"25\"/>\n"
    "    <Image Name=\"one\" XPos=\"50\" YPos=\"0\" Width=\"50\" Height=\"50\"/>\n"
    "    <Image Name=\"odd\" XPos=\"50\" YPos=\"0\" Width=\"10\" Height=\"10\" AnimNum=\"two\"/>\n"
    "    <Image Name=\"carry\" YPos=\"40\"/>\n"
    "  </Imageset>\n"
    "  <Imageset Name=\"pack1\" Imagefile=\"pack/p1.png\" Width=\"64\" Height=\"64\">\n"
    "    <Image Name=\"a\" XPos=\"0\" YPos=\"0\" Width=\"32\" Height=\"32\"/>\n"
    "  </Imageset>\n"
    "  <Imageset Name=\"pack1\" Imagefile=\"pack/p1b.png\">\n"
    "    <Image Name=\"b\" XPos=\"32\" YPos=\"32\" Width=\"32\" Height=\"32\"/>\n"
    "  </Imageset>\n"
    "</Imagesets>\n";

TEST_F(AtlasTest, FramesDuplicatesReplacementAndCarryOver) {
    load(kAtlas);
    AnimationInfo const* run = anim("pack0", "run");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->texture, "pack/p0.png");
    ASSERT_EQ(run->frames.size(), 3u);
    // Pixels are divided by the set's size, 100 x 50: x 10 to 30 gives 0.1 to 0.3 and y 5 to 15
    // gives 0.1 to 0.3. Each further frame starts one image width to the right, so the second
    // covers x 30 to 50.
    expectFrame(run->frames[0], 0.1f, 0.3f, 0.1f, 0.3f);
    expectFrame(run->frames[1], 0.3f, 0.5f, 0.1f, 0.3f);
    expectFrame(run->frames[2], 0.5f, 0.7f, 0.1f, 0.3f);

    // Without AnimNum, or with one that is not an integer: one frame. The first "one" wins.
    ASSERT_EQ(anim("pack0", "one")->frames.size(), 1u);
    // The first "one" covers x 0 to 50 and y 25 to 50. The second would give 0.5 to 1 across and 0
    // to 1 down.
    expectFrame(anim("pack0", "one")->frames[0], 0.0f, 0.5f, 0.5f, 1.0f);
    EXPECT_EQ(anim("pack0", "odd")->frames.size(), 1u);
    // Missing numbers keep the previous image's values (x 50, w 10, h 10); y is its own.
    ASSERT_EQ(anim("pack0", "carry")->frames.size(), 1u);
    // The values come from "odd", the image just before: x 50 to 60 of 100, y 40 to 50 of 50.
    expectFrame(anim("pack0", "carry")->frames[0], 0.5f, 0.6f, 0.8f, 1.0f);

    // The second "pack1" replaced the first entirely, and took the first one's size along.
    EXPECT_EQ(anim("pack1", "a"), nullptr);
    // Finding "b" shows that the set exists, so the null above means that "a" is gone. With the
    // carried size of 64, x and y 32 to 64 give 0.5 to 1.
    ASSERT_NE(anim("pack1", "b"), nullptr);
    EXPECT_EQ(anim("pack1", "b")->texture, "pack/p1b.png");
    expectFrame(anim("pack1", "b")->frames[0], 0.5f, 1.0f, 0.5f, 1.0f);
}

TEST_F(AtlasTest, CarriageReturnsParseLikeLineFeeds) {
    std::string crlf, cr;
    for (const char* p = kAtlas; *p; ++p) {
        if (*p == '\n') {
            crlf += "\r\n";
            cr += "\r";
        } else {
            crlf += *p;
            cr += *p;
        }
    }
    for (const std::string& text : {crlf, cr}) {
        // A new manager for each variant, so that the sets found come from this text and not from
        // the pass before.
        EntityInfoManager::destroy();
        EntityInfoManager::create();
        load(text);
        ASSERT_NE(anim("pack0", "run"), nullptr);
        EXPECT_EQ(anim("pack0", "run")->frames.size(), 3u);
        EXPECT_NE(anim("pack1", "b"), nullptr);
        EXPECT_EQ(EntityInfoManager::getSingleton().count(), 2u);
    }
    // Normalisation happens in place: CR LF pairs shrink to one line feed.
    std::vector<char> buf(crlf.begin(), crlf.end());
    buf.push_back('\0');
    PackTextureInfoManager::loadFromText(buf.data(), crlf.size());
    // Reading up to the first zero byte also checks that the shortened text is terminated at its
    // new end.
    EXPECT_EQ(std::string(buf.data()), std::string(kAtlas));
}

TEST_F(AtlasTest, FirstElementWithoutSizesAndMalformedText) {
    // No earlier value to carry: 0, and a set of zero width gets frameless animations.
    load("<r><Imageset Name=\"s\" Imagefile=\"s.png\"><Image Name=\"i\" XPos=\"1\"/></Imageset></r>");
    // The animation is still registered under its name; callers get an entry whose frame list is
    // empty and must not index it.
    ASSERT_NE(anim("s", "i"), nullptr);
    EXPECT_TRUE(anim("s", "i")->frames.empty());

    // Absurd numbers from a broken file: a bounded number of frames, finite coordinates.
    load("<r><Imageset Name=\"big\" Imagefile=\"b.png\" Width=\"7\" Height=\"7\">"
         "<Image Name=\"i\" XPos=\"2147483000\" YPos=\"2147483000\" Width=\"2147483000\" "
         "Height=\"2147483000\" AnimNum=\"2000000000\"/></Imageset></r>");
    ASSERT_NE(anim("big", "i"), nullptr);
    // Two billion frames are asked for and 4096 are kept. The last one lies farthest out, near
    // 4096 * 2147483000 or about 8.8e12 pixels, well past a 32-bit int, so it is the one tested
    // for a finite right edge that is still greater than its left edge.
    EXPECT_EQ(anim("big", "i")->frames.size(), 4096u);
    EXPECT_TRUE(std::isfinite(anim("big", "i")->frames.back().brU));
    EXPECT_GT(anim("big", "i")->frames.back().brU, anim("big", "i")->frames.back().blU);

    // A document broken inside its second set keeps the first set.
    load("<r><Imageset Name=\"ok\" Imagefile=\"ok.png\" Width=\"10\" Height=\"10\">"
         "<Image Name=\"i\" XPos=\"0\" YPos=\"0\" Width=\"5\" Height=\"5\"/></Imageset>"
         "<Imageset Name=\"bad\" Imagefile=\"bad.png\"><Image Name=\"j\" XPos=\"0</Imageset></r>");
    ASSERT_NE(anim("ok", "i"), nullptr);
    EXPECT_EQ(anim("ok", "i")->frames.size(), 1u);
    EXPECT_EQ(EntityInfoManager::getSingleton().getEntityInfo("bad"), nullptr);
    bool logged = false;
    // rfind with position 0 can match at the start of the text alone, which makes it a prefix
    // test.
    for (const auto& l : log.lines) logged = logged || (l.tag == "App" && l.text.rfind("image.xml: ", 0) == 0);
    EXPECT_TRUE(logged);
}

TEST_F(AtlasTest, InitReadsThePackagedFileOnce) {
    ZemTest::TempDir dir;
    useAssets(dir.path());
    // The range ends before the terminating zero, so the file holds plain text.
    ZemTest::writeFile(dir.file("image.xml"), std::vector<unsigned char>(kAtlas, kAtlas + std::strlen(kAtlas)));
    PackTextureInfoManager::init();
    EXPECT_EQ(EntityInfoManager::getSingleton().count(), 2u);
    // Emptying the definitions makes a second read visible: it would bring the count back to 2.
    EntityInfoManager::destroy();
    EntityInfoManager::create();
    PackTextureInfoManager::init();  // already created: nothing is read again
    EXPECT_EQ(EntityInfoManager::getSingleton().count(), 0u);

    // A missing file gives no definitions.
    PackTextureInfoManager::destroy();
    // No image.xml was written to this folder, and the destroy above lets init() try again.
    useAssets(ZemTest::TempDir().path());
    PackTextureInfoManager::init();
    EXPECT_EQ(EntityInfoManager::getSingleton().count(), 0u);
}

TEST(EntityInfoTest, StripsStaticDefinitionsAndFirstAnimationWins) {
    AnimationInfo strips = createAnimationInfo("fx/boom.png", 4);
    EXPECT_EQ(strips.texture, "fx/boom.png");
    ASSERT_EQ(strips.frames.size(), 4u);
    // Equal columns over the full height: for i = 1 the frame runs from 0.25 to 0.5.
    for (int i = 0; i < 4; ++i) expectFrame(strips.frames[i], i * 0.25f, i * 0.25f + 0.25f, 0.0f, 1.0f);
    AnimationInfo three = createAnimationInfo("t.png", 3);
    EXPECT_FLOAT_EQ(three.frames[2].trU, 2 * (1.0f / 3) + 1.0f / 3);

    // This test has no fixture, so it creates and destroys the manager itself.
    EntityInfoManager::create();
    // With one argument the texture path doubles as the name of the set; the other form names it
    // separately.
    addStaticEntity("UI/right.png");
    addStaticEntity("tick", "UI/tick.png");
    EntityInfo const* right = EntityInfoManager::getSingleton().getEntityInfo("UI/right.png");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->getAnimations().size(), 1u);
    ASSERT_NE(right->getAnimationInfo("Static"), nullptr);
    EXPECT_EQ(right->getAnimationInfo("Static")->texture, "UI/right.png");
    expectFrame(right->getAnimationInfo("Static")->frames[0], 0, 1, 0, 1);
    EXPECT_EQ(EntityInfoManager::getSingleton().getEntityInfo("tick")->getAnimationInfo("Static")->texture,
              "UI/tick.png");

    EntityInfo info;
    info.addAnimationInfo("x", createAnimationInfo("first.png", 1));
    // A repeated name is ignored and does not overwrite, unlike a repeated set name in the atlas,
    // where the later set wins.
    info.addAnimationInfo("x", createAnimationInfo("second.png", 2));
    EXPECT_EQ(info.getAnimationInfo("x")->texture, "first.png");
    EntityInfoManager::destroy();
}

}  // namespace

namespace {

// A broken file keeps the sets before the fault, whatever its root is called, and nothing
// after it.
TEST_F(AtlasTest, BrokenFileKeepsTheSetsBeforeTheFaultOnly) {
    const std::string ok =
        "<Imageset Name=\"ok\" Imagefile=\"ok.png\" Width=\"10\" Height=\"10\">"
        "<Image Name=\"i\" XPos=\"0\" YPos=\"0\" Width=\"5\" Height=\"5\"/></Imageset>\n";
    const std::string later =
        "<Imageset Name=\"later\" Imagefile=\"l.png\" Width=\"10\" Height=\"10\">"
        "<Image Name=\"i\" XPos=\"0\" YPos=\"0\" Width=\"5\" Height=\"5\"/></Imageset>\n";
    // The quote opened after XPos is not closed, so the fault lies inside this set, after its
    // start tag.
    const std::string brokenSet = "<Imageset Name=\"bad\" Imagefile=\"bad.png\"><Image Name=\"j\" XPos=\"0</Imageset>\n";
    struct Case {
        const char* what;
        std::string text;
        // This flag says whether the set named "later" should be found. In the rows below, the
        // name later means the string above. It is true where the fault comes after that set, as
        // with a missing or misspelt closing root tag, and false where garbage comes before it.
        bool later;
    } cases[] = {
        {"root r, broken second set", "<r>" + ok + brokenSet + "</r>", false},
        {"root Imagesets, broken second set", "<?xml version=\"1.0\"?>\n<Imagesets>\n" + ok + brokenSet + "</Imagesets>",
         false},
        {"root Imagesets, unclosed", "<Imagesets>\n" + ok + later, true},
        {"garbage between sets", "<Imagesets>\n" + ok + "<<oops>\n" + later + "</Imagesets>", false},
        {"comment between sets, broken end", "<Imagesets>\n" + ok + "<!-- more -->\n" + later + "</Imagesetz>", true},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // Without a new manager, "ok" or "later" from the row before could satisfy the checks.
        EntityInfoManager::destroy();
        EntityInfoManager::create();
        load(c.text);
        ASSERT_NE(anim("ok", "i"), nullptr);
        EXPECT_EQ(anim("ok", "i")->frames.size(), 1u);
        EXPECT_EQ(EntityInfoManager::getSingleton().getEntityInfo("bad"), nullptr);
        EXPECT_EQ(EntityInfoManager::getSingleton().getEntityInfo("later") != nullptr, c.later);
        // The root element must not be mistaken for a set when a broken document is salvaged.
        EXPECT_EQ(EntityInfoManager::getSingleton().getEntityInfo("Imagesets"), nullptr);
    }
}

}  // namespace
