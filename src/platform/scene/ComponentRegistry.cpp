/*
 * Keeps the table from template tags to the functions that make their components.
 */
#include "platform/scene/ComponentRegistry.hpp"

#include <map>

namespace glimmerpot::ComponentRegistry
{
namespace
{
std::map<std::string_view, Factory>& Factories()
{
    // Built on first use, so registrations from static initialisers work in whatever order the
    // source files are initialised.
    static std::map<std::string_view, Factory> factories;
    return factories;
}
} // namespace

bool Add(std::string_view tag, Factory factory)
{
    // The first factory for a tag stays; a duplicate returns false. The key is only a view, so the
    // tag's characters must outlive the table.
    return Factories().emplace(tag, factory).second;
}

Factory Find(std::string_view tag)
{
    const auto found = Factories().find(tag);
    return found == Factories().end() ? nullptr : found->second;
}
} // namespace glimmerpot::ComponentRegistry
