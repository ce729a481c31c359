/*
 * Loads the SVG sheets under a folder, expands their loops and gathers the sprites they declare,
 * then answers lookups of sprites and definitions. The constructor does all the loading: Load
 * parses a sheet, Collect walks it with the variables of the enclosing loops, and Add checks each
 * sprite before storing it. Sprites keep node handles into the documents of m_sheets, so the
 * sheets must live as long as the sprites are used. Faults are thrown as ArtError, and At turns
 * them into messages with a file and line.
 */
#include "tools/bake/ArtLibrary.hpp"

#include "tools/bake/Expression.hpp"

#include <algorithm>
#include <set>

namespace glimmerpot::bake
{
namespace
{
/// Reads `count` lengths; a shorter list is repeated, so that "8" or "24 0" make a whole border.
std::vector<double> Lengths(const std::string& text, std::size_t count)
{
    const auto words = Split(text);
    // The empty case is tested first, because the remainder by 0 words is undefined. For a border
    // of 4, two words give "24 0 24 0", while three are refused since 4 % 3 is 1.
    if (words.empty() || count % words.size() != 0)
        throw ArtError("expected {} numbers, not '{}'", count, text);
    std::vector<double> lengths;
    for (std::size_t index = 0; index < count; ++index)
        lengths.push_back(Expression::ToNumber(words[index % words.size()]));
    return lengths;
}

Sprite ReadSprite(pugi::xml_node node, const Variables& variables)
{
    // Always starts from the default seed, so a sprite gets the same values on every load. The
    // reads share it, so changing their order can change what a random expression yields.
    std::mt19937 random;
    const auto read = [&](const char* name, const char* fallback) {
        return Expression::Substitute(node.attribute(name).as_string(fallback), variables, random);
    };
    // The size has no default: without one the list is empty and Lengths throws.
    const auto size = Lengths(read("size", ""), 2);
    Sprite sprite;
    sprite.name = read("name", "");
    sprite.node = node;
    sprite.width = size[0];
    sprite.height = size[1];
    sprite.scale = node.attribute("scale") ? Expression::ToNumber(read("scale", "")) : DEFAULT_SCALE;
    std::ranges::copy(Lengths(read("border", "0"), 4), sprite.border.begin());
    sprite.centred = read("origin", "") == "center";
    sprite.opaque = read("opaque", "") == "true";
    sprite.mixed = read("mixed", "") == "true";
    sprite.beyond = Expression::ToNumber(read("beyond", "0"));
    sprite.variables = variables;
    // Set after the attributes are read, so the sprite's own attributes cannot use its W and H,
    // but whatever later uses its variables can.
    sprite.variables["W"] = fmt::format("{}", sprite.width);
    sprite.variables["H"] = fmt::format("{}", sprite.height);
    return sprite;
}
} // namespace

ArtLibrary::ArtLibrary(const Path& folder)
{
    // Directories are listed in no fixed order. The set sorts the paths, so the order of sheets
    // and sprites, and with it which of two equal ids is found first, does not vary.
    std::set<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".svg")
            files.insert(entry.path());
    for (const Path& file : files)
        Load(file, file.lexically_relative(folder));
}

const Sprite& ArtLibrary::FindSprite(const std::string& name, const Sprite& user) const
{
    const std::string fullName = name.find('/') == name.npos ? user.atlas + '/' + name : name;
    const auto found = std::ranges::find(m_sprites, fullName, &Sprite::FullName);
    if (found == m_sprites.end())
        throw ArtError("there is no sprite '{}'", fullName);
    return *found;
}

pugi::xml_node ArtLibrary::FindDefinition(std::string_view id, bool isShape, pugi::xml_node referrer,
                                          const Sprite& user) const
{
    const auto matches = [&](pugi::xml_node node) {
        return id == node.attribute("id").value() && isShape == (node.name() == std::string_view("shape"));
    };
    // find_node looks at everything below a scope, and each step up widens the search, so the
    // closest enclosing element with a match wins. A null referrer equals its own root and is
    // simply passed over.
    for (const pugi::xml_node start : {referrer, user.node})
        for (pugi::xml_node scope = start; scope != scope.root(); scope = scope.parent())
            if (const auto found = scope.find_node(matches))
                return found;
    // The empty name stands for the shared sheets, so these are searched before the atlas's own.
    for (const std::string& atlas : {std::string(), user.atlas})
        for (const Sheet& sheet : m_sheets)
            if (const auto found = sheet.atlas == atlas ? sheet.document.find_node(matches) : pugi::xml_node())
                return found;
    return {};
}

