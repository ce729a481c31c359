/*
 * Turns template files into finished element trees and caches both the raw and the finished form
 * by path. ExpandFile binds parameters, applies the caller's remaining attributes and collects the
 * file's styles; ExpandElement then works down the tree, and on an Include it goes through
 * ExpandInclude back into ExpandFile, one level deeper. Work is done on copies, so a cached source
 * can be expanded again with other arguments. The order of these steps decides which value wins
 * where a caller, an element and a style name the same attribute.
 */
#include "platform/scene/TemplateLibrary.hpp"

#include "platform/core/Resources.hpp"
#include "platform/scene/Attributes.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
constexpr std::string_view SHARED_STYLES = "Common/Styles";
constexpr std::string_view PARAMETER_PREFIX = "param.";
constexpr int MAX_INCLUDE_DEPTH = 16;

/// Replaces "{name}" in every attribute of the subtree.
void Substitute(TemplateElement& element, std::string_view name, const std::string& value)
{
    const std::string mark = "{" + std::string(name) + "}";
    // Skips past the inserted text, so a value that contains the mark itself is not replaced again
    // without end.
    for (auto& attribute : element.attributes)
        for (std::size_t at = 0; (at = attribute.value.find(mark, at)) != std::string::npos; at += value.size())
            attribute.value.replace(at, mark.size(), value);
    for (TemplateElement& child : element.children)
        Substitute(child, name, value);
}

/// Fills in the parameters that `root` declares, taking out of `arguments` those that it gives.
void BindParameters(TemplateElement& root, TemplateElement& arguments)
{
    // Walks a copy, because Take erases from the root's own list. With param.size="40" declared
    // and size="60" given, "{size}" becomes "60"; without the argument it becomes "40".
    for (const auto declared = root.attributes; const auto& attribute : declared)
        if (attribute.name.starts_with(PARAMETER_PREFIX))
        {
            const std::string name = attribute.name.substr(PARAMETER_PREFIX.size());
            // Read from the root and not from the copy: earlier parameters have already been
            // filled in there, so a default may refer to a parameter declared before it.
            const std::string fallback = root.Take(attribute.name);
            Substitute(root, name, arguments.Find(name) ? arguments.Take(name) : fallback);
        }
}

// Looks at direct children of the root only. Of two styles with the same name the later one stays.
void TakeStyles(TemplateElement& root, std::map<std::string, TemplateElement, std::less<>>& styles)
{
    for (TemplateElement& child : root.children)
        if (child.tag == "Style")
        {
            const std::string name = child.Take("name");
            styles[name] = child;
        }
    std::erase_if(root.children, [](const TemplateElement& child) { return child.tag == "Style"; });
}

// Writes an attribute only if it changes, so a copy with no offset and no turn keeps its text as
// it was. An element at (10, 5) with offset (40, 0) gets pos "50 5".
void Shift(TemplateElement& element, Vec2 offset, float turn)
{
    const Attributes attributes(element);
    const Vec2 position = attributes.Get("pos", Vec2(0)) + offset;
    const float rotation = attributes.Get("rotation", 0.0f) + turn;
    if (offset != Vec2(0))
        element.Set("pos", fmt::format("{} {}", position.x, position.y));
    if (turn != 0)
        element.Set("rotation", fmt::format("{}", rotation));
}

// Gives the copies round by round: children A and B with count 2 come out as A, B, A, B. "{i}"
// counts from 0 and "{n}" from 1, and the first round is not shifted. A count of zero or less
// gives nothing.
std::vector<TemplateElement> Unroll(const TemplateElement& repeat)
{
    const Attributes attributes(repeat);
    const int count = attributes.Require<int>("count");
    const Vec2 step = attributes.Get("step", Vec2(0));
    const float turn = attributes.Get("turn", 0.0f);
    attributes.RejectUnread();

    std::vector<TemplateElement> copies;
    for (int i = 0; i < count; ++i)
        for (TemplateElement copy : repeat.children)
        {
            Substitute(copy, "i", std::to_string(i));
            Substitute(copy, "n", std::to_string(i + 1));
            Shift(copy, step * static_cast<float>(i), turn * static_cast<float>(i));
            copies.push_back(std::move(copy));
        }
    return copies;
}

// Depth first, so the first marked element in document order is the one that gets the nodes.
TemplateElement* FindSlot(TemplateElement& element)
{
    if (element.Find("slot"))
        return &element;
    for (TemplateElement& child : element.children)
        if (TemplateElement* slot = FindSlot(child))
            return slot;
    return nullptr;
}

/// Nodes go to the included template's slot, if it has one; components go to its root.
void Adopt(TemplateElement& root, std::vector<TemplateElement> children)
{
    // Components wait in a list of their own: adding them to the root's children during the loop
    // could move the element that `holder` refers to.
    std::vector<TemplateElement> components;
    TemplateElement* slot = FindSlot(root);
    TemplateElement& holder = slot ? *slot : root;
    // The mark is used up even without children to adopt, so a template further out does not find
    // this slot again.
    holder.Take("slot");
    for (TemplateElement& child : children)
        (child.tag.starts_with("Add.") ? components : holder.children).push_back(std::move(child));
    root.children.insert(root.children.end(), components.begin(), components.end());
}
} // namespace

