/*
 * Builds one run of the game around an engine, draws its frames and closes it down. The engine is
 * constructed before any service is provided. The mode then decides which clock, window, desktop
 * and audio device join the outside services, the renderer follows if there is a window, and the
 * first template comes last, when the services are in place. `Quit` ends the run and keeps a
 * player's window shape for the next one.
 */
#include "launch/Game.hpp"

#include "app/SettingsConstants.hpp"
#include "launch/OutsideServices.hpp"
#include "launch/VirtualHost.hpp"
#include "platform/host/audio/SdlAudioDevice.hpp"
#include "platform/host/clock/SystemClock.hpp"
#include "platform/host/render/GlRenderer.hpp"
#include "platform/host/render/PictureDecoder.hpp"
#include "platform/host/services/DesktopNotifier.hpp"
#include "platform/host/services/LocalNotificationCenter.hpp"
#include "platform/host/window/SdlDesktop.hpp"
#include "platform/host/window/SdlWindow.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/storage/DataDirectory.hpp"
#include "platform/storage/IPreferences.hpp"

namespace glimmerpot
{
namespace
{
constexpr std::string_view WINDOW_FILE = "window.txt";

// Reads through `DataDirectory`, so `ProvideOutsideServices` must have run before. Text that does
// not parse gives the fallback.
WindowShape RememberedShape(const WindowShape& fallback)
{
    return WindowShape::Parse(Services::Get<DataDirectory>().Read(WINDOW_FILE).value_or("")).value_or(fallback);
}

void ShowNotificationsOnTheDesktop()
{
    auto& desktop =
        Services::Provide<DesktopNotifier>(std::make_shared<DesktopNotifier>(SettingsConstants::ProductName));
    Services::Get<LocalNotificationCenter>().SignalDelivered.AddListener(
        desktop, [&desktop](const LocalNotification& notification) { desktop.Show(notification); });
}
} // namespace

Game::Game(const LaunchOptions& options)
    : m_isForPlayer(options.mode == LaunchOptions::Mode::Player),
      m_engine(options.seed, Vec2(options.shape.width, options.shape.height))
{
    Services::Provide<IPictureDecoder>(std::make_shared<PictureDecoder>());
    if (m_isForPlayer)
        OpenForPlayer(options);
    else
        OpenForScript(options);
    // Null only in a headless run, which therefore gets no renderer.
    if (m_window)
        AttachRenderer();
    if (!options.firstTemplate.empty())
        Templates::Instantiate(options.firstTemplate, m_engine.GetScene().Root());
}

Game::~Game() = default;

void Game::Draw()
{
    SceneRenderer::DrawFrame();
    m_window->Present();
}

void Game::Quit()
{
    m_engine.Shutdown();
    // Scripts write no shape, so one that runs on a player's directory leaves the remembered
    // window as it was.
    if (m_isForPlayer)
        Services::Get<DataDirectory>().Write(WINDOW_FILE, m_window->Shape().ToText());
}

std::string Game::SaveRefusal() const
{
    return Services::Get<IPreferences>().RefusalReason();
}

void Game::OpenForPlayer(const LaunchOptions& options)
{
    Services::Provide<IClock>(std::make_shared<SystemClock>());
    // Comes before the window, whose remembered shape lies in the data directory provided here,
    // and before the desktop notifications, which listen to the notification center.
    ProvideOutsideServices(options.dataDirectory, CurlHttpClient::Pace::RealTime);
    m_window = std::make_unique<SdlWindow>(SdlWindow::Kind::Visible, RememberedShape(options.shape));
    Services::Provide<IWindow>(std::make_shared<SdlDesktop>());
    Services::Provide<IAudioDevice>(SdlAudioDevice::Open());
    ShowNotificationsOnTheDesktop();
}

void Game::OpenForScript(const LaunchOptions& options)
{
    ProvideVirtualHost(options.virtualStart);
    ProvideOutsideServices(options.dataDirectory, CurlHttpClient::Pace::Lockstep);
    if (options.mode == LaunchOptions::Mode::Offscreen)
        m_window = std::make_unique<SdlWindow>(SdlWindow::Kind::Offscreen, options.shape);
}

void Game::AttachRenderer()
{
    Services::Provide<IRenderer>(std::make_shared<GlRenderer>());
    // The engine goes by the drawable size in pixels, which can differ from the shape asked for,
    // for instance on a high-density screen.
    m_engine.SetScreenSize(m_window->DrawableSize());
}
} // namespace glimmerpot
