/*
 * Runs a basket-picking game whose outcome is settled when it starts. NewGame draws the winning
 * pick and prepares the order of the fruits; each click takes the next fruit from that list and
 * sends it to its kind's crate. At the winning pick the remaining baskets open on a timeline, the
 * winning crate is marked and the prize window counts up. A subclass starts the game through
 * NewGame and finishes it in ScheduleEnd.
 */
#include "app/screens/miniGames/BasketGameView.hpp"

#include "External_Assets/Utils/Randomizer.hpp"
#include "External_Assets/Utils/TextHelper.hpp"
#include "app/components/BlurredBackdrop.hpp"
#include "app/model/SoundModel.hpp"
#include "app/screens/miniGames/FruitContainerScript.hpp"
#include "platform/scene/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"

#include <algorithm>

namespace glimmerpot
{
namespace
{
constexpr int FRUITS_TO_WIN = 3;
// Four losing kinds give at most two fruits each, and the winner three: 4 * 2 + 3 = 11.
constexpr int MOST_PICKS = 11;
constexpr int FRUITS_OF_KIND[] = {7, 6, 5, 4, 3};
constexpr float FADE_SECONDS = 0.4f;
/// Begins when the prize window has grown in.
constexpr float PRIZE_COUNT_SECONDS = 1;

Node& FruitBeside(const Button& basket)
{
    return basket.GetNode().Parent()->Require("Left");
}
} // namespace

// Needs tryCountWin from 3 to 11. For 5, the eight losing fruits are shuffled and cut to two, two
// winners are mixed in, and the third winner is put last as pick 5. Holding it back from the
// shuffle is what keeps the win from coming early.
std::vector<int> BasketGameView::PrepareSymbolList(int winSymbol, int tryCountWin)
{
    std::vector<int> picks;
    for (int kind = 1; kind <= KINDS; ++kind)
        if (kind != winSymbol)
            picks.insert(picks.end(), FRUITS_TO_WIN - 1, kind);
    Randomizer::ShuffleList(picks);
    picks.resize(tryCountWin - FRUITS_TO_WIN);
    picks.insert(picks.end(), FRUITS_TO_WIN - 1, winSymbol);
    Randomizer::ShuffleList(picks);
    picks.push_back(winSymbol);

    std::vector<int> rest;
    // What the picks have used is taken off each kind's stock, so the list always comes to 25. A
    // losing kind has used at most two and the winner three, and no stock is below three, so the
    // count cannot go negative.
    for (int kind = 1; kind <= KINDS; ++kind)
        rest.insert(rest.end(), FRUITS_OF_KIND[kind - 1] - std::ranges::count(picks, kind), kind);
    Randomizer::ShuffleList(rest);
    picks.insert(picks.end(), rest.begin(), rest.end());
    return picks;
}

void BasketGameView::Awake()
{
    // The crates are used by position: index 0 belongs to kind 1, so their order under the node
    // must follow the kinds, and there must be at least five.
    FruitContainers = GetNode().GetComponentsInChildren<FruitContainerScript>();
    BasketList = GetNode().Require("Baskets").GetComponentsInChildren<Button>();
    for (Button* basket : BasketList)
        basket->SignalClick.AddListener(this, [this, basket] { BasketClick(*basket); });
}

void BasketGameView::NewGame(int winSymbol, std::int64_t bet, const std::array<int, KINDS>& prizes)
{
    // Tweens left from the last game are stopped first, or they could still change the nodes that
    // are reset below.
    Tweens::KillUnder(GetNode());
    WinSymbol = winSymbol;
    TryCountWin = Random::Range(FRUITS_TO_WIN, MOST_PICKS + 1);
    AllSymbolsList = PrepareSymbolList(WinSymbol, TryCountWin);
    m_fruitsOut = 0;
    _isWin = false;
    PrepareBaskets();
    for (int kind = 0; kind < KINDS; ++kind)
        FruitContainers[kind]->Init(bet * prizes[kind]);
    GetNode().Require("FinalWindow").SetActive(false);
}

void BasketGameView::PrepareBaskets()
{
    for (Button* basket : BasketList)
    {
        basket->SetInteractable(true);
        basket->GetNode().SetAlpha(1);
        FruitBeside(*basket).SetAlpha(0);
    }
}

void BasketGameView::FadeIn()
{
    Panel().SetLocalY(800);
    Tweens::LocalMoveY(Panel(), 0, 0.4f).SetEase(Ease::Linear).OnComplete([this] { OnPanelArrived(); });
}

void BasketGameView::FadeOut()
{
    Tweens::KillUnder(GetNode());
    PopupView::FadeOut();
}

void BasketGameView::BasketClick(Button& basket)
{
    if (_isWin)
        return;
    PlaySound(&SoundModel::MinigameRariDododKosikTap);
    basket.SetInteractable(false);
    Tweens::Fade(basket.GetNode(), 0, FADE_SECONDS);
    FruitContainers[NextFruit() - 1]->AddFruit(basket.GetNode().WorldPosition());
    // NextFruit has already counted this pick, so with TryCountWin at 5 the fifth click ends the
    // game.
    if (m_fruitsOut >= TryCountWin)
        ShowFinalAnimation();
}

void BasketGameView::ShowFinalAnimation()
{
    if (std::exchange(_isWin, true))
        return;
    Sequence animation(*this);
    // With 20 baskets left, they open from 1.1 s to 3 s, the winning crate lights up at 3.5 s and
    // the prize window opens at 7 s.
    float time = 1;
    for (Button* basket : BasketList)
        if (basket->IsInteractable())
            Reveal(animation, time += 0.1f, *basket);
    animation
        .InsertCallback(time + 0.5f,
                        [this] {
                            FruitContainers[WinSymbol - 1]->ShowAsWinner();
                            PlaySound(&SoundModel::MinigameRariDododFruitWin);
                        })
        .InsertCallback(time + 4, [this] { ShowFinalWinWindow(); });
}

void BasketGameView::Reveal(Sequence& animation, float time, Button& basket)
{
    basket.SetInteractable(false);
    Node& fruit = FruitBeside(basket);
    // The sprite can be set at once, because the fruit is invisible until its fade begins.
    // NextFruit does not check for the end of the list, so there may be no more than 25 baskets.
    fruit.RequireComponent<Image>().SetSprite("baskets/fruit-" + std::to_string(NextFruit()));
    animation.Insert(time, Tweens::Fade(basket.GetNode(), 0, FADE_SECONDS))
        .Insert(time, Tweens::Fade(fruit, 1, FADE_SECONDS))
        .InsertCallback(time, [] { PlaySound(&SoundModel::TigersWildSwitch); });
}

void BasketGameView::ShowFinalWinWindow()
{
    Node& window = GetNode().Require("FinalWindow");
    window.Require<BlurredBackdrop>("BgImage").Capture(0.6f);
    window.SetActive(true);
    PlaySound(&SoundModel::LevelUpFanfare);

    const std::int64_t prize = FruitContainers[WinSymbol - 1]->WinCredits;
    auto& amount = window.Require<TextHelper>("WinCreditText");
    amount.SetPrefix("$");
    // Empty while the window grows in; the count begins at 0.
    amount.StopTweeen();
    amount.SetNumber(0);
    amount.SetText("");
    Node& panel = window.Require("PanelEnd");
    panel.SetScale(0);
    // The timeline is a temporary that lasts until this call returns, so an override adds its
    // steps at once and does not keep the reference.
    ScheduleEnd(Sequence(*this)
                    .Insert(0, Tweens::Scale(panel, 1, ENTRANCE_SECONDS).SetEase(Ease::OutBack))
                    .Insert(ENTRANCE_SECONDS, amount.CountTo(prize, PRIZE_COUNT_SECONDS)),
                prize);
}
} // namespace glimmerpot
