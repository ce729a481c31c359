#pragma once

#include "platform/core/DateTime.hpp"
#include "platform/core/Object.hpp"

namespace glimmerpot
{
class Graphic;
class Node;

/// Small conveniences for scene objects, records and time stamps.
class ObjectExtensions
{
public:
    ObjectExtensions() = delete;

    template <class T>
    static bool IsNullOrDestroyed(const Handle<T>& object)
    {
        return !object;
    }

    /// Destroys a node or a component unless it is gone already.
    template <class T>
    static void DestroySave(const Handle<T>& object)
    {
        if (object)
            object->Destroy();
    }

    /// Records hold their parts by value, so a copy shares nothing with its source.
    template <class T>
    static T DeepClone(const T& record)
    {
        return record;
    }

    static void SetAlpha(Graphic& graphic, float alpha);
    /// Unfolds a node from no height, or folds it away and deactivates it.
    static void SetActiveAnimated(Node& node, bool isActive, float delayAnim = 0);

    static bool IsAnInteger(float value);
    static bool IsDivisibleBy(float a, float b) { return IsAnInteger(a / b); }

    static DateTime UnixTimeStampToDateTimeUtc(double seconds) { return DateTime().AddSeconds(seconds); }
    static DateTime FirebaseTimeStampToDateTimeUtc(double milliseconds)
    {
        return UnixTimeStampToDateTimeUtc(milliseconds / 1000);
    }
    static double ToUnixTimeStampSecs(DateTime moment) { return moment.SecondsSince({}); }
    static double ToUnixTimeStampMlscs(DateTime moment) { return static_cast<double>(moment.microseconds) / 1000; }
};
} // namespace glimmerpot
