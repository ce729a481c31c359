/*
 * Holds the helpers that work on graphics and tweens, and the test for whole numbers.
 */
#include "External_Assets/Utils/extensions/ObjectExtensions.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "platform/scene/Graphic.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"

#include <cmath>

namespace glimmerpot
{
namespace
{
constexpr float FOLD_SECONDS = 0.3f;
// Must stay longer than the fold, or the node would vanish before it has closed.
constexpr float DEACTIVATE_AFTER_SECONDS = 0.4f;
constexpr Vec2 FOLDED{1, 0};
constexpr Vec2 UNFOLDED{1, 1};
} // namespace

void ObjectExtensions::SetAlpha(Graphic& graphic, float alpha)
{
    graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
}

void ObjectExtensions::SetActiveAnimated(Node& node, bool isActive, float delayAnim)
{
    if (node.IsActive() == isActive)
    {
        if (isActive)
            node.SetScale(UNFOLDED);
        return;
    }
    // A second call to hide the node starts over instead of adding another delayed deactivation.
    Tweens::Kill(node);
    if (isActive)
    {
        node.SetActive(true);
        // The node is active at once but stays flat until the delay is over.
        node.SetScale(FOLDED);
    }
    else
        Tweens::Delay(node, delayAnim + DEACTIVATE_AFTER_SECONDS, [&node] { node.SetActive(false); });
    Tweens::Scale(node, isActive ? UNFOLDED : FOLDED, FOLD_SECONDS).SetDelay(delayAnim);
}

bool ObjectExtensions::IsAnInteger(float value)
{
    // Taking the nearest integer leaves a value just under 3 a tiny negative remainder instead of
    // almost 1.
    return MathHelper::Approximately(value - std::nearbyint(value), 0);
}
} // namespace glimmerpot
