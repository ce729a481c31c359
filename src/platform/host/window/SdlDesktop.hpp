#pragma once

#include "platform/scene/IWindow.hpp"

namespace glimmerpot
{
/// The player's browser, clipboard and language. It needs an open `SdlWindow`.
class SdlDesktop final : public IWindow
{
public:
    /// Opens web addresses only: some come from the server, and the desktop would open files and programs too.
    bool OpenUrl(const std::string& url) override;
    void SetClipboard(const std::string& text) override;
    std::string SystemLanguage() const override;
    /// Of the display that shows the window, diagonally.
    float DotsPerInch() const override;
};
} // namespace glimmerpot
