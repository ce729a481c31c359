#pragma once

#include <string>
#include <string_view>

namespace glimmerpot
{
/// Key-value preferences that survive restarts. Changes show at once and reach the disk with the next flush,
/// which stores all of them or none.
class IPreferences
{
public:
    virtual ~IPreferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;

    /// Empty when the key does not exist.
    virtual std::string GetString(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    /// Starts storing the changes and returns without waiting for the disk.
    virtual void Flush() = 0;

    /// Returns once the changes are safe from a crash or a power cut. When the disk refuses them the result is
    /// false, and they are tried again with the next flush.
    virtual bool FlushDurably() = 0;

    /// Why the disk refused the last flush that it has finished with; empty once one has got through. Until then the
    /// changes are held in memory only, and it takes another flush to try them again.
    virtual std::string RefusalReason() const = 0;
};
} // namespace glimmerpot
