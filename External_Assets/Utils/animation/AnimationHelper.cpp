#include "External_Assets/Utils/animation/AnimationHelper.hpp"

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

void AnimationHelper::PlayAnimation(Node& node, std::string_view animationPath)
{
    Tween& tween = node.GetOrAddComponent<PlayingClip>().tween;
    if (!tween.IsActive())
        tween = AnimationClip::Get(animationPath).Play(node);
}
} // namespace glimmerpot
