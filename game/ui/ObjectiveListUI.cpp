/*
 * Shows the held missions as text lines in a window it does not own. The constructor makes a label
 * for each text present, at most kLines; updateMission() later rewrites those labels and creates
 * the ones that are missing. A slot without a label stays null, and every method tests for that.
 */
#include "game/ui/ObjectiveListUI.h"

#include <vector>

#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/data/MissionManager.h"

namespace Zem {

namespace {
// Without a mission manager the list is simply empty.
std::vector<std::string> missionTexts() {
    MissionManager* missions = MissionManager::getSingletonPtr();
    return missions ? missions->getMissionStrings() : std::vector<std::string>();
}
}  // namespace

ObjectiveListUI::ObjectiveListUI(Vector2 const& topLeft, UIWindow* window)
    : m_window(window), m_left(topLeft.x), m_top(topLeft.y) {
    const std::vector<std::string> texts = missionTexts();
    const TextInfo style(16, Vector2(256, 16), Color(0.953125f, 0.47265625f, 0.125f, 1.0f), false, true);
    for (int i = 0; i < kLines && i < static_cast<int>(texts.size()); ++i) {
        // With the top at 200 the lines start at 200, 180 and 160; each box is 32 high, so
        // neighbours overlap by 12.
        const float bottom = m_top - 20.0f * i;
        m_names[i] = IUIComponent::genRandName();
        m_labels[i] = m_window->addLabel(m_names[i], createStringFromFormat("%d. %s", i + 1, texts[i].c_str()), style,
                                         Rectangle(m_left, m_left + 80.0f, bottom + 32.0f, bottom), 10,
                                         UILabel::ALIGN_BOTTOM_LEFT);
    }
}

ObjectiveListUI::~ObjectiveListUI() {
    for (int i = 0; i < kLines; ++i)
        if (m_labels[i]) m_window->removeLabel(m_names[i]);
}

void ObjectiveListUI::updateMission() {
    const std::vector<std::string> texts = missionTexts();
    for (int i = 0; i < kLines; ++i) {
        const bool hasText = i < static_cast<int>(texts.size());
        if (m_labels[i]) {
            // A surplus label is emptied, not removed, so it can take a text again at the next
            // update.
            m_labels[i]->setText(hasText ? texts[i] : std::string());
        } else if (hasText) {
            // The spacing differs from the constructor's: with the top at 200, a label created
            // here for the second line starts at 165, not 180.
            const float bottom = m_top - 35.0f * i;
            m_names[i] = IUIComponent::genRandName();
            m_labels[i] = m_window->addLabel(m_names[i], texts[i], TextInfo(20, Vector2(128, 32), Color(1, 1, 1, 1), false, false),
                                             Rectangle(m_left, m_left + 80.0f, bottom + 32.0f, bottom), 10,
                                             UILabel::ALIGN_BOTTOM_LEFT);
            // A list that is hidden stays hidden.
            if (m_labels[i]) m_labels[i]->setVisible(m_visible);
        }
    }
}

void ObjectiveListUI::show() { setVisible(true); }
void ObjectiveListUI::hide() { setVisible(false); }

void ObjectiveListUI::setVisible(bool visible) {
    // Remembered for labels that updateMission() creates later.
    m_visible = visible;
    for (UILabel* label : m_labels)
        if (label) label->setVisible(visible);
}

}  // namespace Zem
