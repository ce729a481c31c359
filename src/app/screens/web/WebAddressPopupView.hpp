#pragma once

#include "app/screens/PopupView.hpp"

#include <string>

namespace glimmerpot
{
/// Says where a page of the game's web site went: a desktop may have no browser, or one that never comes up, so the
/// player is also given its address to copy. Reports no clicks: it serves the privacy popup before any consent.
class WebAddressPopupView : public PopupView
{
public:
    /// Asks the desktop to open `url` in its browser, and shows this popup under `title`.
    static void Open(const std::string& title, const std::string& url);
    /// Asks the desktop to open `url` in its browser; only where none could be opened, shows this popup under `title`,
    /// so that the player still has the address. Call it once the prompt that asked has closed.
    static void OpenOrShowAddress(const std::string& title, const std::string& url);

    /// Takes the title, the address (both std::string) and whether a browser was asked to open it (bool).
    void Init(const ViewParams& initParams) override;

private:
    void Awake() override;
    void OnButton(std::string_view name, std::function<void()> action);

    std::string m_url;
};
} // namespace glimmerpot
