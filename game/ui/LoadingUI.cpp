#include "game/ui/LoadingUI.h"

#include <algorithm>

#include "engine/Globals.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIFrame.h"
#include "game/data/LevelTalkInfo.h"
#include "platform/HostPlatform.h"

namespace Zem {

LoadingUI::LoadingUI() {
    const char* picture = isWideScreen() ? "loading_iphone5.jpg" : isIPhone() ? "loading_iphone.jpg" : "loading_ipad.jpg";
    m_panel = addFrame(localePicture(picture), Rectangle(0, phoneSize.x, phoneSize.y, 0), 21);
    std::string tip;
    if (TipsManager* tips = TipsManager::getSingletonPtr()) tip = tips->getRandomTip(5);
    const float left = phoneSize.x / 2.0f - 128.0f;
    // The tip wraps inside the picture's plate: 450 wide, at most the screen less 80 (the
    // phone picture's plate is 420 wide).
    const float box = std::min(450.0f, phoneSize.x - 80.0f);
    m_tip = addLabel(tip, TextInfo(16, Vector2(box, 32), Color(0.73046875f, 0.3125f, 0.36328125f, 1.0f), false, true),
                     Rectangle(left, left + 256.0f, 116.0f, 84.0f), 22, UILabel::ALIGN_CENTER);
}

}  // namespace Zem
