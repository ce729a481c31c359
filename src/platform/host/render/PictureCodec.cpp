#include "platform/host/render/PictureCodec.hpp"

#include "platform/core/Files.hpp"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <future>
#include <memory>
#include <stdexcept>

namespace glimmerpot
{
namespace
{

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

/// The decoders load themselves on first use, which is not safe to do from two threads at once.
void LoadDecoders()
{
    [[maybe_unused]] static const int LOADED = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// Bytes beyond the end read as zero.
std::size_t BigEndian(std::string_view file, std::size_t offset, std::size_t length)
{
    std::size_t value = 0;
    for (std::size_t i = offset; i < offset + length; ++i)
        value = value << 8 | (i < file.size() ? static_cast<unsigned char>(file[i]) : 0);
    return value;
}

/// The longer side that a PNG's or JPEG's header announces; 0 for anything else.
std::size_t AnnouncedSide(std::string_view file)
{
    if (file.starts_with("\x89PNG") && file.find("IHDR") == 12)
        return std::max(BigEndian(file, 16, 4), BigEndian(file, 20, 4));
    if (!file.starts_with("\xFF\xD8"))
        return 0;
    for (std::size_t segment = 2; BigEndian(file, segment, 1) == 0xFF; segment += 2 + BigEndian(file, segment + 2, 2))
        if (const std::size_t marker = BigEndian(file, segment + 1, 1); marker >= 0xC0 && marker <= 0xC2)
            return std::max(BigEndian(file, segment + 5, 2), BigEndian(file, segment + 7, 2));
    return 0;
}

Surface Load(std::string_view file)
{
    if (const std::size_t side = AnnouncedSide(file); side == 0 || side > PictureCodec::MAX_SIDE)
        return {nullptr, SDL_FreeSurface};
    LoadDecoders();
    return {IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1), SDL_FreeSurface};
}

/// A surface that uses the pixels in place.
Surface Wrap(const Pixels& pixels)
{
    auto* bytes = const_cast<std::uint8_t*>(pixels.bytes.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(bytes, pixels.width, pixels.height, 32, pixels.width * Pixels::CHANNELS,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

/// Where the bake's pictures say that their bands of rows start; see `ReadInBands`.
constexpr std::string_view BANDS_CHUNK = "rwBN";
constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";
constexpr std::size_t ZLIB_HEADER = 2;
constexpr std::size_t ZLIB_TRAILER = 4;
constexpr std::size_t DECODING_THREADS = 4;

struct BandedPng
{
    std::size_t width = 0;
    std::size_t height = 0;
    std::size_t bandRows = 0;
    std::vector<std::size_t> bandStarts;
    std::string stream;
};

/// The parts of a PNG that banded decoding needs; nothing if it is not one of the bake's, or is damaged.
std::optional<BandedPng> Parse(std::string_view file)
{
    BandedPng png;
    std::string_view bands;
    if (!file.starts_with(PNG_SIGNATURE))
        return std::nullopt;
    for (std::size_t at = PNG_SIGNATURE.size(); at + 12 <= file.size();)
    {
        const std::size_t length = BigEndian(file, at, 4);
        const std::string_view type = file.substr(at + 4, 4);
        if (length > file.size() - at - 12)
            return std::nullopt;
        const std::string_view data = file.substr(at + 8, length);
        if (type == "IHDR" && length == 13 && data.substr(8) == std::string_view("\x08\x06\x00\x00\x00", 5))
        {
            png.width = BigEndian(data, 0, 4);
            png.height = BigEndian(data, 4, 4);
        }
        else if (type == BANDS_CHUNK)
            bands = data;
        else if (type == "IDAT")
            png.stream += data;
        at += 12 + length;
    }
    if (png.width == 0 || png.height == 0 || std::max(png.width, png.height) > PictureCodec::MAX_SIDE ||
        bands.size() < 8 || bands.size() % 4 != 0 || png.stream.size() < ZLIB_HEADER + ZLIB_TRAILER)
        return std::nullopt;
    png.bandRows = BigEndian(bands, 0, 4);
    for (std::size_t entry = 4; entry < bands.size(); entry += 4)
        png.bandStarts.push_back(BigEndian(bands, entry, 4));
    const std::size_t bandCount = png.bandRows == 0 ? 0 : (png.height + png.bandRows - 1) / png.bandRows;
    if (bandCount != png.bandStarts.size() || png.bandStarts.front() != 0 || !std::ranges::is_sorted(png.bandStarts) ||
        png.bandStarts.back() >= png.stream.size() - ZLIB_TRAILER)
        return std::nullopt;
    return png;
}

/// Inflates one band straight into its rows and returns the checksum of what it inflated, or nothing.
std::optional<uLong> InflateBand(const BandedPng& png, std::size_t band, Pixels& pixels,
                                 const PictureCodec::BandDone& done)
{
    const std::size_t start = band == 0 ? ZLIB_HEADER : png.bandStarts[band];
    const std::size_t end =
        band + 1 < png.bandStarts.size() ? png.bandStarts[band + 1] : png.stream.size() - ZLIB_TRAILER;
    z_stream inflater{};
    if (end <= start || inflateInit2(&inflater, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    inflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(png.stream.data() + start));
    inflater.avail_in = static_cast<uInt>(end - start);

    const std::size_t firstRow = band * png.bandRows;
    const std::size_t lastRow = std::min(png.height, firstRow + png.bandRows);
    const std::size_t rowBytes = png.width * Pixels::CHANNELS;
    uLong checksum = adler32(0, nullptr, 0);
    bool intact = true;
    for (std::size_t row = firstRow; row < lastRow && intact; ++row)
    {
        Bytef filter = 1;
        std::uint8_t* pixelsOfRow = pixels.bytes.data() + row * rowBytes;
        for (const auto& [into, size] : {std::pair<Bytef*, std::size_t>{&filter, 1}, {pixelsOfRow, rowBytes}})
        {
            inflater.next_out = into;
            inflater.avail_out = static_cast<uInt>(size);
            const int result = inflate(&inflater, Z_SYNC_FLUSH);
            intact = intact && (result == Z_OK || result == Z_STREAM_END) && inflater.avail_out == 0;
            checksum = adler32(checksum, into, static_cast<uInt>(size));
        }
        // Only unfiltered rows can be read on their own.
        intact = intact && filter == 0;
    }
    inflateEnd(&inflater);
    if (!intact)
        return std::nullopt;
    if (done)
        done(pixels.bytes.data() + firstRow * rowBytes, pixels.bytes.data() + lastRow * rowBytes);
    return checksum;
}

/// The bytes that a band inflates to: its rows, each with its filter byte.
z_off_t BandLength(const BandedPng& png, std::size_t band)
{
    const std::size_t rows = std::min(png.bandRows, png.height - band * png.bandRows);
    return static_cast<z_off_t>(rows * (1 + png.width * Pixels::CHANNELS));
}

/// Inflates the bands from `first` up to `last` one after another, and returns the checksum of them all.
std::optional<uLong> InflateBands(const BandedPng& png, std::size_t first, std::size_t last, Pixels& pixels,
                                  const PictureCodec::BandDone& done)
{
    std::optional<uLong> checksum = InflateBand(png, first, pixels, done);
    for (std::size_t band = first + 1; band < last && checksum; ++band)
        if (const std::optional<uLong> part = InflateBand(png, band, pixels, done))
            checksum = adler32_combine(*checksum, *part, BandLength(png, band));
        else
            checksum.reset();
    return checksum;
}

/// Decodes the bands of one of the bake's pictures side by side; nothing if it is not one or is damaged.
std::optional<Pixels> ReadInBands(std::string_view file, const PictureCodec::BandDone& done)
{
    const std::optional<BandedPng> png = Parse(file);
    if (!png)
        return std::nullopt;
    Pixels pixels(static_cast<int>(png->width), static_cast<int>(png->height));
    // Several pages are read at once, so a few threads to each keep the drawing's threads from being crowded out.
    const std::size_t bandCount = png->bandStarts.size();
    const std::size_t threads = std::min(bandCount, DECODING_THREADS);
    const auto firstOf = [&](std::size_t thread) { return thread * bandCount / threads; };
    std::vector<std::future<std::optional<uLong>>> parts;
    for (std::size_t thread = 1; thread < threads; ++thread)
        parts.push_back(std::async(std::launch::async, InflateBands, std::cref(*png), firstOf(thread),
                                   firstOf(thread + 1), std::ref(pixels), std::cref(done)));
    std::optional<uLong> checksum = InflateBands(*png, 0, firstOf(1), pixels, done);
    for (std::size_t thread = 1; thread < threads; ++thread)
    {
        const std::optional<uLong> part = parts[thread - 1].get();
        z_off_t length = 0;
        for (std::size_t band = firstOf(thread); band < firstOf(thread + 1); ++band)
            length += BandLength(*png, band);
        checksum = checksum && part ? std::optional(adler32_combine(*checksum, *part, length)) : std::nullopt;
    }
    if (!checksum || *checksum != BigEndian(png->stream, png->stream.size() - ZLIB_TRAILER, ZLIB_TRAILER))
        return std::nullopt;
    return pixels;
}

} // namespace

std::optional<Pixels> PictureCodec::Decode(std::string_view file)
{
    const Surface source = Load(file);
    if (!source || source->w > MAX_SIDE || source->h > MAX_SIDE)
        return std::nullopt;

    Pixels pixels(source->w, source->h);
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(source.get(), nullptr, Wrap(pixels).get(), nullptr) != 0)
        return std::nullopt;
    return pixels;
}

Pixels PictureCodec::LoadPng(const std::string& path, const BandDone& done)
{
    const std::optional<std::string> file = Files::Read(path);
    if (file)
        if (std::optional<Pixels> pixels = ReadInBands(*file, done))
            return std::move(*pixels);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (file && png_image_begin_read_from_memory(&image, file->data(), file->size()) != 0)
    {
        image.format = PNG_FORMAT_RGBA;
        Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, pixels.bytes.data(), 0, nullptr) != 0)
        {
            if (done)
                done(pixels.bytes.data(), pixels.bytes.data() + pixels.bytes.size());
            return pixels;
        }
    }
    throw std::runtime_error("cannot read the picture " + path + ": " + (file ? image.message : "no such file"));
}

std::string PictureCodec::EncodePng(const Pixels& pixels)
{
    // Room for a picture that does not compress at all, with its row and chunk headers.
    std::string file(pixels.bytes.size() + pixels.bytes.size() / 4 + 4096, '\0');
    LoadDecoders();
    const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    const Surface surface = Wrap(pixels);
    if (!surface || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw std::runtime_error(std::string("cannot encode a picture: ") + SDL_GetError());
    file.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return file;
}

} // namespace glimmerpot
