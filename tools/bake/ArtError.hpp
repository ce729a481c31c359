#pragma once

#include <fmt/core.h>
#include <stdexcept>

namespace glimmerpot::bake
{
/// A fault in the art or its files. `ArtLibrary::At` adds the place in the sheet.
class ArtError : public std::runtime_error
{
public:
    template <typename... Arguments>
    explicit ArtError(fmt::format_string<Arguments...> format, Arguments&&... arguments)
        : std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...))
    {
    }
};
} // namespace glimmerpot::bake
