/*
 * Turns a named clip into plain frames and measures their loudest sample, so that audio tests can
 * compare a mix with its source. A clip has to be loaded before it is decoded; one that is not
 * gives no frames.
 */
#pragma once

#include "platform/host/audio/OggStream.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace glimmerpot
{
inline AudioClip BakedClip(std::string_view name)
{
    AudioClip clip(name);
    clip.Load();
    return clip;
}

/// The whole clip; nothing when it is missing or unreadable.
inline std::vector<StereoFrame> Decode(const AudioClip& clip)
{
    const auto stream = clip.IsLoaded() ? OggStream::Open(clip.Data(), false) : nullptr;
    std::vector<StereoFrame> frames;
    std::vector<StereoFrame> piece(AUDIO_RATE);
    // A count of 0 ends the loop, both at the end of the stream and at once when there is no
    // stream.
    while (const std::size_t count = stream ? stream->Read(piece) : 0)
        frames.insert(frames.end(), piece.data(), piece.data() + count);
    return frames;
}

// The largest magnitude on either channel; 0 for an empty span.
inline float PeakOf(std::span<const StereoFrame> frames)
{
    float peak = 0;
    for (const StereoFrame& frame : frames)
        peak = std::fmax(peak, std::fmax(std::fabs(frame.left), std::fabs(frame.right)));
    return peak;
}
} // namespace glimmerpot
