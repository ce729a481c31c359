#pragma once

#include "platform/scene/Node.hpp"

#include <string_view>

/// Builds subtrees from the XML templates under Assets/Resources (see docs/templates.md). A missing or faulty
/// template throws a `ResourceError` that names file and line, and leaves nothing behind.
namespace glimmerpot::Templates
{
enum class Activity
{
    AsWritten,
    /// The components wake but are not enabled.
    Inactive
};

/// `Instantiate("Prefabs/ListaTop", parent)`. The root is named after the file unless it names itself.
Node& Instantiate(std::string_view resourcePath, Node& parent, Activity activity = Activity::AsWritten);
Node& InstantiateText(std::string_view xml, Node& parent);
bool Exists(std::string_view resourcePath);
} // namespace glimmerpot::Templates
