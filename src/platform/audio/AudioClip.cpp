/*
 * Reads a sound's compressed bytes once and keeps them for sharing. A failed read leaves the clip
 * unloaded, so the next `Load` tries again.
 */
#include "platform/audio/AudioClip.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Resources.hpp"

namespace glimmerpot
{

AudioClip::AudioClip(std::string_view name, Encoded encoded) : m_name(name), m_encoded(std::move(encoded)) {}

void AudioClip::Load()
{
    if (IsLoaded())
        return;
    try
    {
        m_encoded = std::make_shared<const std::string>(Resources::Read(fmt::format("sound/{}.ogg", m_name)));
    }
    catch (const ResourceError& error)
    {
        Log::Error("{}", error.what());
    }
}

} // namespace glimmerpot
