/*
 * Turns a Sound, a pointer to a clip member, into playback. The play functions check that the
 * clip, the registry and the audio manager exist, have SoundModel load the clip, and hand it to
 * AudioManager. The switches mute or unmute at once and mark the game state for saving; Start
 * applies the saved ones through the same setters.
 */
#include "app/model/SoundModel.hpp"

#include "app/model/GameModel.hpp"
#include "platform/audio/AudioManager.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{

// The header expands the same list into members, so a clip added to the list appears in this table
// too.
constexpr Sound ALL_SOUNDS[] = {
#define SOUND_CLIP(name) &SoundModel::name,
#include "app/model/SoundClips.inc"
#undef SOUND_CLIP
};

bool CanPlay(Sound sound)
{
    return sound && SoundModel::Find() && AudioManager::Find();
}

void PlayEffect(Sound sound, const EffectSettings& settings)
{
    if (CanPlay(sound))
        AudioManager::Instance().PlayEffect(SoundModel::Instance().Inicialize(sound), settings);
}

} // namespace

REGISTER_COMPONENT(SoundModel);

std::span<const Sound> SoundModel::AllSounds()
{
    return ALL_SOUNDS;
}

const AudioClip& SoundModel::Inicialize(Sound sound)
{
    AudioClip& clip = this->*sound;
    clip.Load();
    return clip;
}

void SoundModel::SetIsSoundEnabled(bool isSoundEnabled)
{
    AudioManager::Instance().SetEffectsMuted(!isSoundEnabled);
    GameModel::Instance()._GameStateVo.IsSoundEnabled = isSoundEnabled;
    // Not an instant save: GameModel's next poll or a pause writes it.
    GameModel::Instance().Save();
}

void SoundModel::SetIsMusicEnabled(bool isMusicEnabled)
{
    AudioManager::Instance().SetMusicMuted(!isMusicEnabled);
    GameModel::Instance()._GameStateVo.IsMusicEnabled = isMusicEnabled;
    GameModel::Instance().Save();
}

void SoundModel::Configure(const Attributes& attributes)
{
    for (const std::string& name : attributes.Get<std::vector<std::string>>("_IgnoreListOnBuild", {}))
    {
        const Sound* found =
            std::ranges::find_if(ALL_SOUNDS, [&](Sound sound) { return (this->*sound).Name() == name; });
        if (found == std::end(ALL_SOUNDS))
            attributes.Fail("names the unknown sound \"" + name + "\"");
        Inicialize(*found);
    }
}

void SoundModel::Start()
{
    // GameModel loads the stored state in its Awake, which must have run by now. Both setters mark
    // the state as changed, so this start leads to a save as well.
    const NewGameStateVo& state = GameModel::Instance()._GameStateVo;
    SetIsSoundEnabled(state.IsSoundEnabled);
    SetIsMusicEnabled(state.IsMusicEnabled);
}

void PlaySound(Sound sound, float volume)
{
    PlayEffect(sound, {.volume = volume});
}

void PlaySoundOn(const Node& node, Sound sound)
{
    PlayEffect(sound, {.node = &node});
}

void PlayLoopOn(const Node& node, Sound sound)
{
    PlayEffect(sound, {.loops = true, .node = &node});
}

void StopSoundsOn(const Node& node)
{
    // Stopping needs no clip, so the registry is not asked for.
    if (AudioManager* audio = AudioManager::Find())
        audio->StopEffectsOn(node);
}

void PlayMusic(Sound sound)
{
    if (CanPlay(sound))
        AudioManager::Instance().PlayMusic(SoundModel::Instance().Inicialize(sound));
}

bool IsMusicPlaying(Sound sound)
{
    // Compares names, so the check does not load the clip.
    return CanPlay(sound) && AudioManager::Instance().MusicName() == (SoundModel::Instance().*sound).Name();
}

} // namespace glimmerpot
