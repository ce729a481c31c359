/*
 * Lays sprites out in rows and paints them with cairo on one sheet, each with its name below.
 * Positions are worked out for all sprites first, because the sheet's size follows from them and
 * must be known before the surface is made. Painting then goes cell by cell, reading each sprite's
 * picture from its cached PNG.
 */
#include "tools/bake/ContactSheet.hpp"

#include "tools/bake/ArtError.hpp"

#include <algorithm>
#include <cairo.h>

namespace glimmerpot::bake
{
namespace
{
using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;

constexpr double ROW_WIDTH = 1500;
constexpr double GAP = 8;
constexpr double CAPTION_SIZE = 11;

struct Cell
{
    // Points into the caller's vector, which has to outlive the cells.
    const BakedSprite* baked;
    double x;
    double y;
    double width;
    double height;
};

std::vector<Cell> Arrange(const std::vector<BakedSprite>& sprites, double zoom)
{
    std::vector<Cell> cells;
    double x = GAP, y = GAP, nextRow = 0;
    for (const BakedSprite& baked : sprites)
    {
        const double width = baked.sprite->width * zoom, height = baked.sprite->height * zoom;
        // A sprite too wide for any row stays where it is if it comes first in its row. Without
        // that test a wide first sprite would move to nextRow, still 0, and lose the top gap.
        if (x > GAP && x + width > ROW_WIDTH)
            std::tie(x, y) = std::pair(GAP, nextRow);
        cells.push_back({&baked, x, y, width, height});
        // Captions are taken to be half their size wide per character: a name of 10 needs 55, so a
        // sprite 40 wide still moves x by 63. Rounding up keeps cells on whole pixels.
        x += std::ceil(std::max(width, CAPTION_SIZE / 2 * static_cast<double>(baked.sprite->name.size()))) + GAP;
        nextRow = std::max(nextRow, std::ceil(y + height) + CAPTION_SIZE + GAP);
    }
    return cells;
}

void DrawCell(cairo_t* canvas, const Cell& cell)
{
    const Surface picture(cairo_image_surface_create_from_png(cell.baked->png.c_str()));
    // The shift and scale of a cell must not carry over to the next one.
    cairo_save(canvas);
    cairo_translate(canvas, cell.x, cell.y);
    cairo_set_source_rgb(canvas, 0.8, 0.8, 0.85);
    // The caption is drawn before the scaling below, so its size does not depend on the zoom.
    cairo_move_to(canvas, 0, cell.height + CAPTION_SIZE);
    cairo_show_text(canvas, cell.baked->sprite->name.c_str());
    cairo_set_source_rgb(canvas, 0.2, 0.12, 0.36);
    cairo_rectangle(canvas, 0, 0, cell.width, cell.height);
    cairo_fill(canvas);
    cairo_scale(canvas, cell.width / cell.baked->Width(), cell.height / cell.baked->Height());
    cairo_set_source_surface(canvas, picture.get(), 0, 0);
    cairo_paint(canvas);
    cairo_restore(canvas);
}
} // namespace

void WriteContactSheet(const std::vector<BakedSprite>& sprites, double zoom, const Path& png)
{
    const auto cells = Arrange(sprites, zoom);
    double width = 0, height = 0;
    for (const Cell& cell : cells)
    {
        width = std::max(width, cell.x + cell.width + GAP);
        height = std::max(height, cell.y + cell.height + CAPTION_SIZE + GAP);
    }
    const Surface sheet(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height)));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(sheet.get()));
    cairo_select_font_face(canvas.get(), "Lato", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas.get(), CAPTION_SIZE);
    for (const Cell& cell : cells)
        DrawCell(canvas.get(), cell);
    if (cairo_surface_write_to_png(sheet.get(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        throw ArtError("cannot write {}", png.string());
}
} // namespace glimmerpot::bake
