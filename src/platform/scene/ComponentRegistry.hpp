#pragma once

#include "platform/scene/Component.hpp"

#include <string_view>

namespace glimmerpot
{
/// The components that templates can name.
namespace ComponentRegistry
{
using Factory = std::unique_ptr<Component> (*)();

bool Add(std::string_view tag, Factory factory);
/// Null for an unknown tag.
Factory Find(std::string_view tag);
} // namespace ComponentRegistry

/// Written once in a component's source file, inside the namespace, it makes `<Type>` and `<Add.Type>` known.
#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool Type##IsRegistered = ::glimmerpot::ComponentRegistry::Add(                      \
        #Type, []() -> std::unique_ptr<::glimmerpot::Component> { return std::make_unique<Type>(); })
} // namespace glimmerpot
