#pragma once
// The world selection (state 3): a strip of world cards swiped sideways under a projector
// lamp. Tapping the card in the middle opens that world's map, starts endless play (card 0)
// or says why it cannot; after a finished world the strip slides on to the next world and
// unlocks it with a burst of stars.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/states/StateBasicUI.h"

namespace Zem {

class AlertUI;
class Entity;
class IUIComponent;
class SceneManager;
class UILabel;

class LevelCard {
public:
    static constexpr float WIDTH = 154.5f;
    static constexpr float HEIGHT = 128.0f;

    // The card of world `index`, centred at x 240 x (index + 3) (its place in the strip).
    LevelCard(SceneManager* scene, bool locked, int index, std::string const& entityInfoName);
    ~LevelCard();
    LevelCard(LevelCard const&) = delete;
    LevelCard& operator=(LevelCard const&) = delete;

    void move(float dx);
    // Frame 0 when selected, 1 when not; a locked card always shows frame 2.
    void setState(bool selected);
    // 1.1 times the size while pressed, about the same centre.
    void setDownState(bool pressed);

    int getIndex() const { return m_index; }
    bool isLocked() const { return m_locked; }
    bool isSelected() const { return m_selected; }
    Entity* getEntity() const { return m_entity; }
    float centreX() const;
    float centreY() const;

private:
    SceneManager* m_scene;
    Entity* m_entity = nullptr;
    std::string m_name;
    int m_index;
    bool m_locked;
    bool m_selected = false;
    bool m_pressed = false;
};

class StateBigLevelSelect : public StateEnableModuleUI {
public:
    static constexpr int FIRST_CARD = -2;
    static constexpr int LAST_CARD = 15;
    // A swipe longer than this (units) turns to the next or previous card.
    static constexpr int SWIPE = 50;

    StateBigLevelSelect(int mode, int enterCode);
    ~StateBigLevelSelect() override;

    void onEnterState(void* data) override;
    void onExitState() override;
    void update(float dt) override;
    void render() override;
    void onTouchDown(int x, int y) override;
    void onTouchUp(int x, int y) override;
    void onTouchMove(int x, int y) override;
    void initSound() override {}
    void releaseSound() override {}
    void initScene(void* data) override;
    void initUI(void* data) override;

    LevelCard* getCardFromIndex(int index) const;
    void setCurCard(int index);
    void moveCards(int dx);
    void showLights();
    void setStoryCardsLabel();
    bool hasStorySave() const;
    void enterStoryMode();
    void enterLevel(int world);
    void onStoryCardsClick();
    void onClickLockLevel();
    void updateNormal(float dt);
    void updateEnter(float dt);

    void onContinueLevelBtnClick(IUIComponent const* sender);
    void onNewLevelBtnClick(IUIComponent const* sender);
    void onReturnMenu(IUIComponent const* sender);

    int getCurIndex() const { return m_curIndex; }
    bool isSliding() const { return m_sliding; }
    int getEnterPhase() const { return m_enterPhase; }
    // The cards, the current one and the celebration, for the screen description.
    nlohmann::json describe() const;

private:
    void createStoryCards();
    void hideLabels();
    void hideLights();
    // Slides the strip a step towards the current card; true once it is centred.
    bool slideStep(float dt);
    void switchTo(int id, int data);

    int m_mode;
    int m_enterCode;
    std::vector<LevelCard*> m_cards;
    int m_curIndex = 1;
    bool m_dragging = false;
    bool m_sliding = false;
    int m_downX = 0;
    int m_lastX = 0;
    Entity* m_light = nullptr;
    Entity* m_pptLight = nullptr;
    UILabel* m_title = nullptr;
    UILabel* m_subTitle = nullptr;
    AlertUI* m_recordAlert = nullptr;
    int m_chosenWorld = 0;
    int m_enterPhase = 0;
    float m_enterTime = 0;
    bool m_leaving = false;
};

}  // namespace Zem
