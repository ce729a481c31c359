/*
 * Decodes each registered clip and measures its peaks, so a clip that is silent, starts late or
 * comes close to full scale fails under its own name. The music is also checked at both ends,
 * where playback wraps round.
 */
#include "app/model/SoundModel.hpp"
#include "platform/core/Resources.hpp"
#include "platform/scene/Engine.hpp"
#include "tests/platform/host/audio/Listening.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
constexpr float AUDIBLE = 0.01f;

TEST(SoundClips, NoneIsMissingSilentLateOrClipped)
{
    const Engine engine(1);
    SoundModel registry;
    for (const Sound sound : SoundModel::AllSounds())
    {
        const AudioClip& clip = registry.Inicialize(sound);
        SCOPED_TRACE(clip.Name());
        const auto frames = Decode(clip);
        EXPECT_GT(PeakOf(frames), 5 * AUDIBLE);
        EXPECT_LT(PeakOf(frames), 0.95f);
        // The search covers a fifth of a second, or the whole clip if that is shorter, because
        // first() must not ask for more frames than the span holds.
        EXPECT_GT(PeakOf(std::span(frames).first(std::min<std::size_t>(frames.size(), AUDIO_RATE / 5))), AUDIBLE);
    }
    EXPECT_EQ(Resources::List("sound", ".ogg").size(), SoundModel::AllSounds().size()) << "a clip has no field";
}

TEST(SoundClips, TheMusicHasNoHoleWhereItLoops)
{
    for (const char* name : {"SoundtrackOutgame", "SoundtrackIngame", "FeatureGameSoundtrack", "MegaWinMusic"})
    {
        SCOPED_TRACE(name);
        const auto frames = Decode(BakedClip(name));
        ASSERT_GT(frames.size(), 20u * AUDIO_RATE);
        EXPECT_GT(PeakOf(std::span(frames).last(AUDIO_RATE / 100)), AUDIBLE);
        EXPECT_GT(PeakOf(std::span(frames).first(AUDIO_RATE / 100)), AUDIBLE);
        // A large step from the last sample to the first would be heard as a click at each repeat.
        EXPECT_NEAR(frames.back().left, frames.front().left, 0.1f);
    }
}
} // namespace
} // namespace glimmerpot
