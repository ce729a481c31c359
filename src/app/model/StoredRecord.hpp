#pragma once

#include "External_Assets/Utils/storage/SimpleLocalStorage.hpp"
#include "platform/scene/Services.hpp"
#include "platform/storage/DataDirectory.hpp"
#include "platform/storage/IPreferences.hpp"

namespace glimmerpot
{
/// The record stored under `key`, or a new one. A text that cannot be parsed counts as missing, so the next save will
/// replace it: a copy is kept first, and `wasDamaged` is set.
/// @throws StorageError when that copy cannot be kept: the damaged text must not be replaced.
template <class Record>
Record LoadStoredRecord(const std::string& key, bool& wasDamaged)
try
{
    wasDamaged = false;
    return SimpleLocalStorage::Get<Record>(key).value_or(Record());
}
catch (const JsonError&)
{
    Services::Get<DataDirectory>().KeepCopy(key, Services::Get<IPreferences>().GetString(key));
    wasDamaged = true;
    return {};
}

template <class Record>
Record LoadStoredRecord(const std::string& key)
{
    bool wasDamaged = false;
    return LoadStoredRecord<Record>(key, wasDamaged);
}
} // namespace glimmerpot
