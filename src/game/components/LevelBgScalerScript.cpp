/*
 * Measures the space between the top edge of the sprite and y = 270, then scales and centres its
 * own node to fill it.
 */
#include "game/components/LevelBgScalerScript.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(LevelBgScalerScript);

namespace
{
constexpr float CANVAS_TOP = 270;
constexpr float WIDEST_UNFILLED_GAP = 50;
} // namespace

void LevelBgScalerScript::Configure(const Attributes& attributes)
{
    Fg1Sprite = attributes.Require<Handle<Node>>("fg1Sprite");
}

void LevelBgScalerScript::RefreshScaleAndPosition()
{
    const Vec2 size = Fg1Sprite->RequireComponent<Image>().GetSprite().Size();
    // A sprite 400 high at y = 0 has its top edge at 200, so the gap is 70 and the strip is
    // centred on 235.
    const float gap = CANVAS_TOP - Fg1Sprite->LocalPosition().y - size.y / 2;
    GetNode().SetScale({size.x, gap});
    GetNode().SetLocalPosition({0, CANVAS_TOP - gap / 2});
    GetNode().SetActive(gap > WIDEST_UNFILLED_GAP);
}
} // namespace glimmerpot
