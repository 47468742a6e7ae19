#pragma once
// The game's dialogs as SDL message boxes over the game window.
#include "backends/desktop/DesktopHost.h"

struct SDL_Window;

namespace Zem {

class SdlDialogs : public IDesktopDialogs {
public:
    explicit SdlDialogs(SDL_Window* parent) : m_parent(parent) {}
    int ask(const std::string& title, const std::string& message, const std::vector<std::string>& buttons) override;
    void tell(const std::string& title, const std::string& message) override;

private:
    SDL_Window* m_parent;
};

}  // namespace Zem
