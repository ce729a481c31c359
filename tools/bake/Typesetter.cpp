/*
 * Shapes a line of text with HarfBuzz and writes the outlines of its glyphs as the data of an SVG
 * path. Outline first adds up the advances, because centring, fitting and bending all depend on
 * the whole width, then lets PlacePen set up a Pen and moves it from glyph to glyph. HarfBuzz
 * calls Trace for each piece of an outline, and the Pen scales and bends the points as it appends
 * them.
 */
#include "tools/bake/Typesetter.hpp"

#include "tools/bake/ArtError.hpp"

#include <algorithm>
#include <cmath>
#include <hb.h>
#include <numbers>
#include <span>

namespace glimmerpot::bake
{
namespace
{
/// A line that is too wide is narrowed this far before it is made smaller.
constexpr double NARROWEST = 0.82;

/// Takes glyph outlines in font units and writes them as path data, scaled and bent.
struct Pen
{
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double radius = 0;
    std::string path;

    void Add(char command, std::initializer_list<float> coordinates)
    {
        path += command;
        for (const float* point = coordinates.begin(); point != coordinates.end(); point += 2)
            AddPoint((x + point[0]) * scaleX, (y + point[1]) * scaleY);
    }

    // Fonts count upwards and SVG downwards, hence the minus. On an arc the circle's centre lies
    // `radius` below the origin, so the middle of the line stays put: at `along` 0 and `up` 10
    // both branches give 0 and -10.
    void AddPoint(double along, double up)
    {
        if (radius == 0)
            path += fmt::format("{:.2f} {:.2f} ", along, -up);
        else
            path += fmt::format("{:.2f} {:.2f} ", (radius + up) * std::sin(along / radius),
                                radius - (radius + up) * std::cos(along / radius));
    }
};

// One callback for each path command; the number of coordinates follows from the type that
// HarfBuzz expects.
template <char Command, typename... Coordinates>
void Trace(hb_draw_funcs_t*, void* pen, hb_draw_state_t*, Coordinates... coordinates, void*)
{
    static_cast<Pen*>(pen)->Add(Command, {coordinates...});
}

Owned<hb_draw_funcs_t, hb_draw_funcs_destroy> MakeTracer()
{
    Owned<hb_draw_funcs_t, hb_draw_funcs_destroy> tracer(hb_draw_funcs_create());
    hb_draw_funcs_set_move_to_func(tracer.get(), Trace<'M', float, float>, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(tracer.get(), Trace<'L', float, float>, nullptr, nullptr);
    // No callback is set for quadratic curves, which HarfBuzz then passes on as cubic ones.
    hb_draw_funcs_set_cubic_to_func(tracer.get(), Trace<'C', float, float, float, float, float, float>, nullptr,
                                    nullptr);
    hb_draw_funcs_set_close_path_func(tracer.get(), Trace<'Z'>, nullptr, nullptr);
    return tracer;
}

double CapitalHeight(hb_font_t* font)
{
    hb_codepoint_t glyph = 0;
    hb_glyph_extents_t extents{};
    hb_font_get_nominal_glyph(font, 'H', &glyph);
    hb_font_get_glyph_extents(font, glyph, &extents);
    return extents.y_bearing;
}

/// A pen at the start of a line that is `width` font units long.
Pen PlacePen(const TextLine& line, double width, double unitsPerEm, double capitalHeight)
{
    const double scale = line.size / unitsPerEm;
    const double squeeze = line.fit > 0 ? std::min(1.0, line.fit / (width * scale)) : 1;
    Pen pen;
    pen.x = -width / 2;
    pen.y = -capitalHeight / 2;
    pen.scaleX = scale * squeeze;
    pen.scaleY = scale * std::min(1.0, squeeze / NARROWEST);
    pen.radius = line.arc == 0 ? 0 : width * pen.scaleX / (line.arc * std::numbers::pi / 180);
    return pen;
}
} // namespace

Typesetter::Typesetter(Path fontFolder) : m_fontFolder(std::move(fontFolder)) {}

std::string Typesetter::Outline(const TextLine& line) const
{
    const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(FindFont(line.font).c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
    // A new font is scaled to its units per em, so advances, extents and outlines all arrive in
    // font units.
    const Owned<hb_font_t, hb_font_destroy> font(hb_font_create(face.get()));
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), line.text.c_str(), -1, 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font.get(), buffer.get(), nullptr, 0);

    const std::span glyphs(hb_buffer_get_glyph_infos(buffer.get(), nullptr), hb_buffer_get_length(buffer.get()));
    const std::span positions(hb_buffer_get_glyph_positions(buffer.get(), nullptr), glyphs.size());
    const double unitsPerEm = hb_face_get_upem(face.get());
    const double gap = line.spacing * unitsPerEm;
    // Starting one gap short leaves gaps only between glyphs: three glyphs have two.
    double width = -gap;
    for (const hb_glyph_position_t& position : positions)
        width += position.x_advance + gap;

    Pen pen = PlacePen(line, width, unitsPerEm, CapitalHeight(font.get()));
    const auto tracer = MakeTracer();
    for (std::size_t index = 0; index < glyphs.size(); ++index)
    {
        // After shaping, `codepoint` holds the index of a glyph in the font and no longer a
        // character.
        hb_font_get_glyph_shape(font.get(), glyphs[index].codepoint, tracer.get(), &pen);
        pen.x += positions[index].x_advance + gap;
    }
    return pen.path;
}

Path Typesetter::FindFont(const std::string& name) const
{
    for (const char* extension : {".ttf", ".otf"})
        if (Path file = m_fontFolder / (name + extension); exists(file))
            return file;
    throw ArtError("there is no font '{}'", name);
}
} // namespace glimmerpot::bake
