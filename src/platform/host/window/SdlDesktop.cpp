#include "platform/host/window/SdlDesktop.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <utility>

namespace glimmerpot
{
namespace
{
constexpr std::pair<std::string_view, std::string_view> LANGUAGES[] = {
    {"ar", "Arabic"},    {"bg", "Bulgarian"}, {"cs", "Czech"},      {"da", "Danish"},   {"de", "German"},
    {"el", "Greek"},     {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},  {"fr", "French"},
    {"hu", "Hungarian"}, {"it", "Italian"},   {"ja", "Japanese"},   {"ko", "Korean"},   {"nb", "Norwegian"},
    {"nl", "Dutch"},     {"pl", "Polish"},    {"pt", "Portuguese"}, {"ro", "Romanian"}, {"ru", "Russian"},
    {"sk", "Slovak"},    {"sl", "Slovenian"}, {"sv", "Swedish"},    {"tr", "Turkish"},  {"uk", "Ukrainian"},
    {"zh", "Chinese"}};
/// SDL hands an address to the desktop's opener and cannot tell whether a browser came of it. What can be known
/// beforehand: on Linux the opener is `xdg-open`, which needs a display to show a browser on.
bool CanOpenBrowser()
{
#ifdef __linux__
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return false;
    const char* path = std::getenv("PATH");
    std::string_view folders = path ? path : "";
    // Walks PATH folder by folder. With "/a:/bin", end is 2 and three characters go, colon
    // included; then no colon is found, end is 4, and the second min keeps the removal within the
    // text.
    while (!folders.empty())
    {
        const std::size_t end = std::min(folders.find(':'), folders.size());
        if (access(fmt::format("{}/xdg-open", folders.substr(0, end)).c_str(), X_OK) == 0)
            return true;
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return false;
#else
    return true;
#endif
}
} // namespace

bool SdlDesktop::OpenUrl(const std::string& url)
{
    // The order matters: the scheme is checked before anything is handed to the desktop, and each
    // failed step logs its own reason before the shared return.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        Log::Warning("not a web address: {}", url);
    else if (!CanOpenBrowser())
        Log::Warning("no browser to open {}", url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
    else
        return true;
    return false;
}

void SdlDesktop::SetClipboard(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("cannot use the clipboard: {}", SDL_GetError());
}

std::string SdlDesktop::SystemLanguage() const
{
    // SDL returns the list as one block, freed by one call. The first entry is the most preferred,
    // and an entry without a language ends the list, so an empty list also gives English.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language)
        return "English";
    // SDL keeps the country in a separate field, so Brazilian and European Portuguese both match
    // "pt".
    for (const auto& [code, name] : LANGUAGES)
        if (code == locales->language)
            return std::string(name);
    // A language was reported but is not in the table, unlike the case above where none was.
    return "Unknown";
}

float SdlDesktop::DotsPerInch() const
{
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    // Without a current GL window the first display is asked. A negative index means SDL could not
    // tell, and then the result is 0, as when the density is unknown.
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    float diagonal = 0;
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0)
        return 0;
    return diagonal;
}
} // namespace glimmerpot
