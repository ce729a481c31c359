/*
 * Animates one prize row through two phases. Enter stores the id and the amount, stops the row's
 * old tweens and starts three effects side by side: a counting label, a flashing icon and a flight
 * to the row's place, staggered between rows by the turn. ShowResult later moves the same row
 * again and scales it by the outcome.
 */
#include "app/screens/luckyWheel/WheelTableItem.hpp"

#include "External_Assets/QVFX/DynamicMaterialAnimator.hpp"
#include "External_Assets/Utils/TextHelper.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(WheelTableItem);

namespace
{
constexpr Vec2 ENTRANCE{20, -500};
constexpr float WINNER_SCALE = 1.5f;
constexpr float LOSER_SCALE = 0.7f;
constexpr float RESULT_SECONDS = 0.5f;
} // namespace

void WheelTableItem::Configure(const Attributes& attributes)
{
    attributes.Read("height", _height);
    attributes.Read("endColor", _EndColor);
}

void WheelTableItem::Awake()
{
    _TextHelper = GetNode().Require<TextHelper>("Amount");
    _IconDynamicMaterialAnimator = GetNode().Require<DynamicMaterialAnimator>("Icon");
}

void WheelTableItem::Enter(int id, std::int64_t currency, float y, int turn)
{
    _Id = id;
    _Currency = currency;
    Tweens::Kill(GetNode());
    // The table enters its rows from the top down, so raising each in turn restores the drawing
    // order that a highlighted winner has changed.
    GetNode().SetAsLastSibling();
    CountUp(static_cast<float>(turn));
    FlashIcon(static_cast<float>(turn));
    FlyIn(y, static_cast<float>(turn));
}

void WheelTableItem::CountUp(float turn)
{
    auto& label = _TextHelper->GetNode().RequireComponent<Text>();
    // The tint runs on the label and not on the row, so it needs its own kill before the colour
    // goes back to white.
    Tweens::Kill(label);
    label.SetColor({1, 1, 1, 1});
    Tweens::Tint(label, _EndColor, 1.5f).SetDelay(turn * 0.12f + 0.15f);

    _TextHelper->SetText("");
    _TextHelper->_currentNumber = 0;
    _TextHelper->SetNumberWithAnimation(_Currency, turn * 0.1f, turn * 0.1f + 0.35f);
}

void WheelTableItem::FlashIcon(float turn)
{
    DynamicMaterialAnimator& flash = *_IconDynamicMaterialAnimator;
    flash.GetNode().RequireComponent<Image>().SetSprite("wheel/prize-" + std::to_string(_Id));
    flash._FirstDelayBrightness = flash._SpeedBrightness = turn / 10;
    flash.ResetBrightnessAnimation();
}

void WheelTableItem::FlyIn(float y, float turn)
{
    Node& row = GetNode();
    // For turn 10 the delay is 0.6 s: the row reaches its height at 1.1 s, its column at 1.3 s and
    // full size at 1.35 s.
    const float delay = turn * 0.06f;
    row.SetScale(0.1f);
    row.SetLocalPosition(ENTRANCE);
    Tweens::Scale(row, 1, 0.6f).SetDelay(delay + 0.15f);
    Tweens::LocalMoveX(row, 0, 0.7f).SetDelay(delay);
    Tweens::LocalMoveY(row, y, 0.5f).SetDelay(delay);
}

void WheelTableItem::ShowResult(bool won, float y)
{
    Node& row = GetNode();
    Tweens::LocalMoveY(row, y, RESULT_SECONDS);
    if (won)
    {
        // The width takes longer to settle than the height, so the winner wobbles.
        Tweens::ScaleX(row, WINNER_SCALE, 1.35f).SetEase(Ease::OutElastic);
        Tweens::ScaleY(row, WINNER_SCALE, 1).SetEase(Ease::OutElastic);
    }
    else
        Tweens::Scale(row, LOSER_SCALE, RESULT_SECONDS);
}
} // namespace glimmerpot
