#include "platform/host/window/ErrorBox.hpp"

#include <SDL.h>

#include <optional>
#include <string_view>

namespace glimmerpot
{
namespace
{
constexpr std::size_t LINE_LENGTH = 80;

/// The box breaks lines only where the text does, and would grow wider than the display for a long message.
std::string Wrapped(std::string text)
{
    std::size_t lineStart = 0;
    std::optional<std::size_t> lastSpace;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        if (text[at] == '\n')
        {
            lineStart = at + 1;
            lastSpace.reset();
            continue;
        }
        if (text[at] == ' ')
            lastSpace = at;
        if (at - lineStart >= LINE_LENGTH && lastSpace)
        {
            text[*lastSpace] = '\n';
            lineStart = *lastSpace + 1;
            lastSpace.reset();
        }
    }
    return text;
}
} // namespace

bool ShowErrorBox(const std::string& title, const std::string& message)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // Without a display SDL turns to a driver that shows nothing; so it does when asked to.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool canBeSeen = driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
    const bool shown = canBeSeen && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                                                             Wrapped(message).c_str(), nullptr) == 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shown;
}
} // namespace glimmerpot
