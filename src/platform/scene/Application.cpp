/*
 * Forwards requests that concern the whole application to the running engine or to the window
 * service, so that callers need to hold neither.
 */
#include "platform/scene/Application.hpp"

#include "platform/scene/Engine.hpp"
#include "platform/scene/IWindow.hpp"
#include "platform/scene/Services.hpp"

namespace glimmerpot::Application
{
void Quit()
{
    // Only sets a flag, so the current frame runs to its end.
    Engine::Current().RequestQuit();
}

bool OpenUrl(const std::string& url)
{
    return Services::Get<IWindow>().OpenUrl(url);
}

void SetClipboard(const std::string& text)
{
    Services::Get<IWindow>().SetClipboard(text);
}

Vec2 ScreenSize()
{
    return Engine::Current().ScreenSize();
}
} // namespace glimmerpot::Application
