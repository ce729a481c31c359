/*
 * Registers a virtual clock, a headless window and a silent audio device. The clock and the window
 * are each one object under two names, so a script that moves the `VirtualClock` moves the game's
 * `IClock` too.
 */
#include "launch/VirtualHost.hpp"

#include "platform/audio/SilentAudioDevice.hpp"
#include "platform/host/window/HeadlessWindow.hpp"
#include "platform/scene/Services.hpp"

namespace glimmerpot
{
namespace
{
template <class Interface, class Service>
void ProvideUnderBothNames(const std::shared_ptr<Service>& service)
{
    Services::Provide<Service>(service);
    Services::Provide<Interface>(service);
}
} // namespace

void ProvideVirtualHost(DateTime start)
{
    ProvideUnderBothNames<IClock>(std::make_shared<VirtualClock>(start));
    ProvideUnderBothNames<IWindow>(std::make_shared<HeadlessWindow>());
    Services::Provide<IAudioDevice>(std::make_shared<SilentAudioDevice>());
}
} // namespace glimmerpot
