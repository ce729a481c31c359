#pragma once

namespace glimmerpot
{
class DictionaryExtensions
{
public:
    DictionaryExtensions() = delete;

    /// Adds the entries of `source` to `target`. A key in both keeps its value unless sameKeyOverride is set.
    template <class Map>
    static void Merge(Map& target, const Map& source, bool sameKeyOverride)
    {
        for (const auto& [key, value] : source)
        {
            if (sameKeyOverride || !target.contains(key))
                target.insert_or_assign(key, value);
        }
    }
};
} // namespace glimmerpot
