#pragma once

#include "game/components/FeatureWindow.hpp"
#include "platform/core/Signal.hpp"

#include <array>

namespace glimmerpot
{
class Button;

/// The chip wheel: one press, one of twelve fields at even odds.
class DureZuzeraFeatureGame final : public FeatureWindow
{
public:
    /// The fields in bets, counter-clockwise from the one under the pointer at rest.
    static constexpr std::array<int, 12> _multipliers{40, 10, 20, 30, 5, 15, 30, 15, 5, 30, 20, 10};

    /// Writes the prizes on the texts "Field0" to "Field11" below `disc`.
    static void InitTexts(const Node& disc, std::int64_t bet, const std::string& prefix = {});

    void StartFeatureGame();

    /// With the prize, as soon as the press has drawn it.
    Signal<std::int64_t> SignalDrawn;
    /// With the prize, when the wheel has gone.
    Signal<std::int64_t> SignalComplete;

private:
    void Awake() override;
    void FadeInComplete();
    void SpinButtonClick();
    void SpinComplete(std::int64_t prize);

    Node* Koleso = nullptr;
    Node* KolesoBot = nullptr;
    Node* m_prize = nullptr;
    Button* SpinButton = nullptr;
};
} // namespace glimmerpot
