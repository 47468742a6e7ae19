#pragma once
// A window owns its widgets, draws them in ascending depth in screen coordinates and routes
// touches to its buttons.
#include <map>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIFrame.h"
#include "engine/ui/UILabel.h"

namespace Zem {

class Camera;

class UIWindow : public IUIComponent {
public:
    // A camera of its own at (0, 0) with this view size.
    explicit UIWindow(Vector2 const& size);
    // A camera owned elsewhere (the scene's).
    explicit UIWindow(Camera const* camera);
    ~UIWindow() override;
    UIWindow(const UIWindow&) = delete;
    UIWindow& operator=(const UIWindow&) = delete;

    UIFrame* addFrame(std::string const& name, std::string const& texture, RectTexCoordInfo const& coords,
                      Rectangle const& placement, float depth);
    template <typename T>
    UIButton* addButton(std::string const& name, std::string const& texture, RectTexCoordInfo const& coords,
                        Rectangle const& placement, void (T::*action)(IUIComponent const*), T* owner, float depth) {
        if (m_buttons.count(name)) return nullptr;
        return customAddButton(name, new UIButton(texture, coords, placement, action, owner, depth));
    }
    // Takes a button built by the caller; a taken name deletes it and gives null.
    UIButton* customAddButton(std::string const& name, UIButton* button);
    UILabel* addLabel(std::string const& name, std::string const& text, TextInfo const& style,
                      Rectangle const& placement, float depth, UILabel::AlignType align);
    UILabel* addLabel(std::string const& name, std::string const& textEntry, Rectangle const& placement, float depth,
                      UILabel::AlignType align);

    UIFrame* getFrame(std::string const& name) const;
    UIButton* getButton(std::string const& name) const;
    UILabel* getLabel(std::string const& name) const;

    void removeFrame(std::string const& name);
    void removeButton(std::string const& name);
    void removeLabel(std::string const& name);
    void clearAllFrames();
    void clearAllButtons();
    void clearAllLabels();

    void render() override;
    void retainResource() override {}
    void releaseResource() override {}
    // Presses the first visible, enabled button in name order that holds the point.
    bool onTouchDown(float x, float y) override;
    // Releases the pressed button, wherever the point is.
    virtual bool onTouchUp(float x, float y);
    // Lets go of the pressed button without its action.
    void cancelPress();

    Camera const* getCamera() const { return m_camera; }
    Vector2 const& getOffset() const { return m_offset; }
    void setOffset(Vector2 const& offset) { m_offset = offset; }
    UIButton const* getPressed() const { return m_pressed; }
    // All widgets in drawing order.
    std::vector<IUIComponent*> const& getSorted() const { return m_sorted; }

private:
    void insertSorted(IUIComponent* widget);
    void eraseSorted(IUIComponent* widget);

    std::map<std::string, UIFrame*> m_frames;
    std::map<std::string, UIButton*> m_buttons;
    std::map<std::string, UILabel*> m_labels;
    std::vector<IUIComponent*> m_sorted;
    Camera const* m_camera = nullptr;
    bool m_ownsCamera = false;
    UIButton* m_pressed = nullptr;
    Vector2 m_offset;
};

// An energy bar of two frames in a window: the base picture and, over it, the bar showing
// the left part of its picture. The frame names are fixed, so a window holds one bar.
class UIProgressBar {
public:
    UIProgressBar(Vector2 const& position, Vector2 const& size, UIWindow* window, std::string const& basePicture,
                  std::string const& barPicture, float depth);

    // v from 0 (empty) to 1 (full); values outside are held at the nearer end.
    void setCurValue(float v);
    void show();
    void hide();

    UIFrame* getBase() const;
    UIFrame* getBar() const;

    static const char* const BASE_NAME;  // "cMaxEnerge"
    static const char* const BAR_NAME;   // "bCurEnerge"

private:
    UIWindow* m_window;
};

}  // namespace Zem
