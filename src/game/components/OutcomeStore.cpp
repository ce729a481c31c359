/*
 * Builds the run's outcome store and connects it to the random source, the list files, the error
 * reports and the player's profile.
 */
#include "game/components/OutcomeStore.hpp"

#include "app/components/AnalyticsWrapper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "platform/core/Resources.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/scene/Random.hpp"

namespace glimmerpot
{
namespace
{
// A missing file gives an empty optional, so the store can tell it from a file without content.
std::optional<std::string> ReadList(const std::string& fileName)
{
    const std::string path = "Resources/" + fileName;
    return Resources::Exists(path) ? std::optional(Resources::Read(path)) : std::nullopt;
}

struct ConnectedStore
{
    // The counter is handed over as a function, so each call reads the profile's present value.
    WinPrototypes prototypes{{
        .random = Random::Source(),
        .readList = ReadList,
        .reportError = [](const std::string& report) { AnalyticsWrapper::TrackException(report); },
        .tigersEyeNextCounter = [] { return ProfileHelper::Profile().TigersEyeNextCounter; },
    }};
};
} // namespace

WinPrototypes& OutcomeStore()
{
    return PerRun<ConnectedStore>().prototypes;
}
} // namespace glimmerpot
