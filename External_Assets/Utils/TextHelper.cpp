/*
 * Writes a number to a label with its prefix and suffix, at once or through a linear tween. Each
 * tween step goes through SetNumber, so _currentNumber follows the display and a replacement count
 * can start from there.
 */
#include "External_Assets/Utils/TextHelper.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/StringHelper.hpp"
#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(TextHelper);

void TextHelper::Configure(const Attributes& attributes)
{
    attributes.Read("prefix", _prefix);
    attributes.Read("suffix", _suffix);
    attributes.Read("clearZero", _clearZero);
    // This label replaces one found on the node itself, and TryToInicialize keeps a label that is
    // already set.
    if (Handle<Node> label; attributes.Read("text", label))
        m_label = label->RequireComponent<Text>();
}

void TextHelper::SetNumber(std::int64_t number)
{
    _currentNumber = number;
    // A cleared zero drops the prefix and suffix as well.
    SetText(number == 0 && _clearZero ? "" : _prefix + StringHelper::FormatCurrency(number) + _suffix);
}

void TextHelper::SetNumberWithAnimation(std::int64_t number, float animationTime, float delay)
{
    // Two counts running together would both write _currentNumber.
    StopTweeen();
    if (animationTime <= 0 || number == _currentNumber)
    {
        SetNumber(number);
        return;
    }
    m_count = CountTo(number, animationTime);
    m_count.SetDelay(delay);
}

Tween TextHelper::CountTo(std::int64_t number, float animationTime)
{
    const auto read = [this] { return static_cast<double>(_currentNumber); };
    const auto show = [this](double value) { SetNumber(MathHelper::Truncate(value)); };
    // A double cannot hold every integer beyond 2^53, so completion sets the original number
    // instead of relying on the last step.
    return Tweens::To<double>(*this, read, show, static_cast<double>(number), animationTime)
        .SetEase(Ease::Linear)
        .OnComplete([this, number] { SetNumber(number); });
}

void TextHelper::SetText(std::string_view text)
{
    // Looks again on each call until a label is found, so one added later still works.
    TryToInicialize();
    if (m_label)
        m_label->SetText(text);
}

void TextHelper::TryToInicialize()
{
    if (!m_label)
        m_label = GetNode().GetComponent<Text>();
}
} // namespace glimmerpot
