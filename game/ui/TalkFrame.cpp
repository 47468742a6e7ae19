#include "game/ui/TalkFrame.h"

#include <cstdlib>

#include "engine/Globals.h"
#include "engine/TextManager.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"
#include "engine/ui/UIWindow.h"
#include "game/data/LevelTalkInfo.h"
#include "game/player/PlayerRecord.h"
#include "platform/HostPlatform.h"

namespace Zem {

const char* const TalkFrame::TEXT_ENTRY = "TalkString";

namespace {

// The line's box keeps a few units inside the dashed border of the 270 x 75 panel (about
// 248 x 54); a line that would run past its height shrinks a point at a time.
constexpr float kTextWidth = 236;
constexpr float kTextHeight = 50;
constexpr float kFontSize = 16;
constexpr float kMinFontSize = 11;

}  // namespace

std::string substituteName(std::string const& line, std::string const& name) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = line.find("%s"); at != std::string::npos; at = line.find("%s", from)) {
        out.append(line, from, at - from);
        out += name;
        from = at + 2;
    }
    out.append(line, from, std::string::npos);
    return out;
}

TalkFrame::TalkFrame(UIWindow* window, LevelTalkInfo const* talk) : m_window(window), m_talk(talk) {
    if (!m_talk) logString("Empty LevelTalkInfo");
    const float W = phoneSize.x;
    m_panel = m_window->addFrame(IUIComponent::genRandName(), "UI/talk_frame.png", RectTexCoordInfo::One,
                                 Rectangle(W / 2 - 135, W / 2 + 135, 87.5f, 12.5f), 0);
    m_label = m_window->addLabel(IUIComponent::genRandName(), TEXT_ENTRY,
                                 Rectangle(W / 2 - kTextWidth / 2, W / 2 + kTextWidth / 2, 50 + kTextHeight / 2,
                                           50 - kTextHeight / 2),
                                 10, UILabel::ALIGN_CENTER);
    loadHeads();
    if (isOver()) {
        hide();
        return;
    }
    genCurrent();
}

TalkFrame::~TalkFrame() {
    if (m_panel) m_window->removeFrame(m_panel->getName());
    // The label takes the text entry it shows with it.
    if (m_label) m_window->removeLabel(m_label->getName());
    for (UIFrame* head : m_heads)
        if (head) m_window->removeFrame(head->getName());
}

void TalkFrame::loadHeads() {
    if (!m_talk) return;
    PlayerRecord const* player = PlayerRecord::getInstance();
    const float W = phoneSize.x;
    const float base = isWideScreen() ? 100.0f : 80.0f;
    for (std::size_t i = 0; i < m_talk->speakers.size(); ++i) {
        logString(createStringFromFormat("loadHeads begin:%d", static_cast<int>(i)).c_str());
        std::string const& who = m_talk->speakers[i];
        std::string picture;
        if (who == "player")
            picture = player ? player->getTalkFile() : PlayerRecord::getTalkFileName(0);
        else if (who == "boss")
            picture = player ? player->getBossTalkFile() : PlayerRecord::getTalkFileName(0);
        else
            picture = PlayerRecord::getTalkFileName(std::atoi(who.c_str()));
        const float x = i % 2 ? W - base : base;
        UIFrame* head = m_window->addFrame(IUIComponent::genRandName(), picture, RectTexCoordInfo::One,
                                           Rectangle(x - 32, x + 32, 72, 8), 0);
        if (head) {
            head->setSizeByWidth(80);
            head->setMirror(i % 2 == 0);
            head->setVisible(false);
        }
        m_heads.push_back(head);
        logString("loadHeads3");
    }
}

bool TalkFrame::isOver() const { return !m_talk || m_current >= m_talk->lines.size(); }

unsigned TalkFrame::lastLine() const {
    const std::size_t n = m_talk ? m_talk->lines.size() : 0;
    return n == 0 ? 0 : static_cast<unsigned>(n - 1);
}

UIFrame* TalkFrame::headOf(unsigned line) const {
    if (!m_talk || line >= m_talk->lines.size()) return nullptr;
    const int speaker = m_talk->lines[line].speaker;
    if (speaker < 1 || static_cast<std::size_t>(speaker) > m_heads.size()) return nullptr;
    return m_heads[static_cast<std::size_t>(speaker - 1)];
}

void TalkFrame::genCurrent() {
    TalkInfo const& line = m_talk->lines[m_current];
    UIFrame* head = headOf(m_current);
    if (head != m_shownHead) {
        if (m_shownHead) m_shownHead->setVisible(false);
        if (head) head->setVisible(true);
        m_shownHead = head;
    }
    std::string text = line.text;
    if (text.find("%s") != std::string::npos) {
        PlayerRecord const* player = PlayerRecord::getInstance();
        text = substituteName(text, player ? player->m_name : std::string());
    }
    platformPrint("%d talk:%s\n", line.speaker, text.c_str());
    TextManager& texts = TextManager::getSingleton();
    for (float size = kFontSize;; size -= 1) {
        texts.removeTextInfo(TEXT_ENTRY);
        texts.addTextInfo(TEXT_ENTRY, text,
                          TextInfo(size, Vector2(kTextWidth, kTextHeight), Color(0, 1, 0, 1), false, false));
        TextInfo const* entry = texts.getTextInfo(TEXT_ENTRY);
        if (!entry || entry->size.y <= kTextHeight || size <= kMinFontSize) break;
    }
    m_label->setTextInfo(TEXT_ENTRY);
    const float W = phoneSize.x;
    const Vector2 centre(line.speaker % 2 ? W / 2 + 30 : W / 2 - 30, 50);
    m_label->setCenter(centre);
    m_panel->setCenter(centre);
}

bool TalkFrame::onTouchDown() {
    if (isOver()) return false;
    ++m_current;
    if (isOver()) return false;
    genCurrent();
    return true;
}

void TalkFrame::show() {
    if (m_talk && m_current > lastLine()) m_current = lastLine();
    m_panel->setVisible(true);
    m_label->setVisible(true);
    if (UIFrame* head = headOf(m_current)) head->setVisible(true);
}

void TalkFrame::hide() {
    if (m_talk && m_current > lastLine()) m_current = lastLine();
    m_panel->setVisible(false);
    m_label->setVisible(false);
    if (UIFrame* head = headOf(m_current)) head->setVisible(false);
}

}  // namespace Zem
