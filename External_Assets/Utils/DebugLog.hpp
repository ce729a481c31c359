#pragma once

#include "platform/core/Geometry.hpp"
#include "platform/core/Log.hpp"
#include "platform/storage/Json.hpp"

#include <algorithm>

namespace glimmerpot
{
/// A developer's quick look at values: numbers, texts, records, and lists and optionals of them, on one debug line.
class DebugLog
{
public:
    DebugLog() = delete;

    template <class T>
    static constexpr bool IsDictionary = requires
    {
        typename T::mapped_type;
    };
    template <class T>
    static constexpr bool IsList =
        std::ranges::range<T> && !IsDictionary<T> && !std::convertible_to<T, std::string_view>;

    template <class T>
    static void Print(const T& value)
    {
        Log::Debug("<color=blue><b>Log: </b></color>{}", GetLogFor(value));
    }

    template <class... Values>
    static void Debug(const Values&... values)
    {
        const std::string_view gap = sizeof...(values) > 1 ? " " : "";
        Print((std::string() + ... + fmt::format("{0}{1}{0}", gap, GetLogFor(values))));
    }

    /// Prints the values as a JSON array, with single quotes.
    template <class First, class... More>
    static void DebugAdvanced(const First& first, const More&... more)
    {
        std::string json = (('[' + Json::Write(first)) + ... + (',' + Json::Write(more))) + ']';
        std::ranges::replace(json, '"', '\'');
        Print(json);
    }

    /// There is no scene view to draw in, so the ray is written out.
    static void DrawRay(Vec2 start, Vec2 direction)
    {
        Debug("ray from", start.x, start.y, "along", direction.x, direction.y);
    }

    template <class List>
    static std::string ArrayToString(const List& list)
    {
        std::string text;
        for (const auto& element : list)
            text += ' ' + GetLogFor(element);
        return text;
    }

    template <class T>
    static std::string GetLogFor(const std::optional<T>& value)
    {
        return value ? GetLogFor(*value) : "null";
    }

    template <class T>
    static std::string GetLogFor(const T& value)
    {
        if constexpr (IsList<T>)
            return ArrayToString(value);
        else if constexpr (JsonRecord<T> || IsDictionary<T>)
            return Json::Write(value);
        else
            return fmt::format("{}", value);
    }
};
} // namespace glimmerpot
