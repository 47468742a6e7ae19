#pragma once
// The whole game started on the offscreen surface with the repository's pack, as a host
// starts it (a fresh player, startup seed 5), and a driver that plays it by touches.
#include "app/Entries.h"
#include "app/Seed.h"
#include "engine/services/HostBridge.h"
#include "tests/support/PlayDriver.h"
#include "tests/support/TestSupport.h"

namespace ZemTest {

class GameFixture : public GLFixture {
protected:
    void SetUp() override {
        GLFixture::SetUp();
        host.add(Zem::HOST_RENDERER, "getIsSupportNPOT", "()Z",
                 [](const Zem::HostArgs&) { return Zem::HostValue::ofBool(true); });
        Zem::setStartupSeed(5);
        nativeInit(kWidth, kHeight);
    }
    void TearDown() override {
        Zem::clearStartupSeed();
        GLFixture::TearDown();
    }

    PlayDriver driver;
};

}  // namespace ZemTest
