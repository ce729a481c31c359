/*
 * Looks up icons by "set:name" and returns them as SVG groups centred on the origin, with the
 * longer side scaled to 100 units. A set's file is read at first use and split into entries by its
 * indentation; an entry is parsed as JSON when it is drawn.
 */
#include "tools/bake/IconSets.hpp"

#include "tools/bake/ArtError.hpp"

#include <nlohmann/json.hpp>

namespace glimmerpot::bake
{
namespace
{
/// Icons reuse the same few ids, which would clash when two of them meet in one sprite.
std::string PrefixIds(std::string body, const std::string& prefix)
{
    // Definitions and references get the same prefix, so they still match: in noto's "cat", the id
    // "a" becomes "noto-cat-a".
    for (const std::string lead : {" id=\"", "url(#", "href=\"#"})
        body = ReplaceAll(std::move(body), lead, lead + prefix);
    return body;
}
} // namespace

IconSets::IconSets(Path folder) : m_folder(std::move(folder)) {}

std::string IconSets::Draw(const std::string& reference)
{
    const auto colon = reference.find(':');
    const std::string setName = colon == reference.npos ? "noto" : reference.substr(0, colon);
    // Without a colon, npos + 1 wraps to 0 and the whole reference is the name.
    const std::string name = reference.substr(colon + 1);
    // Only the folder's name is changed. The group's class stays "fluent", which Bakery looks for
    // when it chooses the supersampling.
    const Set& set = Load(setName == "fluent" ? "fluent-emoji" : setName);
    const auto entry = set.entries.find(name);
    if (entry == set.entries.end())
        throw ArtError("there is no icon '{}'", reference);

    const auto icon = nlohmann::json::parse(entry->second);
    // An alias draws its parent from the same set. Mirroring needs no shift, because the icon is
    // centred on the origin.
    if (icon.contains("parent"))
        return fmt::format(R"svg(<g transform="scale({} 1)">{}</g>)svg", icon.value("hFlip", false) ? -1 : 1,
                           Draw(setName + ':' + icon.value("parent", "")));
    const double width = icon.value("width", set.size);
    const double height = icon.value("height", set.size);
    // The shift applies before the scale: a 128 by 64 icon moves by -64 and -32, then shrinks by
    // 100 / 128.
    return fmt::format(R"svg(<g class="{}" transform="scale({}) translate({} {})">{}</g>)svg", setName,
                       100 / std::max(width, height), -width / 2, -height / 2,
                       PrefixIds(icon.value("body", ""), fmt::format("{}-{}-", setName, name)));
}

const IconSets::Set& IconSets::Load(const std::string& name)
{
    // Held while the file is read, so threads that want the same set do not load it twice.
    const std::scoped_lock lock(m_mutex);
    Set& set = m_sets[name];
    if (!set.text.empty())
        return set;
    const Path file = m_folder / name / "icons.json";
    if (!exists(file))
        throw ArtError("there is no icon set '{}'", name);
    set.text = ReadFile(file);

    // The packages are indented with tabs: an entry is what opens and closes at the second level.
    constexpr std::string_view OPENING = "\n\t\t\"", CLOSING = "\n\t\t}", WIDTH = "\n\t\"width\":";
    const std::string_view text = set.text;
    for (auto start = text.find(OPENING); start != text.npos; start = text.find(OPENING, start))
    {
        start += OPENING.size();
        const auto open = text.find('{', start);
        // Objects nested deeper close behind more tabs, so they do not match CLOSING.
        const auto end = text.find(CLOSING, open) + CLOSING.size();
        set.entries.emplace(text.substr(start, text.find('"', start) - start), text.substr(open, end - open));
        start = end;
    }
    // The single tab in WIDTH keeps the widths of entries from matching. The value stands in for a
    // width or height that an icon leaves out.
    set.size = std::stod(set.text.substr(text.rfind(WIDTH) + WIDTH.size()));
    return set;
}
} // namespace glimmerpot::bake