std::vector<Variables> ArtLibrary::Rounds(pugi::xml_node loop, const Variables& outer, std::mt19937& random)
{
    std::vector<Variables> rounds;
    if (loop.name() == std::string_view("repeat"))
    {
        const auto count = Expression::ToNumber(Expression::Substitute(loop.attribute("count").value(), outer, random));
        // The count may be a fraction: 2.5 gives the rounds 0, 1 and 2. Zero or less gives none.
        for (int index = 0; index < count; ++index)
            rounds.emplace_back(outer)[loop.attribute("index").as_string("i")] = std::to_string(index);
        return rounds;
    }
    // The lists run side by side: a="x y" with b="1 2" gives two rounds, x with 1 and y with 2.
    // Each is substituted with the outer variables only, so one list cannot refer to another.
    for (const pugi::xml_attribute list : loop.attributes())
    {
        const std::string text = Expression::Substitute(list.value(), outer, random);
        // A bar anywhere in the list makes it the only separator, so that values may contain
        // spaces: "8 8|16 16" is two values.
        const auto values = text.find('|') == text.npos ? Split(text) : Split(text, "|");
        if (!rounds.empty() && rounds.size() != values.size())
            throw ArtError("the list '{}' has {} values, not {}", list.name(), values.size(), rounds.size());
        // The first list creates the rounds as copies of the outer variables. For later ones the
        // size already fits and this changes nothing.
        rounds.resize(values.size(), outer);
        for (std::size_t index = 0; index < values.size(); ++index)
            rounds[index][list.name()] = values[index];
    }
    return rounds;
}

void ArtLibrary::Load(const Path& file, const Path& relative)
{
    // The list never moves its elements, so this reference and the nodes of earlier documents stay
    // valid as more sheets are added.
    Sheet& sheet = m_sheets.emplace_back();
    sheet.file = file;
    sheet.name = relative.generic_string();
    // Only the first folder counts: "lobby/icons/a.svg" belongs to the atlas "lobby". A file
    // directly in the art folder is shared.
    sheet.atlas = relative.has_parent_path() ? relative.begin()->string() : "";
    sheet.text = ReadFile(file);
    if (const auto result = sheet.document.load_string(sheet.text.c_str()); !result)
        throw ArtError("{}: {}", sheet.Locate(result.offset), result.description());
    // A shared sheet offers definitions only; sprites in it are not gathered.
    if (!sheet.atlas.empty())
        Collect(sheet, sheet.document.document_element(), {});
}

void ArtLibrary::Collect(const Sheet& sheet, pugi::xml_node parent, const Variables& variables)
{
    std::mt19937 random;
    // In nested loops the innermost At adds the place and throws a plain runtime_error. The outer
    // ones catch only ArtError, so the message gets one place and not several.
    for (const pugi::xml_node node : parent.children())
        At(node, [&] {
            const std::string_view tag = node.name();
            // Only loops are entered, so a sprite inside any other element is not found.
            if (tag == "each" || tag == "repeat")
                for (const Variables& round : Rounds(node, variables, random))
                    Collect(sheet, node, round);
            if (tag != "sprite")
                return;
            Sprite sprite = ReadSprite(node, variables);
            // The atlas must be set before Add, which looks for a sprite of the same name in that
            // atlas.
            sprite.atlas = sheet.atlas;
            sprite.sheet = sheet.name;
            Add(std::move(sprite));
        });
}

void ArtLibrary::Add(Sprite sprite)
{
    // The size is tested in pixels, after scaling, so a small positive size can still be refused.
    if (sprite.name.empty() || sprite.ToPixels(sprite.width) < 1 || sprite.ToPixels(sprite.height) < 1)
        throw ArtError("a sprite needs a name and a size");
    const auto isTwin = [&](const Sprite& other) { return other.name == sprite.name && other.atlas == sprite.atlas; };
    if (const auto twin = std::ranges::find_if(m_sprites, isTwin); twin != m_sprites.end())
        throw ArtError("the sprite '{}' is also at {}", sprite.FullName(), Locate(twin->node));
    m_sprites.push_back(std::move(sprite));
}

std::string ArtLibrary::Locate(pugi::xml_node node) const
{
    // Each sheet has its own document, so the root tells which sheet a node is from. The node must
    // belong to a loaded sheet, as the result is used directly.
    const auto holdsNode = [&](const Sheet& sheet) { return sheet.document.root() == node.root(); };
    return std::ranges::find_if(m_sheets, holdsNode)->Locate(node.offset_debug());
}

std::string ArtLibrary::Sheet::Locate(std::ptrdiff_t offset) const
{
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return fmt::format("{}:{}", file.string(), 1 + std::count(text.begin(), end, '\n'));
}
} // namespace glimmerpot::bake
