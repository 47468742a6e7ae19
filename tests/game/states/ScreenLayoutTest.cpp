// The backgrounds the menu screens register for the device's shape.
#include "engine/BackGround.h"
#include "engine/Globals.h"
#include "engine/services/HostBridge.h"
#include "game/states/ScreenLayout.h"
#include "tests/support/TestSupport.h"

using namespace Zem;

namespace {

class ScreenLayoutTest : public ZemTest::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        BackGroundInfoManager::create();
        host.add(HOST_GAME_LOGIC, "isWideScreen", "()Z", [this](HostArgs const&) { return HostValue::ofBool(wide); });
    }
    void TearDown() override {
        BackGroundInfoManager::destroy();
        ServicesFixture::TearDown();
    }
    bool wide = false;
};

// A 4:3 picture loses a band at the top and at the bottom to fit the phone's shape: 1/18 of
// its height each on a 3:2 screen, 1/8 on a wide one; its width is kept whole.
TEST_F(ScreenLayoutTest, TheCommonBackgroundCropsATabletPictureToThePhonesShape) {
    struct Case {
        bool wide;
        float top, bottom;
        Vector2 offset;
    } cases[] = {{false, 0.0555556f, 0.9444444f, Vector2(0, 0)}, {true, 0.125f, 0.875f, Vector2(-44, 0)}};
    for (auto const& c : cases) {
        SCOPED_TRACE(c.wide);
        wide = c.wide;
        addBackGroundInfoCommon("menu", "Background/start_ipad.jpg");
        BackGroundInfo const* info = BackGroundInfoManager::getSingleton().getBackGroundInfoByName("menu");
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->size(), 1u);
        RectTexCoordInfo const& t = (*info)[0].texCoords;
        EXPECT_FLOAT_EQ(t.tlV, c.top);
        EXPECT_FLOAT_EQ(t.trV, c.top);
        EXPECT_FLOAT_EQ(t.blV, c.bottom);
        EXPECT_FLOAT_EQ(t.brV, c.bottom);
        EXPECT_FLOAT_EQ(t.tlU, 0);
        EXPECT_FLOAT_EQ(t.brU, 1);
        EXPECT_EQ((*info)[0].texture, "Background/start_ipad.jpg");
        EXPECT_FLOAT_EQ(wideLayoutOffset().x, c.offset.x);
        EXPECT_FLOAT_EQ(wideLayoutShift(), c.wide ? 22 : 0);
    }
}

}  // namespace
