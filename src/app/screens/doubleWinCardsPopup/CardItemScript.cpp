/*
 * Animates one card through dealing, blinking and flipping. Deal moves it in and starts the
 * blinking that Update drives; Flip stops the blinking and changes the picture in mid-turn; Hide
 * resets it all for the next game.
 */
#include "app/screens/doubleWinCardsPopup/CardItemScript.hpp"

#include "External_Assets/QVFX/DynamicMaterial.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Time.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace glimmerpot
{
REGISTER_COMPONENT(CardItemScript);

namespace
{
/// By `Type`.
constexpr std::string_view SPRITES[] = {"cards/back", "cards/hearts", "cards/diamonds", "cards/spades", "cards/clubs"};

constexpr Vec2 DEAL_OFFSET{160, 400};
constexpr float DEAL_SECONDS = 0.3f;
constexpr float HALF_FLIP_SECONDS = 0.3f;
constexpr float BLINK_SECONDS = 0.2f;
constexpr float BLINK_GREY = 0.1f;

/// A turn about the upright axis, as seen from the front.
Tween Turn(Node& card, float fromDegrees, float toDegrees)
{
    // The cosine narrows the card's width: full at 0 degrees, half at 60 and nothing at 90.
    return Tweens::Value(card, fromDegrees, toDegrees, HALF_FLIP_SECONDS, [&card](float degrees) {
        card.SetScale({std::cos(glm::radians(degrees)), 1});
    });
}
} // namespace

void CardItemScript::Awake()
{
    GrayScale = GetNode().RequireComponent<DynamicMaterial>();
    m_place = GetNode().LocalPosition();
}

void CardItemScript::Update()
{
    // The timer runs down only while the card blinks.
    if (!_isBlinking || (blinkTimer -= Time::Delta()) > 0)
        return;
    blinkTimer = BLINK_SECONDS;
    GrayScale->SetGrey(blinkState ? 0 : BLINK_GREY);
    blinkState = !blinkState;
}

void CardItemScript::SetItemType(Type type)
{
    _cardType = type;
    GetNode().RequireComponent<Image>().SetSprite(SPRITES[type]);
}

void CardItemScript::ClearBlinking()
{
    _isBlinking = false;
    GrayScale->SetGrey(0);
}

void CardItemScript::SetAlpha(float alpha)
{
    GetNode().SetAlpha(alpha);
}

void CardItemScript::Hide()
{
    // Comes first, so that a deal or flip still under way cannot move the card or start it
    // blinking after the reset.
    Tweens::Kill(GetNode());
    GetNode().SetActive(false);
    GetNode().SetScale(1);
    ClearBlinking();
    SetItemType(BACK);
}

void CardItemScript::Deal(std::function<void()> onDealt)
{
    Node& card = GetNode();
    card.SetActive(true);
    // Starts from the place noted in Awake, not the current position, so an interrupted deal does
    // not shift the next one.
    card.SetLocalPosition(m_place + DEAL_OFFSET);
    card.SetRotation(-180);
    Sequence(card)
        .Append(Tweens::LocalMove(card, m_place, DEAL_SECONDS))
        .Join(Tweens::Rotate(card, 0, DEAL_SECONDS))
        .AppendCallback([this] { _isBlinking = true; })
        .OnComplete(std::move(onDealt));
}

void CardItemScript::Flip(Type face, std::function<void()> onFlipped)
{
    Node& card = GetNode();
    _cardType = face;
    ClearBlinking();
    // The picture changes at 90 degrees, when the card has no width. The second half turns back to
    // 0, since going on to 180 would make the scale negative and mirror the face.
    Sequence(card)
        .Append(Turn(card, 0, 90))
        .AppendCallback([this, face] { SetItemType(face); })
        .Append(Turn(card, 90, 0))
        .OnComplete(std::move(onFlipped));
}
} // namespace glimmerpot
