#pragma once

#include "app/screens/PopupView.hpp"
#include "platform/tween/Sequence.hpp"

#include <array>

namespace glimmerpot
{
class Button;
class FruitContainerScript;

/// Baskets to open until one kind of fruit has come up three times. Which kind, and at which pick, is fixed before
/// the first tap: the fruits come out in a prepared order whichever baskets are chosen.
class BasketGameView : public PopupView
{
public:
    static constexpr int KINDS = 5;

    /// All 25 fruits. The first `tryCountWin` hold `winSymbol` three times, last of all, and no other kind thrice.
    static std::vector<int> PrepareSymbolList(int winSymbol, int tryCountWin);

    void FadeIn() override;
    void FadeOut() override;

protected:
    void Awake() override;
    /// Kind 1 to 5 wins; the prizes are in bets.
    void NewGame(int winSymbol, std::int64_t bet, const std::array<int, KINDS>& prizes);
    /// Ends the picking and opens what is left.
    void ShowFinalAnimation();

    virtual void OnPanelArrived() {}
    /// Adds what follows to the timeline of the window that shows the prize.
    virtual void ScheduleEnd(Sequence& finalWindow, std::int64_t prize) = 0;

private:
    void PrepareBaskets();
    void BasketClick(Button& basket);
    void Reveal(Sequence& animation, float time, Button& basket);
    void ShowFinalWinWindow();
    int NextFruit() { return AllSymbolsList[m_fruitsOut++]; }

    std::vector<Button*> BasketList;
    std::vector<FruitContainerScript*> FruitContainers;
    std::vector<int> AllSymbolsList;
    int m_fruitsOut = 0;
    int TryCountWin = 0;
    int WinSymbol = 1;
    bool _isWin = false;
};
} // namespace glimmerpot
