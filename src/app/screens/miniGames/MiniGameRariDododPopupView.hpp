#pragma once

#include "app/screens/miniGames/BasketGameView.hpp"

namespace glimmerpot
{
/// RariDodod's basket game. Its parameter is the prize in bets, as a float. It stays open until it has paid.
class MiniGameRariDododPopupView final : public BasketGameView
{
public:
    /// A multiplier that no crate holds wins the lowest prize.
    static std::int64_t PrizeFor(float multiplier, std::int64_t bet);

    void Init(const ViewParams& initParams) override;
    bool CanClose() override { return false; }

private:
    void OnPanelArrived() override;
    void ScheduleEnd(Sequence& finalWindow, std::int64_t prize) override;
};
} // namespace glimmerpot
