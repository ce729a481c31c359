#pragma once

#include "app/model/CrossPromoAppVO.hpp"
#include "app/model/server/ServerCrossPromoItemVO.hpp"

namespace glimmerpot
{
/// Promotes the apps that the server lists, one at a time, and pays coins for installing one.
/// The records that it returns lie in the profile: use them at once and keep only the package name.
class CrossPromo
{
public:
    static CrossPromo& Instance();

    /// When true, `GetActiveLocalPromo` has a record; it is added to the profile if need be.
    bool CanShowCrossPromo();
    /// The record of the best candidate that the last `CanShowCrossPromo` found, or null.
    CrossPromoAppVO* GetActiveLocalPromo();
    /// Counts one showing. The last one allowed begins the pause between promotions.
    void TrackShowCross(CrossPromoAppVO& crossPromo);
    /// The player has pressed the install button: notes that and opens the app's store page.
    void AcceptInstall(std::string_view packageName);
    /// Takes the newest record whose install was accepted and is not paid for, and pays for it once its app is
    /// installed. True when it did.
    bool TryToGetReward();

    /// In coins, at the player's level.
    static std::int64_t RewardOf(const CrossPromoAppVO& crossPromo);
    /// The "countries" are names of system languages; none means all.
    static bool IsAllowedCountry(const std::vector<std::string>& allowed);

private:
    void CreatePossibleCrossPromoFromServer();
    bool TryToGetNewCrossPromo();

    /// By priority.
    std::vector<ServerCrossPromoItemVO> m_PossibleItemsFromServer;
};
} // namespace glimmerpot
