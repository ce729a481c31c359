#pragma once

#include <string>

namespace glimmerpot
{
/// What the game asks of the desktop around it.
class IWindow
{
public:
    virtual ~IWindow() = default;

    /// Asks for a web address to be opened in a browser. False when none can be asked; true does not promise that
    /// one came up.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    /// The English name of the user's language, such as "Slovak".
    virtual std::string SystemLanguage() const = 0;
    /// The screen's density in dots per inch, or 0 when the system does not tell.
    virtual float DotsPerInch() const = 0;
};
} // namespace glimmerpot
