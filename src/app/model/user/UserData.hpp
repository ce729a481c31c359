#pragma once

#include "platform/storage/Json.hpp"

namespace glimmerpot
{
/// The envelope in which a profile lies in the cloud. The field names are the stored keys.
struct UserData
{
    int version = 0;       ///< Of this format.
    std::string timeStamp; ///< The device's local time when the envelope was made.
    int s = 0;             ///< The `ESignInService` in force.
    bool p = false;        ///< The profile owns a purchase.
    std::string data;      ///< The profile's JSON; compressed while in the cloud.
    std::string dataId;
    std::int64_t counter = 0; ///< The profile's version. On reading it overrules the one inside `data`.

    UserData() = default;

    /// Leaves `s`, `p`, `dataId` and `counter` to the write.
    explicit UserData(std::string json);

    template <JsonRecord T>
    explicit UserData(const T& record) : UserData(Json::Write(record))
    {
    }

    void MapJson(JsonMapper& json);
};
} // namespace glimmerpot
