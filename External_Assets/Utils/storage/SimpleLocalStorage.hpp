#pragma once

#include "platform/storage/Json.hpp"

namespace glimmerpot
{
/// Whole records in the preferences, as JSON.
class SimpleLocalStorage
{
public:
    SimpleLocalStorage() = delete;

    /// Stores and flushes. Throws `JsonError`, leaving the stored text alone, when the record cannot be written.
    template <JsonRecord T>
    static void Set(std::string_view key, const T& value)
    {
        SetText(key, Json::Write(value));
    }

    /// Nothing when the key is missing or empty. Throws `JsonError` when the text is not such a record.
    template <JsonRecord T>
    static std::optional<T> Get(std::string_view key)
    {
        const std::string text = GetText(key);
        return text.empty() ? std::nullopt : std::optional(Json::Read<T>(text));
    }

    static bool Exists(std::string_view key);
    static void Delete(std::string_view key);

private:
    static void SetText(std::string_view key, std::string_view text);
    static std::string GetText(std::string_view key);
};
} // namespace glimmerpot
