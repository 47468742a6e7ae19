/*
 * Runs the panel bounce and the star sequence of the end-of-level frame from the per-frame update.
 * The bounce rescales the panel about a centre saved at construction; the star effect calls light
 * for one star per interval. Both set m_done only on their own way out of update, and their
 * destructors test it before calling the frame back.
 */
#include "game/effects/EndFrameEffects.h"

#include "engine/Entity.h"
#include "engine/ui/UIFrame.h"
#include "game/effects/EffectHelpers.h"
#include "game/effects/StarBurst.h"
#include "game/player/PlayerRecord.h"
#include "game/ui/EndFrame.h"
#include "platform/Tunables.h"

namespace Zem {

ShowEndFrameEffect::ShowEndFrameEffect(UIFrame* panel, EndFrame* frame)
    : IEffect(generateEffectName()), m_panel(panel), m_frame(frame) {
    if (!m_panel) return;
    m_size = m_panel->getPlacement().size();
    m_centre = m_panel->getPlacement().center();
    place();
    m_panel->setVisible(true);
}

ShowEndFrameEffect::~ShowEndFrameEffect() {
    if (m_done && m_frame) m_frame->startUpdate();
}

bool ShowEndFrameEffect::update(float dt) {
    // The amplitude loses a fifth at each turn: 0.15, 0.12, 0.096, 0.077, 0.061, 0.049, so the
    // fifth turn ends the bounce. Top and bottom turns alternate, and the fifth is a top one that
    // sets the scale to exactly 1, which leaves the panel at full size.
    if (!m_panel || m_amplitude < 0.05f) {
        m_done = true;
        return false;
    }
    const float step = 1.95f * dt;
    m_scale += m_growing ? step : -step;
    bool overshoot = false;
    if (m_scale > 1.0f + m_amplitude) {
        m_scale = 1.0f;
        m_growing = false;
        m_amplitude *= 0.8f;
        overshoot = true;
    } else if (m_scale < 0.0f) {
        // Reached only when one frame lasts nearly half a second or more; restarting from 0.01
        // keeps the size positive and costs no amplitude.
        m_scale = 0.01f;
        m_growing = true;
    } else if (m_scale < 1.0f - m_amplitude && !m_growing) {
        m_growing = true;
        m_amplitude *= 0.8f;
    }
    place();
    // Runs at each top turn, so showOther is called several times in one bounce and has to bear
    // repetition.
    if (overshoot && m_frame) m_frame->showOther();
    return true;
}

void ShowEndFrameEffect::place() {
    m_panel->setSize(m_size * m_scale);
    m_panel->setCenter(m_centre);
}

int GetStarEffect::s_shownCount = 0;

GetStarEffect::GetStarEffect(EndFrame* frame, Entity** stars, int n)
    : IEffect(generateEffectName()), m_frame(frame), m_count(n) {
    // A null array leaves m_stars empty while m_count keeps n, so the sounds and coins still
    // follow the same timing.
    for (int i = 0; i < n && stars; ++i) m_stars.push_back(stars[i]);
    ++s_shownCount;
    light(1);
}

GetStarEffect::~GetStarEffect() {
    if (!m_done) return;
    if (m_frame) m_frame->startUpdateWithStars();
    if (s_shownCount == winStoryIndex) {
        s_shownCount = 0;
        if (PlayerRecord* record = PlayerRecord::getInstance()) record->showFullScreenAds();
    }
}

bool GetStarEffect::update(float dt) {
    m_elapsed += dt;
    if (m_elapsed > m_interval) {
        m_elapsed = 0.0f;
        ++m_current;
        // With n = 3, stars 2 and 3 light after the first and second intervals; the third interval
        // makes m_current 4 and ends the effect, so the last star also gets its full interval.
        if (m_current > m_count) {
            m_done = true;
            return false;
        }
        light(m_current);
        return true;
    }
    if (m_current < 1 || m_current > static_cast<int>(m_stars.size())) return true;
    Entity* star = m_stars[m_current - 1];
    if (!star) return true;
    const Vector2 centre = centreOf(*star);
    // The star gains about 5 units in the first half of its interval and loses them in the second.
    // The centre is read before resizing so that it stays put.
    const float width = star->getSize().x + (m_elapsed < m_interval / 2.0f ? 10.0f : -10.0f) * dt;
    setSizeCentred(*star, Vector2(width, width), centre);
    return true;
}

void GetStarEffect::light(int k) {
    playEffectSound(k > 2 ? 113 : 112);
    Entity* star = k >= 1 && k <= static_cast<int>(m_stars.size()) ? m_stars[k - 1] : nullptr;
    if (star) star->setImage("Static", 1);
    if (m_frame) m_frame->addStarCoins();
    if (star && m_frame) addStarBurst(m_frame->getSceneManager(), centreOf(*star));
}

}  // namespace Zem
