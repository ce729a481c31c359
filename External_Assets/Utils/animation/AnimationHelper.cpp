/*
 * Starts clips on a node directly, or through its AnimationBasic by index. For direct play, a
 * component on the node keeps the tween, so a later call can tell whether it still runs.
 */
#include "External_Assets/Utils/animation/AnimationHelper.hpp"

#include "External_Assets/Utils/animation/AnimationBasic.hpp"
#include "platform/core/Log.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/AnimationClip.hpp"

namespace glimmerpot
{
namespace
{
/// Remembers what the helper started on its node.
class PlayingClip : public Component
{
public:
    Tween tween;
};
} // namespace

Tween AnimationHelper::PlayAnimation(Node& node, std::string_view animationPath)
{
    // A reference, so that the tween assigned below is stored in the component.
    Tween& tween = node.GetOrAddComponent<PlayingClip>().tween;
    // An active tween is returned even if animationPath names a different clip.
    if (!tween.IsActive())
        tween = AnimationClip::Get(animationPath).Play(node);
    return tween;
}

void AnimationHelper::PlayOnIndex(AnimationBasic& animation, int index)
{
    if (index < 0 || index >= std::ssize(animation.Animations))
        return;
    const AnimationClip& clip = *animation.Animations[static_cast<std::size_t>(index)];
    Log::Debug("{} {}", clip.Name(), index);
    // Forced, so a clip that is already playing starts again instead of only having its time set.
    animation.PlayAnimation(clip, true);
}
} // namespace glimmerpot
