#pragma once

namespace glimmerpot
{
/// A tuning table in `kept`, built on first use and built again when `rebuild` is set. The tables are never empty, so
/// an empty one has not been built yet. A rebuild copies the rows over the old ones: as they are as many, the lists
/// keep their storage, and references into them stay good.
template <class Rows, class Build>
const Rows& KeptTable(Rows& kept, bool rebuild, Build build)
{
    if (kept.empty() || rebuild)
    {
        const Rows rows = build();
        kept = rows;
    }
    return kept;
}
} // namespace glimmerpot
