#pragma once
// The desktop's drawing of the host's own screens (the new-player view, the store, the
// character and skill view) with GTK 3, in a window beside the game's. It shows the screen
// model and presses its buttons; all the rules are the model's and the library's. GTK's
// loop is pumped from the game's frame loop (one thread).
#include <string>

#include "hosts/common/ScreenModel.h"

typedef struct _GtkWidget GtkWidget;

namespace ZemHost {

class GtkScreens {
public:
    // `assetsDir` holds the pictures the screens show.
    explicit GtkScreens(std::string assetsDir) : m_assets(std::move(assetsDir)) {}
    ~GtkScreens();
    GtkScreens(const GtkScreens&) = delete;
    GtkScreens& operator=(const GtkScreens&) = delete;

    // Follows the model: its window opens, redraws and closes with the model's screen, and
    // "screen shot" writes that window. GTK starts when the first screen opens (a run that
    // opens none never starts it); without a display the screens stay script-only.
    void attach(ScreenModel& model);
    // Handles GTK's pending events and redraws what changed; called once per frame.
    void pump();
    // Writes the open screen's window as a PNG; false when no screen is open.
    bool shot(const std::string& path);

    // The widgets' callbacks.
    void onBuy(int index);
    void onChoose(int id);
    void onUnlock(int id);
    void onUpgrade(int type);
    void onSelectNewPlayer(int id);
    void onStart();
    void onClose();
    void onNameChanged();
    void onPageSwitched(int page);

private:
    // Starts GTK once; false when it cannot (no display).
    bool ready();
    void rebuild();
    GtkWidget* picture(const std::string& path, int width, int height) const;
    GtkWidget* storePage();
    GtkWidget* newPlayerPage();
    GtkWidget* playerPage();

    std::string m_assets;
    ScreenModel* m_model = nullptr;
    bool m_ready = false;
    bool m_failed = false;
    bool m_dirty = false;
    GtkWidget* m_window = nullptr;
    GtkWidget* m_content = nullptr;
    GtkWidget* m_nameEntry = nullptr;
    GtkWidget* m_startButton = nullptr;
    std::string m_name;
    int m_selected = FIRST_NEW_PLAYER_CHARACTER;
    int m_notebookPage = -1;
    Screen m_shown = Screen::None;

    static const int FIRST_NEW_PLAYER_CHARACTER = 1;
};

}  // namespace ZemHost
