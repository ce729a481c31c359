/*
 * Walks a sprite's XML recursively and returns SVG text: Children calls Draw, which works out an
 * element's attributes and picks the method for its tag, and that method usually comes back to
 * Children for what is inside. Write is where attributes become text, and where references and
 * gradients are turned into entries of a shared list of definitions. Compose puts that list in
 * front of the body. The list, the random sequence and the scatter records build up in the
 * composer and are not reset, so a second Compose would carry on from the first.
 */
#include "tools/bake/SvgComposer.hpp"

#include "tools/bake/Expression.hpp"
#include "tools/bake/Gradient.hpp"
#include "tools/bake/IconSets.hpp"
#include "tools/bake/Typesetter.hpp"

#include <algorithm>
#include <set>

namespace glimmerpot::bake
{
namespace
{
constexpr int DEEPEST_NESTING = 100;

// Without a fixed aspect ratio the view box fills the canvas exactly, even where rounding to whole
// pixels has changed its proportions a little.
constexpr std::string_view DOCUMENT =
    R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}" )"
    R"(viewBox="{} {} {} {}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)";

// The wide region in user space keeps a blur from being cut off near the element's bounds, and
// sRGB replaces the linear colours that SVG filters use by default.
constexpr std::string_view BLUR =
    R"(<filter filterUnits="userSpaceOnUse" x="-2000" y="-2000" width="4000" height="4000" )"
    R"(color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="{}"/></filter>)";

/// These draw nothing where they stand; they enter a document when something refers to them.
const std::set<std::string_view> DEFINITIONS = {"defs",     "shape", "linearGradient", "radialGradient", "filter",
                                                "clipPath", "mask",  "pattern",        "symbol",         "marker"};

const std::set<std::string_view> PLAIN_ELEMENTS = {"g",       "svg",  "use",      "path",    "rect", "circle",
                                                   "ellipse", "line", "polyline", "polygon", "stop"};

std::string Moved(double x, double y, const std::string& body)
{
    return fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", x, y, body);
}
} // namespace

// Taking removes the attribute, so that whatever is left in the map at the end is what Write puts
// into the document.
std::string SvgComposer::Element::Take(std::string_view name, std::string_view fallback)
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string(fallback) : std::move(attributes.extract(found).mapped());
}

double SvgComposer::Element::TakeNumber(std::string_view name, std::string_view fallback)
{
    return Expression::ToNumber(Take(name, fallback));
}

SvgComposer::SvgComposer(const ArtLibrary& library, IconSets& icons, const Typesetter& typesetter)
    : m_library(library), m_icons(icons), m_typesetter(typesetter)
{
}

std::string SvgComposer::Compose(const Sprite& sprite, int margin)
{
    // The body has to be drawn first, since drawing it is what fills `m_definitions`.
    const std::string body = Children(sprite.node, {&sprite, sprite.variables, ""});
    std::string definitions;
    for (std::size_t index = 0; index < m_definitions.size(); ++index)
    {
        std::string element = m_definitions[index];
        // The id goes right after the tag name, turning `<filter x=...` into `<filter id="d0"
        // x=...`. It is added only now because Define compares definitions by their text.
        definitions += element.insert(element.find_first_of(" >"), fmt::format(R"( id="d{}")", index));
    }
    const double origin = sprite.centred ? -0.5 : 0;
    const int width = sprite.ToPixels(sprite.width);
    // In units of the sprite's own pixels, so that the wider canvas keeps their grid.
    const double beyond = margin * sprite.width / width;
    // For example, a sprite 50 units wide at scale 2 has 100 pixels; a margin of 10 is then 5
    // units, and the canvas of 120 pixels shows 60 units, still 2 pixels for each.
    return fmt::format(DOCUMENT, width + 2 * margin, sprite.ToPixels(sprite.height), origin * sprite.width - beyond,
                       origin * sprite.height, sprite.width + 2 * beyond, sprite.height, definitions, body);
}

std::string SvgComposer::Children(pugi::xml_node parent, const Scope& scope)
{
    std::string body;
    for (const pugi::xml_node child : parent.children())
        if (child.type() == pugi::node_element && !DEFINITIONS.contains(child.name()))
            body += Draw(child, scope);
    return body;
}

std::string SvgComposer::Draw(pugi::xml_node node, const Scope& scope)
{
    return m_library.At(node, [&] {
        // Shapes, pictures and definitions that lead back to themselves all recurse through here,
        // so the limit ends them with an error rather than a stack overflow.
        if (++m_depth > DEEPEST_NESTING)
            throw ArtError("<{}> draws itself", node.name());
        std::string svg = DrawElement(node, scope);
        --m_depth;
        return svg;
    });
}

