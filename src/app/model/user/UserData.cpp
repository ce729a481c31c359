/*
 * Builds the envelope around a profile's JSON, stamped with the format version and the local time,
 * and maps it to and from its stored keys.
 */
#include "app/model/user/UserData.hpp"

#include "app/SettingsConstants.hpp"
#include "platform/scene/Time.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
/// "07/31/2024 18:05:09"
std::string GeneralForm(DateTime moment)
{
    // Cut out by fixed positions: in 2024-07-31T18:05:09 the month starts at 5, the day at 8 and
    // the time at 11.
    const std::string iso = moment.ToIso();
    return fmt::format("{}/{}/{} {}", iso.substr(5, 2), iso.substr(8, 2), iso.substr(0, 4), iso.substr(11, 8));
}
} // namespace

UserData::UserData(std::string json)
    : version(SettingsConstants::DATA_VERSION), timeStamp(GeneralForm(Time::LocalNow())), data(std::move(json))
{
}

void UserData::MapJson(JsonMapper& json)
{
    json.Field("version", version);
    json.Field("timeStamp", timeStamp);
    json.Field("s", s);
    json.Field("p", p);
    json.Field("data", data);
    json.Field("dataId", dataId);
    json.Field("counter", counter);
}
} // namespace glimmerpot
