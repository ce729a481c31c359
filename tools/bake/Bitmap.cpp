/*
 * Reads and writes RGBA pictures and does the pixel work that sprites and pages need before they
 * are drawn with filtering. Loading goes through libpng's simplified interface, but saving builds
 * the PNG chunk by chunk over zlib, because the compressed stream has to restart at known offsets.
 * Bleeding, halving and pasting work on straight alpha, so the colour of a clear pixel matters and
 * is kept along the way.
 */
#include "tools/bake/Bitmap.hpp"

#include "tools/bake/ArtError.hpp"

#include <algorithm>
#include <array>
#include <png.h>
#include <zlib.h>

namespace glimmerpot::bake
{
namespace
{
// Each pass of Bleed carries colour one pixel further, so this is also the number of passes.
constexpr int BLEED_DISTANCE = 6;
// The order decides ties: a clear pixel between two coloured ones takes the left one's colour.
constexpr std::array<std::array<int, 2>, 4> NEIGHBOURS = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
/// Rows in a band of the compressed picture, which starts afresh so that the bands can be decoded side by side.
constexpr int BAND_ROWS = 128;
constexpr std::string_view SIGNATURE = "\x89PNG\r\n\x1a\n";

std::string BigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

void AppendChunk(std::string& file, std::string_view type, std::string_view data)
{
    // The checksum covers the type and the data but not the length, and the length counts the data
    // alone.
    const std::string typeAndData = std::string(type) + std::string(data);
    const auto crc =
        crc32(0, reinterpret_cast<const Bytef*>(typeAndData.data()), static_cast<uInt>(typeAndData.size()));
    file +=
        BigEndian(static_cast<std::uint32_t>(data.size())) + typeAndData + BigEndian(static_cast<std::uint32_t>(crc));
}

// libpng wants the structure zeroed and its version set before the first call.
png_image NewImage()
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    return image;
}
} // namespace

Bitmap::Bitmap(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width * height))
{
}

Bitmap Bitmap::Load(const Path& png)
{
    png_image image = NewImage();
    const bool opened = png_image_begin_read_from_file(&image, png.c_str());
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // The test of `opened` comes first, so a file that failed to open is not read further. The row
    // stride of 0 means tightly packed rows, which is how m_pixels lies in memory.
    if (!opened || !png_image_finish_read(&image, nullptr, bitmap.m_pixels.data(), 0, nullptr))
        throw ArtError("cannot read {}: {}", png.string(), image.message);
    return bitmap;
}

void Bitmap::Save(const Path& png) const
{
    // Rows are unfiltered: a larger file, but much quicker to decode.
    const auto rowBytes = static_cast<std::size_t>(m_width) * sizeof(Pixel);
    // compressBound allows for one uninterrupted stream, and the flush at the end of a band adds
    // some bytes to that. 300 rows make 300 / 128 + 1 = 3 bands, so 192 bytes are added.
    std::string stream(compressBound(static_cast<uLong>((rowBytes + 1) * static_cast<std::size_t>(m_height))) +
                           64 * static_cast<std::size_t>(m_height / BAND_ROWS + 1),
                       '\0');
    z_stream deflater{};
    deflateInit(&deflater, Z_DEFAULT_COMPRESSION);
    deflater.next_out = reinterpret_cast<Bytef*>(stream.data());
    deflater.avail_out = static_cast<uInt>(stream.size());
    std::string bands = BigEndian(BAND_ROWS);
    for (int y = 0; y < m_height; ++y)
    {
        // The flush before this row has pushed out all earlier bytes, so total_out is exactly
        // where the band starts. The first entry is 0, as not even the zlib header is out yet.
        if (y % BAND_ROWS == 0)
            bands += BigEndian(static_cast<std::uint32_t>(deflater.total_out));
        // PNG puts a filter type in front of every row; 0 means that the bytes stand as they are.
        Bytef filter = 0;
        const bool lastOfBand = y + 1 == m_height || (y + 1) % BAND_ROWS == 0;
        deflater.next_in = &filter;
        deflater.avail_in = 1;
        deflate(&deflater, Z_NO_FLUSH);
        deflater.next_in = reinterpret_cast<Bytef*>(const_cast<Pixel*>(&At(0, y)));
        deflater.avail_in = static_cast<uInt>(rowBytes);
        // A full flush ends on a byte boundary and forgets earlier data, so no later band refers
        // back across it. The last row finishes the stream instead.
        deflate(&deflater, y + 1 == m_height ? Z_FINISH : lastOfBand ? Z_FULL_FLUSH : Z_NO_FLUSH);
    }
    // Output space left over shows that deflate was not cut short. A picture without rows never
    // reaches Z_FINISH and is refused here. The throw waits until deflateEnd has released zlib's
    // state.
    const bool finished = m_height > 0 && deflater.avail_in == 0 && deflater.avail_out > 0;
    stream.resize(deflater.total_out);
    deflateEnd(&deflater);
    if (!finished)
        throw ArtError("cannot compress {}", png.string());

    std::string file(SIGNATURE);
    // The explicit length of 5 keeps the zero bytes, at which a plain C string would end.
    AppendChunk(file, "IHDR",
                BigEndian(static_cast<std::uint32_t>(m_width)) + BigEndian(static_cast<std::uint32_t>(m_height)) +
                    std::string("\x08\x06\x00\x00\x00", 5));
    // It stands before the picture data, so a reader knows the bands when the stream arrives. The
    // lower-case first letter marks the chunk as optional, so other decoders skip it.
    AppendChunk(file, BANDS_CHUNK, bands);
    AppendChunk(file, "IDAT", stream);
    AppendChunk(file, "IEND", "");
    WriteFile(png, file);
}

