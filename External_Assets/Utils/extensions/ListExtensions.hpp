#pragma once

namespace glimmerpot
{
/// The first record of the list whose field equals the value, or null.
template <class List, class Field, class Value>
auto FindBy(List& list, Field field, const Value& value) -> decltype(&*list.begin())
{
    for (auto& record : list)
    {
        if (record.*field == value)
            return &record;
    }
    return nullptr;
}
} // namespace glimmerpot
