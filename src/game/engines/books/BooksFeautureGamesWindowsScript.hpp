#pragma once

#include "game/components/FeatureWindow.hpp"

namespace glimmerpot
{
/// The three windows of Books' free spins. Each closes by itself and then reports back.
class BooksFeautureGamesWindowsScript final : public FeatureWindow
{
public:
    /// Leafs through the nine symbols in a random order. The last is the one that expands.
    void ShowKnihyWindow(std::function<void(int featureSymbol)> onClosed);
    void ShowMoreSpinsWindow(std::function<void()> onClosed);
    void ShowFinalWinWindow(std::int64_t winCredit, std::function<void()> onClosed);

private:
    void VylosujSymbol(int type, bool isLast);
    Node& KnihyWindowImage() const;
};
} // namespace glimmerpot
