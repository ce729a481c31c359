/*
 * Plays music and effects through the audio manager on a device that makes no sound but lists its
 * voices, and compares that list after each step. The list runs from the oldest voice to the
 * newest, so it shows which sound was kept, replaced or started again as well as its volume.
 * Effects that end, or whose node goes away, are dealt with as the engine steps.
 */
#include "platform/audio/AudioManager.hpp"

#include "platform/scene/Engine.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Services.hpp"
#include "tests/platform/audio/RecordingAudioDevice.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
// The data is empty but present, which sets these clips apart from one made of a name alone, such
// as "missing" below.
AudioClip ClipNamed(std::string_view name)
{
    return AudioClip(name, std::make_shared<const std::string>());
}

class AudioManagerTest : public testing::Test
{
protected:
    // Members are built in this order, and the later ones need the earlier: the device is provided
    // before the manager exists, and the manager hangs on the engine's root.
    Engine engine{1};
    std::shared_ptr<RecordingAudioDevice> device = std::make_shared<RecordingAudioDevice>();
    IAudioDevice& provided = Services::Provide<IAudioDevice>(device);
    Node& root = engine.GetScene().Root();
    AudioManager& audio = root.CreateChild("Audio").AddComponent<AudioManager>();
};

TEST_F(AudioManagerTest, MusicCrossFadesAndIsNotRestarted)
{
    audio.SetCrossFade(0.2f);
    audio.SetMusicVolume(0.25f);
    audio.PlayMusic(ClipNamed("lobby"));
    audio.PlayEffect(ClipNamed("click"));
    // Had the lobby music been restarted, it would be listed after the click. The clip without
    // data does not stop it either.
    audio.PlayMusic(ClipNamed("lobby"));
    audio.PlayMusic(AudioClip("missing"));
    EXPECT_EQ(device->Playing(), "lobby:0.25 click:1");

    audio.PlayMusic(ClipNamed("level"));
    EXPECT_EQ(device->Playing(), "click:1 level:0.25");
    EXPECT_EQ(device->lastFadeIn, 0.2f);
    EXPECT_EQ(device->lastFadeOut, 0.2f);
}

TEST_F(AudioManagerTest, TheOldestEffectGivesWayButNeverALoop)
{
    // The prompt, "a" and "b" fill the cap of 3. Then "c" pushes out "a", the oldest that does not
    // loop, though the prompt is older.
    audio.SetEffectCap(3);
    audio.PlayEffect(ClipNamed("prompt"), {.loops = true});
    for (const char* name : {"a", "b", "c"})
        audio.PlayEffect(ClipNamed(name));
    EXPECT_EQ(device->Playing(), "prompt:1 b:1 c:1");

    // The manager learns in the step that "c" has ended, so "d" takes the free place and "b"
    // stays.
    device->EndNewest();
    engine.Step();
    audio.PlayEffect(ClipNamed("d"));
    EXPECT_EQ(device->Playing(), "prompt:1 b:1 d:1");
}

TEST_F(AudioManagerTest, AClipIsNotDoubledWithinAFrameNorALoopAtAll)
{
    // Two requests for "win" in one frame make one voice, so two frames make two. The loop on the
    // same node is still playing in the second frame and is not added again.
    for (int frame = 0; frame < 2; ++frame)
    {
        audio.PlayEffect(ClipNamed("prompt"), {.loops = true, .node = &root});
        audio.PlayEffect(ClipNamed("win"), {.volume = 0.5f});
        audio.PlayEffect(ClipNamed("win"), {.volume = 0.5f});
        engine.Step();
    }
    EXPECT_EQ(device->Playing(), "prompt:1 win:0.5 win:0.5");
}

TEST_F(AudioManagerTest, BoundEffectsEndWithTheirNode)
{
    // Each loop is bound to a Button, while hiding and destroying act on its parent: the state of
    // the nodes above counts too.
    for (const char* name : {"stopped", "hidden", "destroyed", "kept"})
        audio.PlayEffect(ClipNamed(name), {.loops = true, .node = &root.CreateChild(name).CreateChild("Button")});
    audio.PlayEffect(ClipNamed("unbound"));

    audio.StopEffectsOn(root.Require("stopped/Button"));
    root.Require("hidden").SetActive(false);
    root.Require("destroyed").Destroy();
    engine.Step();
    engine.Step();
    EXPECT_EQ(device->Playing(), "kept:1 unbound:1");
}

TEST_F(AudioManagerTest, MutingLetsTheClickFinishAndLoopsComeBack)
{
    audio.PlayMusic(ClipNamed("lobby"));
    audio.PlayEffect(ClipNamed("prompt"), {.volume = 0.5f, .loops = true});
    audio.PlayEffect(ClipNamed("click"));
    // A muted loop keeps its voice at volume 0 so that it can come back; the click is left to run
    // out at full volume.
    audio.SetEffectsMuted(true);
    EXPECT_EQ(device->Playing(), "lobby:1 prompt:0 click:1");

    audio.SetMusicMuted(true);
    // While muted, a single effect is not started at all, but a loop and new music start at 0.
    audio.PlayEffect(ClipNamed("win"));
    audio.PlayEffect(ClipNamed("hum"), {.loops = true});
    audio.PlayMusic(ClipNamed("level"));
    EXPECT_EQ(device->Playing(), "prompt:0 click:1 hum:0 level:0");

    // The prompt returns to its own 0.5 rather than to 1, and the skipped "win" is not made up
    // for.
    audio.SetEffectsMuted(false);
    audio.SetMusicMuted(false);
    EXPECT_EQ(device->Playing(), "prompt:0.5 click:1 hum:1 level:1");
}
} // namespace
} // namespace glimmerpot