std::string SvgComposer::DrawElement(pugi::xml_node node, const Scope& scope)
{
    Element element{node, {}};
    for (const pugi::xml_attribute attribute : node.attributes())
        element.attributes[attribute.name()] = Substitute(attribute.value(), scope.variables);
    // Ids from the sheet would clash when an element is drawn twice; references use the numbered
    // ids from Define instead.
    element.attributes.erase("id");

    const std::string scatter = element.Take("scatter");
    if (scatter.empty())
        return DrawTag(element, scope);
    if (scatter != "again")
        throw ArtError("scatter=\"{}\" should be \"again\"", scatter);
    // Opens a fresh set of counts for Scatter, which looks at the innermost one only, and closes
    // it once the element is drawn.
    m_again.emplace_back();
    std::string svg = DrawTag(element, scope);
    m_again.pop_back();
    return svg;
}

std::string SvgComposer::DrawTag(Element& element, const Scope& scope)
{
    using Shorthand = std::string (SvgComposer::*)(Element&, const Scope&);
    static const std::map<std::string_view, Shorthand> SHORTHANDS = {
        {"each", &SvgComposer::DrawLoop},   {"repeat", &SvgComposer::DrawLoop}, {"picture", &SvgComposer::DrawPicture},
        {"label", &SvgComposer::DrawLabel}, {"emoji", &SvgComposer::DrawEmoji},
    };
    const pugi::xml_node node = element.node;
    const std::string_view tag = node.name();
    // The caller has already drawn this text in its own scope, so it is inserted as it is.
    if (tag == "content")
        return scope.content;
    if (const auto shorthand = SHORTHANDS.find(tag); shorthand != SHORTHANDS.end())
        return (this->*shorthand->second)(element, scope);
    // The capital tells a filter step such as `feGaussianBlur` from a shape that might be called
    // `fern`.
    const bool isFilterStep = tag.size() > 2 && tag.starts_with("fe") && std::isupper(tag[2]);
    if (PLAIN_ELEMENTS.contains(tag) || DEFINITIONS.contains(tag) || isFilterStep)
        return Write(tag, element, Children(node, scope), scope);
    // Shapes come last, so one named like a shorthand or an SVG element is never reached by its
    // tag.
    if (const auto shape = m_library.FindDefinition(tag, true, node, *scope.sprite))
        return DrawShape(element, shape, scope);
    throw ArtError("there is no element or shape <{}>", tag);
}

std::string SvgComposer::DrawLoop(Element& loop, const Scope& scope)
{
    const bool isRepeat = loop.node.name() == std::string_view("repeat");
    if (!isRepeat)
        loop.attributes.clear();
    // Rounds reads the loop's settings from the node itself; these two are dropped here so that
    // they do not end up on the group.
    loop.Take("count");
    loop.Take("index");
    const double dx = loop.TakeNumber("dx"), dy = loop.TakeNumber("dy"), turn = loop.TakeNumber("turn");
    std::string body;
    int step = 0;
    for (Variables& round : ArtLibrary::Rounds(loop.node, scope.variables, m_random))
    {
        // Offsets grow with the step, starting from none: with a `dx` of 10 and a `turn` of 15,
        // the third round is moved by 20 and turned by 30 degrees.
        body += fmt::format(R"svg(<g transform="translate({} {}) rotate({})">{}</g>)svg", dx * step, dy * step,
                            turn * step, Children(loop.node, {scope.sprite, std::move(round), scope.content}));
        ++step;
    }
    return Place(loop, body, scope);
}

std::string SvgComposer::DrawShape(Element& call, pugi::xml_node shape, const Scope& scope)
{
    // This comes before the content and the defaults are worked out, so that their random values
    // are recorded or repeated too.
    Scatter(shape);
    Scope inner{scope.sprite, scope.variables, Children(call.node, scope)};
    inner.variables["text"] = Substitute(call.node.child_value(), scope.variables);
    // A default may use the caller's variables, `text` and the parameters before it. It is worked
    // out even when the call gives a value, so both cases use up the same random numbers.
    for (const pugi::xml_attribute parameter : shape.attributes())
        inner.variables[parameter.name()] = call.Take(parameter.name(), Substitute(parameter.value(), inner.variables));
    const std::string body = Children(shape, inner);
    return call.node.parent().name() == std::string_view("filter")
               ? body
               : Place(call, body, scope); // Filters hold no groups.
}

std::string SvgComposer::DrawPicture(Element& picture, const Scope& scope)
{
    const Sprite& sprite = m_library.FindSprite(picture.Take("of"), *scope.sprite);
    const std::string body = Children(sprite.node, {&sprite, sprite.variables, ""});
    // A picture is placed by its middle: one of 40 by 20 units whose origin is its corner is first
    // moved by -20 and -10.
    return Place(picture, sprite.centred ? body : Moved(-sprite.width / 2, -sprite.height / 2, body), scope);
}

std::string SvgComposer::DrawLabel(Element& label, const Scope& scope)
{
    const TextLine line{Substitute(label.node.child_value(), scope.variables),
                        label.Take("font", "Lato"),
                        label.TakeNumber("size", "20"),
                        label.TakeNumber("spacing"),
                        label.TakeNumber("fit"),
                        label.TakeNumber("arc")};
    // Round joins keep a stroke from growing spikes at the sharp corners of letters.
    return Place(label, fmt::format(R"(<path stroke-linejoin="round" d="{}"/>)", m_typesetter.Outline(line)), scope);
}

