#pragma once

#include "platform/render/Pixels.hpp"

#include <optional>
#include <string_view>

namespace glimmerpot
{
/// Reads pictures that come from outside. Every run has one, also a run that draws nothing.
class IPictureDecoder
{
public:
    virtual ~IPictureDecoder() = default;

    /// Nothing when the bytes are no picture, a damaged one or an unreasonably large one.
    virtual std::optional<Pixels> Decode(std::string_view file) const = 0;
};
} // namespace glimmerpot
