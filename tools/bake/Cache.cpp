#include "tools/bake/Cache.hpp"

#include <fmt/core.h>
#include <glib.h>
#include <unistd.h>

namespace glimmerpot::bake
{
namespace
{
/// Raise this when the bake makes something else of the same input.
constexpr int FORMAT_VERSION = 1;
} // namespace

Cache::Cache(Path folder) : m_folder(std::move(folder))
{
    create_directories(m_folder);
}

Path Cache::Fetch(std::string_view input, const std::function<void(const Path&)>& make) const
{
    const Owned<gchar, g_free> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, input.data(), std::ssize(input)));
    Path entry = m_folder / fmt::format("{}-{}", digest.get(), FORMAT_VERSION);
    if (exists(entry))
        return entry;

    // An entry appears whole or not at all. Losing the race against another bake is fine: it made the same thing.
    const Path draft = fmt::format("{}.{}", entry.string(), gettid());
    make(draft);
    std::error_code lostRace;
    rename(draft, entry, lostRace);
    remove_all(draft);
    return entry;
}
} // namespace glimmerpot::bake
