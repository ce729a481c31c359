/*
 * Animates one cell of the grid. Animate lights a plain glow, or for tigers a coloured one with a
 * leap, and clears it after 1.8 seconds; TurnWild changes the symbol and flashes. The glows and
 * the flash are child nodes switched on and off, and StopAnimation puts everything back at once.
 */
#include "game/engines/tigers/TigersValecItemScript.hpp"

#include "game/engines/tigers/rules/TigersSymbols.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(TigersValecItemScript);

namespace
{
constexpr Color TIGER_LIGHTS[] = {{0.28f, 1, 0.9f, 1}, {0.35f, 1, 0.35f, 1}, {1, 0.91f, 0.15f, 1}};
constexpr float SHINE_SECONDS = 1.8f;
constexpr float WILD_FLASH_SECONDS = 0.6f;

/// In front of its neighbours, and of the frame.
void SetLeaping(Node& picture, bool leaping)
{
    picture.SetSortingOrder(leaping ? 6 : 5);
    picture.SetUnclipped(leaping);
}
} // namespace

void TigersValecItemScript::Awake()
{
    SymbolCell::Awake();
    ShineAnimation = &GetNode().Require("ShineAnimation");
    ShineTigerAnimation = &GetNode().Require("ShineTigerAnimation");
    ShineShinyWild = &GetNode().Require("ShineShinyWild");
}

void TigersValecItemScript::Animate(const CellWin&)
{
    SetIsDisabled(false);
    Sequence& animation = BeginAnimation().InsertCallback(SHINE_SECONDS, [this] { SequenceComplete(); });
    // The tigers have the highest ids, 11 to 13, so one comparison finds them. A tiger turned wild
    // is 9 by then and gets the plain glow.
    if (_type >= TigersSymbols::Tiger1)
        Leap(animation);
    else
        ShineAnimation->SetActive(true);
}

void TigersValecItemScript::Leap(Sequence& animation)
{
    Node& picture = ImageRenderer->GetNode();
    SetLeaping(picture, true);
    animation.Insert(
        0, Pulse(Vec2(1.35f), 0.6f).SetEase(Ease::OutSine).OnComplete([&picture] { SetLeaping(picture, false); }));
    // Tiger1, id 11, takes colour 0 and Tiger3 colour 2; the branch in Animate keeps lower ids
    // out.
    for (Image* light : ShineTigerAnimation->GetComponentsInChildren<Image>())
        light->SetColor(TIGER_LIGHTS[_type - TigersSymbols::Tiger1]);
    ShineTigerAnimation->SetActive(true);
}

void TigersValecItemScript::SequenceComplete()
{
    ShineAnimation->SetActive(false);
    ShineTigerAnimation->SetActive(false);
}

void TigersValecItemScript::StopAnimation()
{
    SymbolCell::StopAnimation();
    // An animation cut short may not have reached the callbacks that undo its effects, so they are
    // undone here.
    SetLeaping(ImageRenderer->GetNode(), false);
    SequenceComplete();
    ShineShinyWild->SetActive(false);
}

void TigersValecItemScript::TurnWild()
{
    SetType(TigersSymbols::Wild);
    ShineShinyWild->SetActive(true);
    BeginAnimation().InsertCallback(WILD_FLASH_SECONDS, [this] { ShineShinyWild->SetActive(false); });
}
} // namespace glimmerpot
