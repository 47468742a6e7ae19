#pragma once
// A mission announced: a newly offered one with the player's character, or a completed one
// with a "finished" stamp that lands once the dialog has slid in.
#include "engine/ui/UIFunctor.h"
#include "game/data/Mission.h"
#include "game/effects/IDelayDoSomething.h"
#include "game/ui/DialogPanel.h"

namespace Zem {

class StampEffect;
class UIButton;

class MissionUI : public IDelayDoSomething, public DialogPanel {
public:
    MissionUI(Mission const* mission, bool isNew);
    // With an end action, called with no component and deleted when the dialog goes.
    template <typename T>
    MissionUI(Mission const* mission, bool isNew, void (T::*action)(IUIComponent const*), T* owner)
        : m_isNew(isNew), m_endAction(new UIMemberFunctor<T>(action, owner)) {
        createUIs(mission);
    }
    ~MissionUI() override;

    void _show() override;
    // A new mission: sound 201; a completed one: the stamp lands.
    void onDisplayOK() override;
    // The stamp has landed.
    void onDelayTimeUp(int what) override;
    void onOK(IUIComponent const* sender);

    bool isNew() const { return m_isNew; }
    UIButton* getOKButton() const { return m_ok; }
    UIFrame* getStamp() const { return m_stamp; }
    UIFrame* getFace() const { return m_face; }
    UIFrame* getRewardPicture() const { return m_rewardPicture; }
    UILabel* getRewardLabel() const { return m_rewardLabel; }
    UILabel* getDescription() const { return m_description; }
    UILabel* getExpLabel() const { return m_expLabel; }
    StampEffect* getStampEffect() const { return m_stampEffect; }

private:
    void createUIs(Mission const* mission);

    bool m_isNew;
    UIFunctor* m_endAction = nullptr;
    UIButton* m_ok = nullptr;
    UILabel* m_description = nullptr;
    UIFrame* m_rewardPicture = nullptr;
    UILabel* m_rewardLabel = nullptr;
    UILabel* m_expLabel = nullptr;
    UILabel* m_title = nullptr;
    UIFrame* m_face = nullptr;
    UIFrame* m_stamp = nullptr;
    StampEffect* m_stampEffect = nullptr;
    bool m_stamped = false;
};

}  // namespace Zem
