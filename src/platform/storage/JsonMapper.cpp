#include "platform/storage/JsonMapper.hpp"

#include "platform/core/DateTime.hpp"

namespace glimmerpot
{
/// Stored moments are UTC and say so; the earliest one means "never" and has no zone.
void JsonMapper::Value(DateTime& value)
{
    std::string text = value.ToIso() + (value == DateTime::Earliest() ? "" : "Z");
    MapText(text);
    const std::optional<DateTime> moment = DateTime::FromIso(text);
    if (!moment)
        Fail("expected an ISO 8601 date and time");
    Store(value, *moment);
}

void JsonMapper::Element(std::vector<bool>& list, std::size_t index)
{
    bool flag = list[index];
    MapBool(flag);
    if (IsReading())
        list[index] = flag;
}
} // namespace glimmerpot
