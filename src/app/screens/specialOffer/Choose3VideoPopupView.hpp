#pragma once

#include "app/screens/specialOffer/OfferView.hpp"

namespace glimmerpot
{
/// The ways on for a player who cannot pay the bet: two bets after a short wait, more for a video, or a purchase.
class Choose3VideoPopupView : public OfferView
{
public:
    void RenderBackground(bool normal) override;

private:
    void Awake() override;
    void Update() override { RefreshStarter(); }
    ProfileHelper::ProductList ChooseProducts() const override;
    void ShowProducts() override;
    void RefreshStarter() const;
    void WatchVideo();
    /// Pays one of the free rewards, at most once a showing.
    void Collect(std::int64_t reward);

    std::int64_t _starterReward = 0;
    std::int64_t _popularReward = 0;
    bool m_isCollected = false;
};
} // namespace glimmerpot
