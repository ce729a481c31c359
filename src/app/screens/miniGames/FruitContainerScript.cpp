/*
 * Fills one crate with fruits that fly in from the opened baskets. The places are child nodes
 * numbered from Fruit0; Init hides them and resets the count, which AddFruit then uses as the
 * index of the next free place.
 */
#include "app/screens/miniGames/FruitContainerScript.hpp"

#include "External_Assets/Utils/StringHelper.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(FruitContainerScript);

void FruitContainerScript::Init(std::int64_t winCredits)
{
    WinCredits = winCredits;
    FruitCount = 0;
    Tweens::KillUnder(GetNode());
    GetNode().Require<Text>("WinCreditsText").SetText(StringHelper::FormatCurrency(winCredits, true));
    GetNode().Require("Ramcek").SetActive(false);
    // The loop stops at the first missing number, so the names must have no gaps.
    for (int index = 0; Node* fruit = FruitImage(index); ++index)
        fruit->SetActive(false);
}

void FruitContainerScript::AddFruit(Vec2 position)
{
    Node* fruit = FruitImage(FruitCount);
    if (!fruit)
        return;
    ++FruitCount;
    fruit->SetActive(true);
    // It starts at the basket's world position, then moves to its local origin, which is its place
    // in the crate: visible by 0.5 s, landed at 1.6 s.
    fruit->SetWorldPosition(position);
    fruit->SetScale(1);
    fruit->SetAlpha(0);
    Sequence(*fruit)
        .Insert(0.1f, Tweens::Fade(*fruit, 1, 0.4f))
        .Insert(0.6f, Tweens::LocalMove(*fruit, {0, 0}, 1))
        .Insert(0.6f, Tweens::Scale(*fruit, 0.5f, 1));
}
} // namespace glimmerpot
