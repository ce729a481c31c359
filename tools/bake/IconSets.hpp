#pragma once

#include "tools/bake/Support.hpp"

#include <map>
#include <mutex>

namespace glimmerpot::bake
{
/// The icon packages. Safe to use from several threads.
class IconSets
{
public:
    /// `folder` holds one folder per set, each with its `icons.json`.
    explicit IconSets(Path folder);

    /// The icon "set:name" (or "name", from Noto) as an SVG element 100 units across, centred on the origin.
    std::string Draw(const std::string& reference);

private:
    /// A set is tens of megabytes of JSON, so its entries are only located here and parsed on demand.
    struct Set
    {
        std::string text;
        std::map<std::string_view, std::string_view> entries;
        double size = 0;
    };

    const Set& Load(const std::string& name);

    Path m_folder;
    std::mutex m_mutex;
    std::map<std::string, Set> m_sets;
};
} // namespace glimmerpot::bake
