#pragma once

#include "platform/audio/AudioClip.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Singleton.hpp"

#include <span>

namespace glimmerpot
{

class SoundModel;

/// Names a clip, as in `&SoundModel::ButtonClick`. A constant, so it can stand in a table; null is silence.
using Sound = AudioClip SoundModel::*;

/// The registry of the game's clips, and the player's sound and music switches.
/// A clip stays out of memory until it is first played, unless the template lists it in `_IgnoreListOnBuild`.
class SoundModel : public Component, public Singleton<SoundModel>
{
public:
#define SOUND_CLIP(name) AudioClip name{#name};
#include "app/model/SoundClips.inc"
#undef SOUND_CLIP

    static std::span<const Sound> AllSounds();

    /// The clip, loaded.
    const AudioClip& Inicialize(Sound sound);

    /// Both take effect at once and are kept in the game state.
    void SetIsSoundEnabled(bool isSoundEnabled);
    void SetIsMusicEnabled(bool isMusicEnabled);

private:
    void Configure(const Attributes& attributes) override;
    void Start() override;
};

// The everyday calls; see docs/sound.md. In a scene without the registry they do nothing.

void PlaySound(Sound sound, float volume = 1.0f);
/// Ends early when the node's sounds are stopped, or it is hidden or destroyed.
void PlaySoundOn(const Node& node, Sound sound);
/// Goes on until the node's sounds are stopped, or it is hidden or destroyed.
void PlayLoopOn(const Node& node, Sound sound);
void StopSoundsOn(const Node& node);
/// Loops, cross-fading from the music before it. Music that is playing already just goes on.
void PlayMusic(Sound sound);
bool IsMusicPlaying(Sound sound);

} // namespace glimmerpot
