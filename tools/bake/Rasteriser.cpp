/*
 * Draws the SVG with librsvg onto a cairo surface that is larger by the supersampling factor, then
 * turns each square of that surface into one pixel of the bitmap. Cairo's premultiplied colours
 * become straight ones on the way.
 */
#include "tools/bake/Rasteriser.hpp"

#include "tools/bake/ArtError.hpp"

#include <array>
#include <librsvg/rsvg.h>

namespace glimmerpot::bake
{
namespace
{
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

Surface Render(const std::string& svg, int width, int height)
{
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* failure = nullptr;
    const Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &failure));
    // A document that failed to parse is not rendered, so `failure` holds one error at most, freed
    // once the exception is built.
    if (!document || !rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &failure))
        throw ArtError("cannot render: {}", Owned<GError, g_error_free>(failure)->message);
    // Cairo must finish pending drawing before its pixels are read directly.
    cairo_surface_flush(surface.get());
    return surface;
}

/// The mean of a square of premultiplied ARGB words, as a pixel with straight alpha.
Bitmap::Pixel Average(const std::uint32_t* corner, int stride, int side)
{
    std::array<unsigned, 4> sums{};
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            for (unsigned channel = 0; channel < sums.size(); ++channel)
                sums[channel] += (corner[y * stride + x] >> (8 * channel)) & 0xff;
    const auto [blue, green, red, alpha] = sums;
    // Dividing by the summed alpha weights colours by their coverage: two opaque red pixels in a
    // square of four give red 510 and alpha 510, so the result stays fully red with an alpha of
    // 127.
    const auto straight = [total = alpha](unsigned sum) {
        return static_cast<std::uint8_t>(total == 0 ? 0 : std::min(255U, (sum * 255 + total / 2) / total));
    };
    return {straight(red), straight(green), straight(blue),
            static_cast<std::uint8_t>(alpha / static_cast<unsigned>(side * side))};
}
} // namespace

Bitmap Rasterise(const std::string& svg, int width, int height, int supersampling)
{
    const Surface surface = Render(svg, width * supersampling, height * supersampling);
    const auto* words = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // Cairo counts the stride in bytes, while `words` advances by four bytes at a time.
    const int stride = cairo_image_surface_get_stride(surface.get()) / 4;
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.At(x, y) = Average(words + (y * stride + x) * supersampling, stride, supersampling);
    return bitmap;
}
} // namespace glimmerpot::bake
