/*
 * Renders voices through the mixer without a sound card and compares the result, frame by frame,
 * with the separately decoded clips. Looping, cross-fading, loudness and damaged data are covered
 * this way, and TakeEnded tells which voices are over. The last two cases open the SDL device
 * itself under a chosen driver name and look at which kind of device comes back.
 */
#include "platform/host/audio/Mixer.hpp"

#include "platform/audio/SilentAudioDevice.hpp"
#include "platform/host/audio/SdlAudioDevice.hpp"
#include "tests/platform/host/audio/Listening.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace glimmerpot
{
namespace
{
// Asks for at most 1000 frames at a time, so voices have to carry their state from call to call:
// 2500 frames are rendered as 1000, 1000 and 500.
std::vector<StereoFrame> Render(Mixer& mixer, std::size_t frameCount)
{
    std::vector<StereoFrame> frames(frameCount);
    for (std::size_t start = 0; start < frameCount; start += 1000)
        mixer.Render(std::span(frames).subspan(start, std::min<std::size_t>(1000, frameCount - start)));
    return frames;
}

// SDL reads the variable when audio is opened, so it is set only around Open and later cases do
// not inherit it.
std::unique_ptr<IAudioDevice> OpenWithDriver(const char* driver)
{
    setenv("SDL_AUDIODRIVER", driver, 1);
    auto device = SdlAudioDevice::Open();
    unsetenv("SDL_AUDIODRIVER");
    return device;
}

TEST(Mixer, ALoopRepeatsWithoutAGap)
{
    const AudioClip clip = BakedClip("CollectOrGamble");
    const auto period = Decode(clip);
    Mixer mixer;
    mixer.Play(1, clip, {.volume = 0.5f, .loops = true});
    const auto mix = Render(mixer, 3 * period.size());
    // The modulo wraps at the seam: the frame right after the clip's last one has to equal its
    // frame 0 at half volume, so even one silent frame between rounds would fail.
    for (std::size_t index = 0; index < mix.size(); ++index)
        ASSERT_NEAR(mix[index].right, 0.5f * period[index % period.size()].right, 1e-5f) << index;
    EXPECT_TRUE(mixer.TakeEnded().empty());
}

TEST(Mixer, TwoVoicesCrossFade)
{
    // The number of frames in 0.2 seconds, matching the fade times given to Stop and Play below.
    constexpr std::size_t FADE = AUDIO_RATE / 5;
    const AudioClip before = BakedClip("LevelUpFanfare");
    const AudioClip after = BakedClip("BigWinFanfare");
    Mixer mixer;
    mixer.Play(1, before, {});
    mixer.Stop(1, 0.2f);
    mixer.SetVolume(1, 1.0f); // A stopping voice is not brought back.
    mixer.Play(2, after, {.fadeInSeconds = 0.2f});

    const auto mix = Render(mixer, 2 * FADE);
    const auto outgoing = Decode(before);
    const auto incoming = Decode(after);
    for (std::size_t index = 0; index < mix.size(); ++index)
    {
        // Grows from 0 to 1 over the fade and stays there. Halfway, each clip counts for half; in
        // the second half of the mix only the incoming clip may be left.
        const float share = std::min(1.0f, static_cast<float>(index) / FADE);
        ASSERT_NEAR(mix[index].left, std::lerp(outgoing[index].left, incoming[index].left, share), 1e-3f) << index;
    }
    EXPECT_EQ(mixer.TakeEnded(), std::vector<VoiceId>{1});
}

TEST(Mixer, APileOfSoundsDoesNotClip)
{
    const AudioClip clip = BakedClip("BigWinFanfare");
    Mixer mixer;
    for (VoiceId voice = 1; voice <= 10; ++voice)
        mixer.Play(voice, clip, {});
    // Ten copies of one fanfare add up to ten times its samples, yet the peak has to lie between
    // 0.90 and 1.00: loud, but within full scale.
    EXPECT_NEAR(PeakOf(Render(mixer, AUDIO_RATE)), 0.95f, 0.05f);
}

TEST(Mixer, ADamagedClipJustEnds)
{
    const std::string whole = *BakedClip("BigWinFanfare").Data();
    // No data, bytes that are no audio, and a real clip cut off after 500 and after 9000 bytes. In
    // each case the voice has to be reported as ended, or its owner would wait for it for ever.
    for (const std::string& data : {std::string(), std::string(9000, 'x'), whole.substr(0, 500), whole.substr(0, 9000)})
    {
        Mixer mixer;
        mixer.Play(7, AudioClip("damaged", std::make_shared<const std::string>(data)), {});
        Render(mixer, AUDIO_RATE);
        EXPECT_EQ(mixer.TakeEnded(), std::vector<VoiceId>{7});
    }
}

TEST(SdlAudioDevice, PlaysAClipToItsEnd)
{
    const auto device = OpenWithDriver("dummy");
    ASSERT_TRUE(dynamic_cast<SdlAudioDevice*>(device.get()));
    device->Play(3, BakedClip("ButtonClick"), {});
    std::vector<VoiceId> ended;
    // The device plays on its own time, so the end is polled for: 3000 waits of 10 ms allow at
    // least 30 seconds before the test gives up.
    for (int attempt = 0; attempt < 3000 && ended.empty(); ++attempt)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ended = device->TakeEnded();
    }
    EXPECT_EQ(ended, std::vector<VoiceId>{3});
}

TEST(SdlAudioDevice, IsSilentWithoutASoundCard)
{
    // SDL knows no driver of this name, so opening fails and Open has to fall back to the silent
    // device.
    EXPECT_TRUE(dynamic_cast<SilentAudioDevice*>(OpenWithDriver("none-such").get()));
}
} // namespace
} // namespace glimmerpot
