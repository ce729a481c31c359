#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace glimmerpot
{
struct DateTime;
class JsonMapper;

/// A record lists its fields once, in stored order, and that list serves reading and writing:
///
///     void MapJson(JsonMapper& json) { json.Field("SlotId", SlotId); json.Field("Spins", Spins); }
template <class T>
concept JsonRecord = requires(T& record, JsonMapper& json)
{
    record.MapJson(json);
};

/// Carries values between records and JSON, in the direction that the subclass stands for.
/// When reading, a missing key keeps the field's default, an unknown key is ignored, `null` is an
/// empty text, list, map or optional, and any other mismatch throws JsonError.
class JsonMapper
{
public:
    JsonMapper(const JsonMapper&) = delete;
    JsonMapper& operator=(const JsonMapper&) = delete;
    virtual ~JsonMapper() = default;

    /// While this is false, MapJson must leave its record unchanged.
    virtual bool IsReading() const = 0;

    /// Maps one field of the current record. A nested record stored as `null` counts as missing.
    template <class T>
    void Field(std::string_view key, T& value)
    {
        if (!EnterField(key))
            return;
        if (!JsonRecord<T> || MapPresence(true))
            Value(value);
        Leave();
    }

    void Value(bool& value) { MapBool(value); }
    void Value(float& value) { MapFloat(value); }
    void Value(double& value) { MapDouble(value); }
    void Value(std::string& value) { MapText(value); }
    void Value(DateTime& value);

    template <std::integral T>
    void Value(T& value)
    {
        using Limits = std::numeric_limits<T>;
        static_assert(Limits::digits <= 63, "stored integers must fit a signed 64-bit number");
        Store(value, static_cast<T>(MapInteger(value, Limits::min(), Limits::max())));
    }

    template <class T>
    requires std::is_enum_v<T>
    void Value(T& value)
    {
        auto number = static_cast<std::underlying_type_t<T>>(value);
        Value(number);
        Store(value, static_cast<T>(number));
    }

    template <JsonRecord T>
    void Value(T& record)
    {
        BeginObject();
        record.MapJson(*this);
        EndObject();
    }

    template <class T>
    void Value(std::optional<T>& value)
    {
        if (MapPresence(value.has_value()))
        {
            Value(value ? *value : value.emplace());
        }
        else if (value)
        {
            value.reset();
        }
    }

    template <class T>
    void Value(std::vector<T>& list)
    {
        const std::size_t size = BeginList(list.size());
        if (IsReading())
            list = std::vector<T>(size);
        for (std::size_t index = 0; index < size; ++index)
        {
            EnterElement(index);
            Element(list, index);
            Leave();
        }
        EndList();
    }

    template <class T, class Compare>
    void Value(std::map<std::string, T, Compare>& map)
    {
        if (IsReading())
        {
            map.clear();
            if (!MapPresence(true))
                return;
        }
        BeginObject();
        for (std::string& key : StoredKeys())
            map.try_emplace(std::move(key));
        for (auto& [key, value] : map)
        {
            EnterField(key);
            Value(value);
            Leave();
        }
        EndObject();
    }

protected:
    JsonMapper() = default;

    virtual void MapBool(bool& value) = 0;
    virtual void MapFloat(float& value) = 0;
    virtual void MapDouble(double& value) = 0;
    virtual void MapText(std::string& value) = 0;
    /// Returns the integer at this place: the one read, or the one written.
    virtual std::int64_t MapInteger(std::int64_t value, std::int64_t lowest, std::int64_t highest) = 0;
    /// Returns false when this place holds `null`; writing, an absent value makes it so.
    virtual bool MapPresence(bool isPresent) = 0;

    virtual void BeginObject() = 0;
    virtual void EndObject() = 0;
    /// The keys of the object being read; none while writing.
    virtual std::vector<std::string> StoredKeys() const = 0;
    /// Returns the length of the list at this place.
    virtual std::size_t BeginList(std::size_t size) = 0;
    virtual void EndList() = 0;

    /// Steps into a member of the current object or list until Leave; false when it is not there.
    virtual bool EnterField(std::string_view key) = 0;
    virtual void EnterElement(std::size_t index) = 0;
    virtual void Leave() = 0;

    [[noreturn]] virtual void Fail(std::string_view problem) const = 0;

private:
    template <class T>
    void Store(T& target, T value) const
    {
        if (IsReading())
            target = value;
    }

    template <class T>
    void Element(std::vector<T>& list, std::size_t index)
    {
        Value(list[index]);
    }

    void Element(std::vector<bool>& list, std::size_t index);
};
} // namespace glimmerpot
