#include "app/model/user/CloudIdentity.hpp"

#include "platform/scene/Services.hpp"
#include "platform/services/DeploymentSettings.hpp"
#include "platform/services/IDevice.hpp"
#include "platform/storage/Encoding.hpp"
#include "platform/storage/IPreferences.hpp"

namespace glimmerpot
{
namespace
{
constexpr std::size_t ID_LENGTH = 32;

/// Character by character: the bytes of one UTF-8 character keep their order.
std::string Reverse(std::string_view text)
{
    std::string reversed;
    for (std::size_t place = 0; const char byte : text)
    {
        const bool continuesCharacter = (byte & 0xC0) == 0x80 && !reversed.empty();
        place = continuesCharacter ? place + 1 : 0;
        reversed.insert(place, 1, byte);
    }
    return reversed;
}

/// An id becomes part of a path, so whatever else the preference holds counts as missing.
std::string StoredId(std::string_view key, std::string (*derive)())
{
    auto& preferences = Services::Get<IPreferences>();
    std::string id = preferences.GetString(key);
    if (id.size() != ID_LENGTH || id.find_first_not_of("0123456789abcdef") != std::string::npos)
    {
        id = derive();
        preferences.SetString(key, id);
    }
    return id;
}
} // namespace

std::string CloudIdentity::GetMD5(std::string_view id)
{
    const std::string& salt = Services::Get<DeploymentSettings>().Text("dataIdSalt");
    return Encoding::Md5Hex(Reverse(salt).append(id).append(Reverse(id)).append(salt));
}

std::string CloudIdentity::DeviceId()
{
    // The identifier is never logged: with the salt it opens the player's cloud record.
    return StoredId(DEVICE_NAME, [] { return GetMD5(Services::Get<IDevice>().UniqueIdentifier()); });
}

std::string CloudIdentity::DataId()
{
    return StoredId(DATA_ID_PREF_NAME, &DeviceId);
}

ESignInService CloudIdentity::Service()
{
    if (m_service == ESignInService::None)
        m_service =
            ESignInService{Services::Get<IPreferences>().GetInt(SERVICE_KEY, static_cast<int>(ESignInService::Device))};
    return m_service;
}

void CloudIdentity::SwitchTo(ESignInService service, std::string_view dataId)
{
    m_service = service;
    auto& preferences = Services::Get<IPreferences>();
    preferences.SetString(DATA_ID_PREF_NAME, dataId);
    preferences.SetInt(SERVICE_KEY, static_cast<int>(service));
}
} // namespace glimmerpot
