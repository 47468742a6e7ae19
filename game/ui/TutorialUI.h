#pragma once
// The tutorial dialog: five pictures paged with the previous and next buttons (or a touch
// on either half of the screen), closed with OK on the last page. Over a playfield it
// holds the clock while it is open. Closing marks the tutorial done, reports the tutorial
// mission, unlocks its achievement and saves the record.
#include <vector>

#include "game/ui/ModuleUI.h"

namespace Zem {

class UIButton;
class UIFrame;
class World;

class TutorialUI : public ModuleUI {
public:
    static constexpr int PAGES = 5;

    // `world` may be null (opened from the start menu).
    explicit TutorialUI(World* world);
    ~TutorialUI() override;

    void nextPage();
    void previousPage();
    // Next while page < 5, previous while page > 1, OK only on the last page.
    void setState();

    void _show() override;
    void _hide() override;
    Vector2 getCenter() const override;
    // Centres the picture and moves the three buttons by the same offset.
    void setCenter(Vector2 const& c) override;
    // A touch no button took: the right half turns forward, the left half back.
    void onTouchDown(int x, int y) override;

    void onPreviousBtnClick(IUIComponent const* sender);
    void onNextBtnClick(IUIComponent const* sender);
    void onOKBtnClick(IUIComponent const* sender);

    int getPage() const { return m_page; }
    UIFrame* getPicture() const { return m_picture; }
    UIButton* getPreviousButton() const { return m_previous; }
    UIButton* getNextButton() const { return m_next; }
    UIButton* getOKButton() const { return m_ok; }
    World* getWorld() const { return m_world; }

    // A playfield going away: open tutorials no longer hold or release its clock.
    static void forgetWorld(World* world);

private:
    void showPage();

    UIFrame* m_picture = nullptr;
    UIButton* m_previous = nullptr;
    UIButton* m_next = nullptr;
    UIButton* m_ok = nullptr;
    int m_page = 1;
    World* m_world;

    static std::vector<TutorialUI*> s_open;
};

}  // namespace Zem
