#pragma once

#include <string_view>

namespace glimmerpot
{
class Node;

class AnimationHelper
{
public:
    /// Plays "Clips/<animationPath>.xml" once on the node. While the last such clip still runs there, it runs on.
    static void PlayAnimation(Node& node, std::string_view animationPath);
};
} // namespace glimmerpot
