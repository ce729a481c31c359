#include "External_Assets/Utils/storage/SimpleLocalStorage.hpp"

#include "platform/scene/Services.hpp"
#include "platform/storage/IPreferences.hpp"

namespace glimmerpot
{
bool SimpleLocalStorage::Exists(std::string_view key)
{
    return Services::Get<IPreferences>().HasKey(key);
}

void SimpleLocalStorage::Delete(std::string_view key)
{
    Services::Get<IPreferences>().DeleteKey(key);
}

void SimpleLocalStorage::SetText(std::string_view key, std::string_view text)
{
    IPreferences& preferences = Services::Get<IPreferences>();
    preferences.SetString(key, text);
    preferences.Flush();
}

std::string SimpleLocalStorage::GetText(std::string_view key)
{
    return Services::Get<IPreferences>().GetString(key);
}
} // namespace glimmerpot
