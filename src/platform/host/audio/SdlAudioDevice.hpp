#pragma once

#include "platform/host/audio/Mixer.hpp"

namespace glimmerpot
{

/// Sends the mix to the default sound card.
class SdlAudioDevice final : public Mixer
{
public:
    /// On a machine without a sound card this is a silent device, and the game plays on.
    static std::unique_ptr<IAudioDevice> Open();

    ~SdlAudioDevice() override;

private:
    SdlAudioDevice() = default;

    bool Start();
    static void Fill(void* device, std::uint8_t* buffer, int bytes);

    bool m_isSubsystemUp = false;
    std::uint32_t m_output = 0;
};

} // namespace glimmerpot
