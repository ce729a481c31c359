#pragma once

#include "app/model/user/ESignInService.hpp"

#include <string>
#include <string_view>

namespace glimmerpot
{
/// Whose cloud record this device uses: its own or a linked account's. Kept in the preferences.
class CloudIdentity
{
public:
    static constexpr const char* SERVICE_KEY = "SignInService";
    static constexpr const char* DEVICE_NAME = "DeviceName";
    static constexpr const char* DATA_ID_PREF_NAME = "uData_prefs";

    /// The salted hash that turns a device's or a user's id into a data id.
    static std::string GetMD5(std::string_view id);

    static std::string DeviceId();

    /// The key of the record in force: always 32 lowercase hexadecimal digits.
    static std::string DataId();

    ESignInService Service();

    /// An empty `dataId` returns to the device's own.
    void SwitchTo(ESignInService service, std::string_view dataId);

private:
    ESignInService m_service = ESignInService::None;
};
} // namespace glimmerpot
