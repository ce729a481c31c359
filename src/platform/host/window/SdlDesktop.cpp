#include "platform/host/window/SdlDesktop.hpp"

#include "platform/core/Log.hpp"

#include <SDL.h>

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
} // namespace

void SdlDesktop::OpenUrl(const std::string& url)
{
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        Log::Warning("not a web address: {}", url);
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

void SdlDesktop::SetClipboard(const std::string& text)
{
    if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("cannot use the clipboard: {}", SDL_GetError());
}

std::string SdlDesktop::SystemLanguage() const
{
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language)
        return "English";
    for (const auto& [code, name] : LANGUAGES)
        if (code == locales->language)
            return std::string(name);
    return "Unknown";
}

float SdlDesktop::DotsPerInch() const
{
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    float diagonal = 0;
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0)
        return 0;
    return diagonal;
}
} // namespace glimmerpot
