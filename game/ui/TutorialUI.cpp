#include "game/ui/TutorialUI.h"

#include <algorithm>

#include "engine/AudioEngine.h"
#include "engine/Globals.h"
#include "engine/services/Platform.h"
#include "engine/ui/UIWindow.h"
#include "game/data/MissionManager.h"
#include "game/player/GameRecord.h"
#include "game/player/PlayerRecord.h"
#include "game/ui/MissionUI.h"
#include "game/world/World.h"

namespace Zem {

std::vector<TutorialUI*> TutorialUI::s_open;

namespace {

std::string pagePicture(int page) { return localePicture(createStringFromFormat("tutorial/%d.png", page).c_str()); }

void playPageSound(int id) {
    if (AudioEngine* audio = AudioEngine::getSingletonPtr()) audio->playSound(static_cast<unsigned>(id));
}

}  // namespace

TutorialUI::TutorialUI(World* world) : m_world(world) {
    const float Y = dialogBaseY();
    const float H = phoneSize.y;
    m_picture = addFrame(pagePicture(1), Rectangle(60.8f, 419.2f, Y + 140, Y - 140), 21);
    m_previous = addButton("UI/button_end_menu.png", Rectangle(1, 65, H / 2 + 32, H / 2 - 32),
                           &TutorialUI::onPreviousBtnClick, this, 22);
    m_next = addButton("UI/button_end_continue.png", Rectangle(415, 479, H / 2 + 32, H / 2 - 32),
                       &TutorialUI::onNextBtnClick, this, 22);
    m_ok = addButton("UI/btn_OK.png", Rectangle(415, 479, H / 2 + 32, H / 2 - 32), &TutorialUI::onOKBtnClick, this, 22);
    setState();
    if (m_world) m_world->m_clockHeld = true;
    s_open.push_back(this);
}

TutorialUI::~TutorialUI() {
    s_open.erase(std::remove(s_open.begin(), s_open.end(), this), s_open.end());
    PlayerRecord* player = PlayerRecord::getInstance();
    if (player) player->m_tutorialDone = 1;
    if (m_picture) m_window->removeFrame(m_picture->getName());
    m_picture = nullptr;
    for (UIButton** b : {&m_previous, &m_next, &m_ok}) {
        if (*b) m_window->removeButton((*b)->getName());
        *b = nullptr;
    }
    MissionManager* missions = MissionManager::getSingletonPtr();
    const Mission finished = missions ? missions->finishMission(MISSION_TUTORIAL, 0) : Mission();
    if (GameRecord* record = GameRecord::getSingletonPtr()) record->unlockAchievement("1486");
    if (player) player->save();
    if (finished.m_type >= 0) ModuleUI::addModuleUI(new MissionUI(&finished, false), true);
    if (m_world) m_world->m_clockHeld = false;
}

void TutorialUI::forgetWorld(World* world) {
    for (TutorialUI* t : s_open)
        if (t->m_world == world) t->m_world = nullptr;
}

void TutorialUI::setState() {
    if (m_next) m_next->setVisible(m_page < PAGES);
    if (m_previous) m_previous->setVisible(m_page > 1);
    if (m_ok) m_ok->setVisible(m_page == PAGES);
}

void TutorialUI::showPage() {
    if (m_picture) m_picture->setTexture(pagePicture(m_page));
}

void TutorialUI::nextPage() {
    playPageSound(50);
    if (m_page + 1 > PAGES) {
        m_page = PAGES;
    } else {
        ++m_page;
        showPage();
    }
    setState();
}

void TutorialUI::previousPage() {
    playPageSound(50);
    if (m_page - 1 < 1) {
        m_page = 1;
    } else {
        --m_page;
        showPage();
    }
    setState();
}

void TutorialUI::_show() {
    if (m_picture) m_picture->setVisible(true);
    setState();
}

void TutorialUI::_hide() {
    if (m_picture) m_picture->setVisible(false);
    for (UIButton* b : {m_previous, m_next, m_ok})
        if (b) b->setVisible(false);
}

Vector2 TutorialUI::getCenter() const { return m_picture ? m_picture->getPlacement().center() : Vector2(240, 160); }

void TutorialUI::setCenter(Vector2 const& c) {
    if (!m_picture) return;
    const Vector2 d = c - m_picture->getPlacement().center();
    m_picture->move(d);
    for (UIButton* b : {m_previous, m_next, m_ok})
        if (b) b->move(d);
}

void TutorialUI::onTouchDown(int x, int) {
    if (!isShown()) return;
    if (static_cast<float>(x) > phoneSize.x / 2)
        nextPage();
    else
        previousPage();
}

void TutorialUI::onPreviousBtnClick(IUIComponent const*) {
    if (isShown()) previousPage();
}

void TutorialUI::onNextBtnClick(IUIComponent const*) {
    if (isShown()) nextPage();
}

void TutorialUI::onOKBtnClick(IUIComponent const*) {
    if (isShown()) hide(true);
}

}  // namespace Zem