void Bitmap::Bleed()
{
    // Clear pixels are black until coloured, so whatever is not all zero has a colour to give.
    const auto hasColour = [](Pixel pixel) { return (pixel.red | pixel.green | pixel.blue | pixel.alpha) != 0; };
    for (int pass = 0; pass < BLEED_DISTANCE; ++pass)
    {
        // Reading from a copy keeps the spread at one pixel a pass. In place, the scan would drag
        // a colour along the whole row at once.
        const Bitmap before = *this;
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                for (auto step = NEIGHBOURS.begin(); step != NEIGHBOURS.end() && !hasColour(At(x, y)); ++step)
                {
                    // At an edge the clamp yields the pixel itself, which has no colour to give,
                    // so the next neighbour is tried.
                    At(x, y) = before.At(std::clamp(x + (*step)[0], 0, m_width - 1),
                                         std::clamp(y + (*step)[1], 0, m_height - 1));
                    At(x, y).alpha = 0;
                }
    }
}

Bitmap Bitmap::Halved() const
{
    Bitmap half(std::max(1, m_width / 2), std::max(1, m_height / 2));
    for (int y = 0; y < half.m_height; ++y)
        for (int x = 0; x < half.m_width; ++x)
        {
            std::array<unsigned, 4> weighted{};
            std::array<unsigned, 4> plain{};
            for (const int dy : {0, 1})
                for (const int dx : {0, 1})
                {
                    // The limit matters when a side is one pixel long: that pixel is then read
                    // twice. An odd side drops its last row or column, so 5 pixels become 2.
                    const Pixel& pixel = At(std::min(2 * x + dx, m_width - 1), std::min(2 * y + dy, m_height - 1));
                    const std::array<unsigned, 4> channels{pixel.red, pixel.green, pixel.blue, pixel.alpha};
                    for (std::size_t channel = 0; channel < 3; ++channel)
                    {
                        weighted[channel] += channels[channel] * pixel.alpha;
                        plain[channel] += channels[channel];
                    }
                    weighted[3] += pixel.alpha;
                }
            const auto mean = [&](std::size_t channel) {
                // Adding half the divisor rounds to nearest. One opaque red pixel among three
                // clear black ones gives (255 * 255 + 127) / 255 = 255 for red and (255 + 2) / 4 =
                // 64 for alpha, so the red is not darkened.
                const unsigned value =
                    weighted[3] == 0 ? (plain[channel] + 2) / 4 : (weighted[channel] + weighted[3] / 2) / weighted[3];
                return static_cast<std::uint8_t>(value);
            };
            half.At(x, y) = {mean(0), mean(1), mean(2), static_cast<std::uint8_t>((weighted[3] + 2) / 4)};
        }
    return half;
}

// The source needs at least one pixel, and the target needs room for the padding on all four
// sides, since At does not check its coordinates.
void Bitmap::Paste(const Bitmap& source, int left, int top, int padding)
{
    for (int y = -padding; y < source.m_height + padding; ++y)
        for (int x = -padding; x < source.m_width + padding; ++x)
            At(left + x, top + y) =
                source.At(std::clamp(x, 0, source.m_width - 1), std::clamp(y, 0, source.m_height - 1));
}
} // namespace glimmerpot::bake
