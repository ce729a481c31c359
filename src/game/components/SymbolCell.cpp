/*
 * Draws one cell of a reel and plays what the machines' win animations have in common. A derived
 * cell builds its timeline on BeginAnimation, with LightUp and Pulse as parts, and StopAnimation
 * takes it all back. Dimming runs on a tween of its own, so stopping a win leaves the cell as grey
 * or as bright as it was.
 */
#include "game/components/SymbolCell.hpp"

#include "External_Assets/QVFX/SpriteSheet.hpp"
#include "External_Assets/Utils/ColorDef.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
namespace
{
/// Lifts a pinned cell over the moving ones and over the win lines.
constexpr int PINNED_ORDER = 2;
constexpr float DIMMING_TIME = 0.1f;
} // namespace

void SymbolCell::Configure(const Attributes& attributes)
{
    m_symbols = Sprite::LoadList(attributes.Require<std::string>("symbols"));
    attributes.Read("tintFrame", m_tintsFrame);
    attributes.Read("clearsUnknown", m_clearsUnknown);
}

void SymbolCell::Awake()
{
    ImageRenderer = &GetNode().Require<Image>("Image");
    Ramcek = &GetNode().Require("Ramcek");
    BigFlare = &GetNode().Require("BigFlare");
    CornerFlare = &GetNode().Require("CornerFlare");
}

void SymbolCell::SetType(int type)
{
    _type = type;
    ShowPicture(type);
}

void SymbolCell::ShowPicture(int type)
{
    // Ids start at 1 and the list at 0: id 3 shows m_symbols[2]. Id 0 and ids past the list have
    // no picture.
    if (type >= 1 && type <= std::ssize(m_symbols))
        ImageRenderer->SetSprite(m_symbols[type - 1]);
    else if (m_clearsUnknown)
        ImageRenderer->SetSprite(Sprite());
}

void SymbolCell::SetIsStatic(bool isStatic)
{
    _isStatic = isStatic;
    GetNode().SetSortingOrder(isStatic ? PINNED_ORDER : 0);
}

void SymbolCell::SetIsDisabled(bool isDisabled)
{
    if (std::exchange(m_isDisabled, isDisabled) == isDisabled)
        return;
    // Two fades at once would pull the colour in opposite directions.
    m_dimming.Kill();
    m_dimming =
        Tweens::Tint(*ImageRenderer, isDisabled ? ColorDef::COLOR_DISABLED : ColorDef::COLOR_WHITE, DIMMING_TIME);
}

Sequence& SymbolCell::BeginAnimation()
{
    _tweenSequence.Kill();
    return _tweenSequence = Sequence(*this);
}

void SymbolCell::LightUp(Color lineColor)
{
    SetIsDisabled(false);
    ShowRamcek(true, lineColor);
}

void SymbolCell::ShowRamcek(bool show, Color lineColor)
{
    Ramcek->SetActive(show);
    if (show && m_tintsFrame)
        for (const char* tinted : {"Glow", "Tube"})
            Ramcek->Require<Image>(tinted).SetColor(lineColor);
}

Tween SymbolCell::Pulse(Vec2 scale, float seconds, int loops) const
{
    // Each loop goes one way, so an even count ends at the scale it began with: two loops of 0.2
    // seconds take 0.4.
    return Tweens::Scale(ImageRenderer->GetNode(), scale, seconds).SetLoops(loops, Loop::Yoyo);
}

void SymbolCell::PrehrajZvuk(const CellWin& part, Sound sound)
{
    // In a win of five cells only the one with itemOrder 4 gets past this.
    if (part.itemOrder + 1 == part.ItemsCount())
        PlaySound(sound);
}

void SymbolCell::StopAnimation()
{
    _tweenSequence.Kill();
    BigFlare->SetActive(false);
    CornerFlare->SetActive(false);
    // A pulse that is killed halfway leaves the picture scaled.
    ImageRenderer->GetNode().SetScale(1);
    ShowRamcek(false);
    // ShowPicture may have lent the cell another face, while _type still holds its own symbol.
    ShowPicture(_type);
}

void SymbolCell::AnimateBigFlare()
{
    BigFlare->SetActive(true);
    BigFlare->RequireComponent<SpriteSheet>().GotoAndPlay(0);
}

void SymbolCell::AnimateCorner()
{
    CornerFlare->SetActive(true);
    CornerFlare->RequireComponent<SpriteSheet>().GotoAndPlayRandom();
}
} // namespace glimmerpot
