/*
 * Starts as much of the game as sound needs against a recording device and reads back what was
 * played as text, a clip name with its volume. Launches in one test share just the temporary
 * directory, so a setting seen in the next launch must have come through the preferences file.
 */
#include "app/model/SoundModel.hpp"

#include "app/model/GameModel.hpp"
#include "platform/audio/AudioManager.hpp"
#include "platform/core/Resources.hpp"
#include "platform/host/storage/SqlitePreferences.hpp"
#include "platform/scene/Engine.hpp"
#include "platform/scene/Services.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/scene/Time.hpp"
#include "tests/platform/audio/RecordingAudioDevice.hpp"
#include "tools/drive/TemporaryDirectory.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
namespace
{
/// As much of a launch as sound needs.
struct SoundLaunch
{
    // The services are provided before the components are added, so that a component can look them
    // up as it starts.
    explicit SoundLaunch(const TemporaryDirectory& data)
    {
        Services::Provide<IPreferences>(std::make_shared<SqlitePreferences>(data.Path() + "/preferences.db"));
        Services::Provide<IAudioDevice>(device);
        root.AddComponent<GameModel>();
        root.AddComponent<AudioManager>();
        Templates::Instantiate("LoadGame/SoundModel", root);
        for (int frame = 0; frame < 2 * Time::FRAMES_PER_SECOND; ++frame)
            engine.Step();
    }

    // Members are built in order of declaration, and root is taken from engine, so engine must
    // stay above it.
    Engine engine{1};
    Node& root = engine.GetScene().Root();
    std::shared_ptr<RecordingAudioDevice> device = std::make_shared<RecordingAudioDevice>();
};

TEST(SoundModel, TheSwitchesSurviveARestart)
{
    const TemporaryDirectory data;
    // Returns what was heard before the switches change, so each result shows the settings that
    // the previous call left. With sound off the effect is missing from the list, while with music
    // off the track stays in it at volume 0.
    const auto heardThenSwitched = [&](bool sound, bool music) {
        SoundLaunch launch(data);
        PlayMusic(&SoundModel::SoundtrackOutgame);
        PlaySound(&SoundModel::MegaWinStart, 0.5f);
        std::string heard = launch.device->Playing();
        SoundModel::Instance().SetIsSoundEnabled(sound);
        SoundModel::Instance().SetIsMusicEnabled(music);
        launch.engine.Shutdown();
        return heard;
    };
    EXPECT_EQ(heardThenSwitched(false, true), "SoundtrackOutgame:1 MegaWinStart:0.5");
    EXPECT_EQ(heardThenSwitched(true, false), "SoundtrackOutgame:1");
    EXPECT_EQ(heardThenSwitched(true, true), "SoundtrackOutgame:0 MegaWinStart:0.5");
}

TEST(SoundModel, AClipIsLoadedOnceAtItsFirstPlayUnlessListed)
{
    const TemporaryDirectory data;
    const SoundLaunch launch(data);
    const SoundModel& sounds = SoundModel::Instance();
    EXPECT_TRUE(sounds.ButtonClick.IsLoaded());
    EXPECT_FALSE(sounds.BigWin.IsLoaded());

    PlaySound(&SoundModel::BigWin);
    const AudioClip::Encoded first = sounds.BigWin.Data();
    PlaySound(&SoundModel::BigWin);
    // A null clip adds nothing, and two plays of BigWin leave one entry in Playing().
    PlaySound(nullptr);
    EXPECT_EQ(sounds.BigWin.Data(), first);
    EXPECT_EQ(launch.device->Playing(), "BigWin:1");

    EXPECT_THROW(Templates::InstantiateText(R"(<SoundModel _IgnoreListOnBuild="Nothing"/>)", launch.root),
                 ResourceError);
}
} // namespace
} // namespace glimmerpot
