#pragma once

#include "tools/bake/Support.hpp"

namespace glimmerpot::bake
{
/// Results filed under a digest of everything that went into them. Several bakes may share it at the same time.
class Cache
{
public:
    explicit Cache(Path folder);

    /// The file or folder that belongs to `input`. If there is none yet, `make` writes it at the path it is given.
    Path Fetch(std::string_view input, const std::function<void(const Path&)>& make) const;

private:
    Path m_folder;
};
} // namespace glimmerpot::bake
