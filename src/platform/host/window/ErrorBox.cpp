#include "platform/host/window/ErrorBox.hpp"

#include <SDL.h>

#include <string_view>

namespace glimmerpot
{
bool ShowErrorBox(const std::string& title, const std::string& message)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // Without a display SDL turns to a driver that shows nothing; so it does when asked to.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool canBeSeen = driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
    const bool shown =
        canBeSeen && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}
} // namespace glimmerpot