const TemplateElement& TemplateLibrary::Get(std::string_view resourcePath)
{
    if (const auto found = m_expanded.find(resourcePath); found != m_expanded.end())
        return found->second;
    TemplateElement source = Source(resourcePath);
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole path becomes the name. Set
    // before expansion, the name also reaches a root that is an Include, as one of its arguments.
    if (!source.Find("name"))
        source.Set("name", std::string(resourcePath.substr(resourcePath.rfind('/') + 1)));
    // Map entries stay in place and none is erased, so the returned reference lives as long as the
    // library. If Expand throws, nothing is stored here.
    return m_expanded.emplace(resourcePath, Expand(std::move(source))).first->second;
}

TemplateElement TemplateLibrary::Expand(TemplateElement root)
{
    TemplateElement noArguments;
    return ExpandFile(std::move(root), noArguments, 0);
}

const TemplateElement& TemplateLibrary::Source(std::string_view resourcePath)
{
    if (const auto found = m_sources.find(resourcePath); found != m_sources.end())
        return found->second;
    return m_sources.emplace(resourcePath, TemplateElement::Load(resourcePath)).first->second;
}

TemplateElement TemplateLibrary::ExpandFile(TemplateElement root, TemplateElement& arguments, int depth)
{
    // Comes before TakeStyles, so the file's own styles can use its parameters too.
    BindParameters(root, arguments);
    // What is left are overrides of the root, or arguments for the template that the root itself includes.
    for (auto& attribute : arguments.attributes)
        root.Set(attribute.name, std::move(attribute.value));
    Styles styles;
    TakeStyles(root, styles);
    return ExpandElement(std::move(root), styles, depth);
}

TemplateElement TemplateLibrary::ExpandElement(TemplateElement element, const Styles& styles, int depth)
{
    // Must come before ExpandInclude, since what a style adds to an Include counts as an argument
    // as well.
    ApplyStyles(element, styles);
    // The old children are moved out first, so the list can be refilled while they are walked.
    for (TemplateElement& child : std::exchange(element.children, {}))
    {
        if (child.tag != "Repeat")
            element.children.push_back(ExpandElement(std::move(child), styles, depth));
        else
            for (TemplateElement& copy : Unroll(child))
                element.children.push_back(ExpandElement(std::move(copy), styles, depth));
    }
    if (element.tag == "Include")
        return ExpandInclude(std::move(element), depth + 1);
    return element;
}

TemplateElement TemplateLibrary::ExpandInclude(TemplateElement include, int depth)
{
    const std::string path = include.Take("template");
    // Each include inside an included template adds one level; the 17th fails, which ends a
    // template that includes itself.
    if (depth > MAX_INCLUDE_DEPTH)
        include.Fail(fmt::format("of \"{}\" goes round in a circle", path));
    // Checked here so that the message points at the Include that names the path.
    if (!m_sources.contains(path) && !Resources::Exists(fmt::format("Resources/{}.xml", path)))
        include.Fail(fmt::format("names the template \"{}\", which does not exist", path));

    // Uses up the attributes of `include` only; its origin and children are still needed below.
    // Those children are already expanded with the styles of the including file.
    TemplateElement root = ExpandFile(Source(path), include, depth);
    root.origin = include.origin;
    Adopt(root, std::move(include.children));
    return root;
}

void TemplateLibrary::ApplyStyles(TemplateElement& element, const Styles& local)
{
    std::vector<std::string> names;
    if (!Attributes(element).Read("style", names))
        return;
    // Has to go before the merge, or a style's own "style" attribute would count as already
    // present and its base would be lost.
    element.Take("style");
    // The element's own attributes win, then its last style.
    for (auto name = names.rbegin(); name != names.rend(); ++name)
    {
        const TemplateElement* style = FindStyle(*name, local);
        if (!style)
            element.Fail(fmt::format("names the style \"{}\", which does not exist", *name));
        for (const auto& attribute : style->attributes)
            if (!element.Find(attribute.name))
                element.attributes.push_back(attribute);
        // Resolves the style that this one is based on. With style="a b" the order is b, then b's
        // base, then a.
        ApplyStyles(element, local);
    }
}

const TemplateElement* TemplateLibrary::FindStyle(std::string_view name, const Styles& local)
{
    if (const auto found = local.find(name); found != local.end())
        return &found->second;
    // The shared styles are loaded only when a name is not among the local ones, which therefore
    // hide shared styles of the same name.
    if (m_sharedStyles.empty())
    {
        TemplateElement shared = Source(SHARED_STYLES);
        TakeStyles(shared, m_sharedStyles);
    }
    const auto found = m_sharedStyles.find(name);
    return found == m_sharedStyles.end() ? nullptr : &found->second;
}
} // namespace glimmerpot
