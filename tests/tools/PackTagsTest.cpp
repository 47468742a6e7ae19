// The pack's picture tags, checked by hand against the pictures: colours a player agrees with,
// names no other picture of the set also fits, Taiwan wording in Traditional Chinese.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/Entries.h"
#include "engine/EntityInfo.h"
#include "engine/LocaleManager.h"
#include "engine/PackTextureInfoManager.h"
#include "game/data/PicInfo.h"
#include "tests/support/TestSupport.h"

using namespace Zem;

namespace {

struct PackTagsTest : ZemTest::ServicesFixture {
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
    // The pictures named `name` (their first tag) in set `set`.
    std::vector<PicInfo const*> named(const std::string& set, const std::string& name) {
        std::vector<PicInfo const*> out;
        for (PicInfo const* p : PicInfoManager::getSingleton().allPics)
            if (p->id == set && !p->tags.empty() && p->tags.count(name) && p->type == PIC_OBJ_NORMAL) out.push_back(p);
        return out;
    }
};

TEST_F(PackTagsTest, HandCheckedPicturesCarryTheColourAPlayerSees) {
    struct Case {
        const char* set;
        const char* name;
        std::vector<std::string> primary, notPrimary, tapOnly;
    } cases[] = {
        {"P2", "大蒜", {"白色"}, {"棕色"}, {}},                 // cream garlic is no brown thing
        {"P5", "蜡烛", {}, {"棕色"}, {"白色"}},
        {"P4", "筷子", {"红色"}, {"粉色"}, {}},                 // crimson is red
        {"P11", "吉他", {"红色"}, {"粉色"}, {}},
        {"P7", "扇子", {"红色"}, {"粉色"}, {}},
        {"P3", "卫星", {}, {"黑色", "紫色"}, {}},               // slate purple is no black
        {"P11", "听诊器", {"紫色"}, {"黑色"}, {}},
        {"P10", "青蛙", {}, {"黄色", "绿色"}, {"黄色", "绿色"}},  // 47 % against 46 %: no primary
        {"P3", "独木舟", {}, {"蓝色"}, {}},                     // the water is not the canoe
        {"P4", "葡萄酒", {}, {"蓝色"}, {"红色"}},               // nor the glass the wine
        {"P9", "黑猫", {"黑色"}, {"紫色"}, {}},                 // drawn in slate, but a black cat
        {"P10", "蚂蚁", {"黑色"}, {"紫色"}, {}},
        {"P11", "月亮", {"黄色"}, {"棕色"}, {}},
    };
    for (auto const& c : cases) {
        auto pics = named(c.set, c.name);
        ASSERT_EQ(pics.size(), 1u) << c.set << " " << c.name;
        PicInfo const& p = *pics.front();
        for (auto const& t : c.primary) EXPECT_TRUE(p.tags.count(t)) << c.name << " lacks " << t;
        for (auto const& t : c.notPrimary) EXPECT_FALSE(p.tags.count(t)) << c.name << " is tagged " << t;
        for (auto const& t : c.tapOnly) EXPECT_TRUE(p.altTags.count(t)) << c.name << " lacks tap-only " << t;
    }
}

TEST_F(PackTagsTest, NamesAndCategoriesAPlayerWouldAgreeWith) {
    PicInfoManager& m = PicInfoManager::getSingleton();
    // The advertisement picture shows the game's poster, not a magnifying glass.
    ASSERT_EQ(m.adsPics.size(), 1u);
    EXPECT_FALSE(m.adsPics[0]->tags.count("放大镜"));
    EXPECT_EQ(named("P8", "放大镜").size(), 1u);
    // One microphone and one megaphone name per picture.
    EXPECT_EQ(named("P11", "麦克风").size(), 1u);
    EXPECT_TRUE(named("P11", "话筒").empty());
    EXPECT_TRUE(named("P11", "喇叭").empty());
    // Category tags the picture is not.
    struct Wrong {
        const char* set;
        const char* name;
        const char* category;
    } wrong[] = {
        {"P4", "罐头", "餐具"}, {"P5", "门", "家具"}, {"P5", "窗户", "家具"}, {"P5", "马桶", "家具"},
        {"P5", "浴缸", "家具"}, {"P8", "报纸", "书"}, {"P11", "收据", "财物"}, {"P3", "卫星", "交通工具"},
        {"P3", "降落伞", "飞行器"}, {"P3", "帐篷", "建筑"},
    };
    for (auto const& w : wrong) {
        auto pics = named(w.set, w.name);
        ASSERT_EQ(pics.size(), 1u) << w.name;
        EXPECT_FALSE(pics.front()->tags.count(w.category)) << w.name << " tagged " << w.category;
    }
    // A picture that another's name fits counts for it: a green apple is an apple.
    auto green = named("P2", "青苹果");
    ASSERT_EQ(green.size(), 1u);
    EXPECT_TRUE(green.front()->altTags.count("苹果"));
    // The bread tag covers loaves, croissants and pretzels alike.
    EXPECT_EQ(m.getLocaleInfo("面包").singularName, "bread");
    EXPECT_EQ(m.getLocaleInfo("足球").singularName, "soccer ball");
}

TEST_F(PackTagsTest, TraditionalNamesFollowTaiwanUsage) {
    LocaleManager::init();
    LocaleManager::getSingleton().load("data/cht.locale");
    std::map<std::string, std::string> cases = {
        {"土豆", "馬鈴薯"},       {"酒店", "飯店"},         {"意面", "義大利麵"},     {"麦克风", "麥克風"},
        {"笔记本电脑", "筆記型電腦"}, {"台式电脑", "桌上型電腦"}, {"菠萝", "鳳梨"},         {"猕猴桃", "奇異果"},
        {"牛油果", "酪梨"},       {"西红柿", "番茄"},       {"西兰花", "綠花椰菜"},   {"公交车", "公車"},
        {"过山车", "雲霄飛車"},   {"圆珠笔", "原子筆"},     {"回形针", "迴紋針"},     {"软盘", "磁碟片"},
        {"摄像机", "攝影機"},     {"考拉", "無尾熊"},       {"创可贴", "OK繃"},       {"悠悠球", "溜溜球"},
        {"火烈鸟", "紅鶴"},
    };
    for (auto const& [simplified, taiwan] : cases) EXPECT_EQ(getLocaleString(simplified), taiwan) << simplified;
    LocaleManager::destroy();
}

}  // namespace
