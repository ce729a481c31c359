#pragma once

#include "platform/scene/IWindow.hpp"

#include <vector>

namespace glimmerpot
{
/// The desktop of a run that nobody watches: it notes what it is asked for and touches nothing outside.
class HeadlessWindow final : public IWindow
{
public:
    /// Notes the address, and answers as the browser that a test chose.
    bool OpenUrl(const std::string& url) override
    {
        m_openedUrls.push_back(url);
        return m_hasBrowser;
    }
    void SetHasBrowser(bool hasBrowser) { m_hasBrowser = hasBrowser; }
    void SetClipboard(const std::string& text) override { m_clipboard = text; }
    std::string SystemLanguage() const override { return "English"; }
    /// None unless a test sets one.
    float DotsPerInch() const override { return m_dotsPerInch; }
    void SetDotsPerInch(float dotsPerInch) { m_dotsPerInch = dotsPerInch; }

    const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }
    const std::string& Clipboard() const { return m_clipboard; }

private:
    std::vector<std::string> m_openedUrls;
    std::string m_clipboard;
    float m_dotsPerInch = 0;
    bool m_hasBrowser = true;
};
} // namespace glimmerpot
