/*
 * Opens the default output through SDL, whose audio thread then calls Fill to pull each buffer
 * from Render. Open falls back to a silent device when Start fails, and the destructor undoes only
 * the steps that succeeded.
 */
#include "platform/host/audio/SdlAudioDevice.hpp"

#include "platform/audio/SilentAudioDevice.hpp"
#include "platform/core/Log.hpp"

#include <SDL.h>

namespace glimmerpot
{
namespace
{

/// 23 ms: a click still feels immediate, and a busy machine still keeps up.
constexpr Uint16 BUFFER_FRAMES = 1024;

} // namespace

std::unique_ptr<IAudioDevice> SdlAudioDevice::Open()
{
    std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice);
    if (device->Start())
        return device;
    Log::Warning("No audio device, playing in silence: {}", SDL_GetError());
    return std::make_unique<SilentAudioDevice>();
}

SdlAudioDevice::~SdlAudioDevice()
{
    // Closing the device ends the callbacks, so it must come before the Mixer members that Render
    // uses are destroyed.
    if (m_output != 0)
        SDL_CloseAudioDevice(m_output);
    if (m_isSubsystemUp)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Start()
{
    m_isSubsystemUp = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!m_isSubsystemUp)
        return false;

    // SDL converts from this format to whatever the card takes.
    SDL_AudioSpec format{};
    format.freq = AUDIO_RATE;
    format.format = AUDIO_F32SYS;
    format.channels = 2;
    format.samples = BUFFER_FRAMES;
    format.callback = Fill;
    format.userdata = this;
    m_output = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    // SDL opens a device paused, and Fill is not called for sound until this line.
    if (m_output != 0)
        SDL_PauseAudioDevice(m_output, 0);
    return m_output != 0;
}

void SdlAudioDevice::Fill(void* device, std::uint8_t* buffer, int bytes)
{
    // At 8 bytes per frame, a buffer of 8192 bytes holds 1024 frames.
    const std::size_t frames = static_cast<std::size_t>(bytes) / sizeof(StereoFrame);
    static_cast<SdlAudioDevice*>(device)->Render({reinterpret_cast<StereoFrame*>(buffer), frames});
}

} // namespace glimmerpot
