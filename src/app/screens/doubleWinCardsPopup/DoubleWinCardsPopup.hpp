#pragma once

#include "app/screens/ScreenView.hpp"
#include "app/screens/doubleWinCardsPopup/CardItemScript.hpp"
#include "app/screens/doubleWinCardsPopup/DoubleUpLadder.hpp"

namespace glimmerpot
{
class Button;
class GambleItemScript;

/// Red or black for the running machine's uncollected win: each right guess climbs a rung, a wrong one loses all.
/// The machine's win follows every guess at once, so quitting or a kill in the middle pays what was at stake and undoes
/// no loss.
class DoubleWinCardsPopup : public ScreenView
{
public:
    void Init(const ViewParams& initParams) override;
    void FadeIn() override;
    void FadeOut() override;
    bool CanClose() override { return false; }
    void NavigationBackClicked() override { CollectButtonClick(); }

    /// A face, all four equally likely.
    static CardItemScript::Type GetRandomCard();

private:
    void Awake() override;

    /// `colour` is the first of that colour's two faces.
    void Guess(CardItemScript::Type colour);
    CardItemScript::Type VylosujKartu(CardItemScript::Type colour);
    void CountGuess();
    void TrafilSomSpravne();
    void TrafilSomNespravne();
    void LosujSequenceComplete();
    void PridajKartu();
    void VybuchaneNaMax();

    void CollectButtonClick();
    void ReportStatistics() const;
    void WriteBack() const;
    void Collect();
    void Exit();

    void RedrawWinItems();
    void RedrawText();
    void RedrawSipky();
    void SetButtonsUsable(bool usable);

    /// The last guess was wrong, or there is no rung left.
    bool IsOver() const { return _isWrongTyp || _pokusNumber > std::ssize(m_ladder); }
    bool AwaitsChoice() const { return !_isTweening && !m_isLeaving && !IsOver(); }

    Handle<Node> Panel;
    Handle<Button> RedButton;
    Handle<Button> BlackButton;
    Handle<Button> CollectButton;
    /// From the lowest rung.
    std::vector<Handle<GambleItemScript>> WinItemList;
    std::vector<Handle<CardItemScript>> CardsList;
    Handle<Node> _DoPlnaAnimacia;

    DoubleUpLadder m_ladder{};
    std::int64_t m_openingWin = 0;
    /// The amount at stake.
    std::int64_t _vyhra = 0;
    /// 1 before the first guess.
    int _pokusNumber = 1;
    bool _isWrongTyp = false;
    bool _isTweening = false;
    bool m_isLeaving = false;
    /// Guesses since the view was made.
    int m_CounterDoubleUp = 0;
};
} // namespace glimmerpot
