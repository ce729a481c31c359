#pragma once

#include "platform/storage/JsonError.hpp"
#include "platform/storage/JsonMapper.hpp"

#include <functional>

namespace glimmerpot
{
/// Turns records, and lists and maps of them, into compact JSON and back, whatever the locale.
class Json
{
public:
    /// Texts that nest objects and lists deeper than this are refused.
    static constexpr int MAX_DEPTH = 64;

    /// Keys come out in the order in which the record maps them.
    /// Throws JsonError for a number that is not finite.
    template <class T>
    static std::string Write(const T& value)
    {
        // One mapping serves both directions, so it cannot be const; the writer only looks.
        return WriteWith([&](JsonMapper& json) { json.Value(const_cast<T&>(value)); });
    }

    /// Builds a default T and sets what the text holds. Throws JsonError when the text is no such value.
    template <class T>
    static T Read(std::string_view text)
    {
        T value{};
        ReadWith(text, [&](JsonMapper& json) { json.Value(value); });
        return value;
    }

    /// As Read, but gives nothing in place of the error.
    template <class T>
    static std::optional<T> TryRead(std::string_view text)
    {
        try
        {
            return Read<T>(text);
        }
        catch (const JsonError&)
        {
            return std::nullopt;
        }
    }

private:
    using Mapping = std::function<void(JsonMapper&)>;

    static std::string WriteWith(const Mapping& mapping);
    static void ReadWith(std::string_view text, const Mapping& mapping);
};
} // namespace glimmerpot
