#include "platform/host/render/PictureCodec.hpp"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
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

Pixels PictureCodec::LoadPng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) != 0)
    {
        image.format = PNG_FORMAT_RGBA;
        Pixels pixels(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, pixels.bytes.data(), 0, nullptr) != 0)
            return pixels;
    }
    throw std::runtime_error("cannot read the picture " + path + ": " + image.message);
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
