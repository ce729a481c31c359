#include "platform/host/window/ErrorBox.hpp"

#include <SDL.h>

#include <string_view>

namespace glimmerpot
{
namespace
{
constexpr std::size_t LINE_LENGTH = 80;

/// The box breaks lines only where the text does, and would grow wider than the display for a long message. A line
/// breaks at its last space or after its last slash, so that a long path breaks between its folders, and a word longer
/// than a line wherever it has to.
std::string Wrapped(std::string_view text)
{
    std::string lines;
    while (text.size() > LINE_LENGTH || text.find('\n') != std::string_view::npos)
    {
        if (const std::size_t newline = text.find('\n'); newline <= LINE_LENGTH)
        {
            lines.append(text.substr(0, newline + 1));
            text.remove_prefix(newline + 1);
            continue;
        }
        const std::size_t space = text.rfind(' ', LINE_LENGTH);
        const std::size_t slash = text.rfind('/', LINE_LENGTH - 1);
        const bool atSpace =
            space != std::string_view::npos && space > 0 && (slash == std::string_view::npos || space > slash);
        const bool atSlash = !atSpace && slash != std::string_view::npos && slash > 0;
        const std::size_t end = atSpace ? space : atSlash ? slash + 1 : LINE_LENGTH;
        lines.append(text.substr(0, end)).push_back('\n');
        text.remove_prefix(atSpace ? end + 1 : end);
    }
    return lines.append(text);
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