std::string SvgComposer::DrawEmoji(Element& emoji, const Scope& scope)
{
    // As a definition, an icon that appears many times is written once and only referred to by
    // each `use`.
    return Place(emoji, fmt::format(R"(<use href="#{}"/>)", Define(m_icons.Draw(emoji.Take("name")))), scope);
}

/// Wraps a shorthand's drawing in a group that its `x`, `y`, `rotate` and `scale` put in place.
std::string SvgComposer::Place(Element& element, const std::string& body, const Scope& scope)
{
    const std::string outer = element.Take("transform");
    const double x = element.TakeNumber("x"), y = element.TakeNumber("y"), angle = element.TakeNumber("rotate");
    const std::string scale = element.Take("scale", "1");
    // SVG applies the list from right to left, so the drawing is scaled and turned about its own
    // origin before it is moved, and the caller's transform comes last. The scale stays text,
    // which lets it hold two factors, such as "-1 1" for a mirror image.
    element.attributes["transform"] =
        fmt::format("{} translate({} {}) rotate({}) scale({})", outer, x, y, angle, scale);
    return Write("g", element, body, scope);
}

std::string SvgComposer::Write(std::string_view tag, Element& element, const std::string& body, const Scope& scope)
{
    const std::string blur = element.Take("blur");
    std::string attributes;
    for (const auto& [name, value] : element.attributes)
        attributes += fmt::format(R"( {}="{}")", name, Resolve(name, value, element.node, scope));
    const std::string svg = fmt::format("<{0}{1}>{2}</{0}>", tag, attributes, body);
    // The blur sits on a group outside the element, so the element's own transform does not scale
    // it and a `filter` attribute of its own still works.
    return blur.empty() ? svg
                        : fmt::format(R"svg(<g filter="url(#{})">{}</g>)svg", Define(fmt::format(BLUR, blur)), svg);
}

/// The value of an attribute, with whatever it refers to brought into the document.
std::string SvgComposer::Resolve(std::string_view name, const std::string& value, pugi::xml_node referrer,
                                 const Scope& scope)
{
    // This covers `xlink:href` as well; the first character is taken to be the mark before the id
    // and is dropped.
    if (name.ends_with("href"))
        return '#' + Import(value.substr(1), referrer, scope);
    if (value.starts_with('@'))
        return fmt::format("url(#{})", Import(value.substr(1), referrer, scope));
    // `url(#glow)` is handled as `@glow` and comes back as, say, `url(#d0)`.
    if (constexpr std::string_view URL = "url(#"; value.starts_with(URL))
        return Resolve(name, '@' + value.substr(URL.size(), value.find(')') - URL.size()), referrer, scope);
    if (const auto gradient = ExpandGradient(value))
        return fmt::format("url(#{})", Define(*gradient));
    return value;
}

std::string SvgComposer::Import(const std::string& id, pugi::xml_node referrer, const Scope& scope)
{
    const pugi::xml_node definition = m_library.FindDefinition(id, false, referrer, *scope.sprite);
    if (!definition)
        throw ArtError("nothing has the id '{}'", id);
    Scatter(definition);
    // The definition is drawn with the variables of the place that refers to it, so one id in a
    // sheet may give several definitions with different values. Whatever it refers to itself is
    // added before it.
    return Define(Draw(definition, scope));
}

/// Adds a definition, once, and returns its id.
std::string SvgComposer::Define(const std::string& element)
{
    // The position in the list is the id, so entries must not be removed or reordered while a
    // document is being composed.
    const auto index = std::ranges::find(m_definitions, element) - m_definitions.begin();
    if (index == std::ssize(m_definitions))
        m_definitions.push_back(element);
    return fmt::format("d{}", index);
}

std::string SvgComposer::Substitute(std::string_view text, const Variables& variables)
{
    return Expression::Substitute(text, variables, m_random);
}

/// A definition drawn again inside `scatter="again"` takes the random values that it took when it was drawn before: the
/// first time there those of its first drawing, and so on, so that a backdrop drawn once more (a scenery's sides)
/// scatters its stars and leaves as it did the first time.
void SvgComposer::Scatter(pugi::xml_node definition)
{
    auto& before = m_scatters[definition.internal_object()];
    if (m_again.empty())
    {
        // The state of the generator takes up kilobytes, so drawings with no random value between
        // them share one copy.
        if (!m_lastScatter || *m_lastScatter != m_random)
            m_lastScatter = std::make_shared<const std::mt19937>(m_random);
        return before.push_back(m_lastScatter);
    }
    // If a shape was drawn twice before, its first two drawings in here start from those two
    // states; a third finds no record and goes on with the current sequence.
    if (const std::size_t time = m_again.back()[definition.internal_object()]++; time < before.size())
        m_random = *before[time];
}
} // namespace glimmerpot::bake
