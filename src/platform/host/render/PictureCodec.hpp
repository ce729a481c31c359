#pragma once

#include "platform/render/Pixels.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace glimmerpot
{

/// Converts between picture files and pixels. Safe on any thread, and needs no window.
class PictureCodec
{
public:
    /// The largest width or height accepted: a small file can describe an enormous picture.
    static constexpr int MAX_SIDE = 4096;

    /// Reads a PNG or JPEG file's bytes; nothing when they are neither, damaged or too large.
    static std::optional<Pixels> Decode(std::string_view file);
    /// Called with the bytes of each band of rows as soon as it is decoded, on the thread that decoded it.
    using BandDone = std::function<void(std::uint8_t* begin, std::uint8_t* end)>;

    /// Reads one of the game's own pictures, with no copy on the way: filling fresh memory is most of the cost.
    /// The bake's pictures are decoded in bands side by side; others, and damaged ones, in one piece.
    /// @throws std::runtime_error
    static Pixels LoadPng(const std::string& path, const BandDone& done = {});
    static std::string EncodePng(const Pixels& pixels);
};

} // namespace glimmerpot
