#pragma once

#include "app/screens/miniGames/BasketGameView.hpp"

namespace glimmerpot
{
/// The basket game on its own, paying straight into the balance. Its parameter is the bet, as an int. It charges
/// nothing, so it has no template and nothing in the game can open it.
class MiniGameKosikyPopupView final : public BasketGameView
{
public:
    void Init(const ViewParams& initParams) override;

private:
    void Awake() override;
    void ScheduleEnd(Sequence& finalWindow, std::int64_t prize) override;
    void EnableButtons(bool enabled) const;

    int _bet = 1;
};
} // namespace glimmerpot
