#pragma once

#include "platform/tween/Tween.hpp"

#include <string_view>

namespace glimmerpot
{
class AnimationBasic;
class Node;

class AnimationHelper
{
public:
    /// Plays "Clips/<animationPath>.xml" once on the node. While the last such clip still runs there, it runs on.
    /// Returns the clip that plays.
    static Tween PlayAnimation(Node& node, std::string_view animationPath);
    /// Plays the clip at that place in the component's list from its start, and logs which; past the end, nothing.
    static void PlayOnIndex(AnimationBasic& animation, int index);
};
} // namespace glimmerpot
