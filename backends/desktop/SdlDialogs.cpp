/*
 * Shows the host's questions and notices as modal SDL message boxes, each call blocking until the
 * player has answered.
 */
#include "backends/desktop/SdlDialogs.h"

#include <SDL.h>

namespace Zem {

int SdlDialogs::ask(const std::string& title, const std::string& message, const std::vector<std::string>& buttons) {
    std::vector<SDL_MessageBoxButtonData> data;
    for (size_t i = 0; i < buttons.size(); ++i) {
        Uint32 flags = 0;
        if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        // Escape picks the last button, but only when there are two or more; a single button
        // answers to Return alone.
        if (i + 1 == buttons.size() && buttons.size() > 1) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        // The button id is its index, so SDL's result can be returned unchanged. The label
        // pointers borrow from buttons, which outlives the box.
        data.push_back(SDL_MessageBoxButtonData{flags, static_cast<int>(i), buttons[i].c_str()});
    }
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = m_parent;
    box.title = title.c_str();
    box.message = message.c_str();
    box.numbuttons = static_cast<int>(data.size());
    box.buttons = data.data();
    // Stays -1 unless SDL reports a button.
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) {
        platformLog(LogPriority::Warn, "host", "no message box: %s", SDL_GetError());
        return -1;
    }
    return chosen;
}

void SdlDialogs::tell(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), m_parent) != 0)
        platformLog(LogPriority::Warn, "host", "no message box: %s", SDL_GetError());
}

}  // namespace Zem
