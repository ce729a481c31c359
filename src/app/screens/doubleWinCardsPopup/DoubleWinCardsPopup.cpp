/*
 * Runs a double-or-nothing card game on the machine's current win. Init takes that win as the
 * stake and builds the ladder, and FadeIn deals the first card. Each accepted guess draws a face,
 * settles the stake and writes it back before the flip has ended; the end of the flip then deals
 * the next card or finishes the game. Every finish goes through Collect, which slides the panel
 * out, and Exit, which closes the popup and returns control to the machine. The attempt number
 * links these steps, as it selects both the card and the rung.
 */
#include "app/screens/doubleWinCardsPopup/DoubleWinCardsPopup.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "External_Assets/Utils/StringHelper.hpp"
#include "app/components/AnalyticsWrapper.hpp"
#include "app/model/GameModel.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/SoundModel.hpp"
#include "app/model/user/UserModel.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/doubleWinCardsPopup/GambleItemScript.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "game/ILevelEngine.hpp"
#include "game/LevelEngineBoss.hpp"
#include "platform/core/Log.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Random.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(DoubleWinCardsPopup);

namespace
{
using Card = CardItemScript;

constexpr float OFF_SCREEN_Y = 800;
constexpr float ENTRANCE_SECONDS = 0.4f;
constexpr float EXIT_DELAY = 1;
constexpr float EXIT_SECONDS = 0.8f;
constexpr float CELEBRATION_SECONDS = 6;

bool IsRed(Card::Type face)
{
    return face == Card::RED1 || face == Card::RED2;
}

Card::Type DrawBetween(int first, int last)
{
    // One is added because the range leaves out its upper end: from RED1 to BLACK2 it draws 1 to
    // 4, never the back.
    return static_cast<Card::Type>(Random::Range(first, last + 1));
}
} // namespace

void DoubleWinCardsPopup::Awake()
{
    const Node& node = GetNode();
    Panel = node.Require("Panel");
    _DoPlnaAnimacia = node.Require("DoPlnaAnimacia");
    // Rows and cards are later picked by rung, so their order in the template must be the order of
    // the ladder, with five of each.
    for (GambleItemScript* row : node.GetComponentsInChildren<GambleItemScript>())
        WinItemList.emplace_back(row);
    for (Card* card : node.GetComponentsInChildren<Card>())
        CardsList.emplace_back(card);

    RedButton = node.Require<Button>("RedButton");
    BlackButton = node.Require<Button>("BlackButton");
    CollectButton = node.Require<Button>("CollectButton");
    RedButton->SignalClick.AddListener(this, [this] { Guess(Card::RED1); });
    BlackButton->SignalClick.AddListener(this, [this] { Guess(Card::BLACK1); });
    CollectButton->SignalClick.AddListener(this, [this] { CollectButtonClick(); });
}

void DoubleWinCardsPopup::Init(const ViewParams& initParams)
{
    const ILevelEngine* machine = LevelScreenView::RunningMachine();
    // Read before the rows are redrawn, since the ladder is built from it. Without a running
    // machine the stake is 0, and Guess refuses to play.
    _vyhra = m_openingWin = machine ? machine->_currentWin : 0;
    _pokusNumber = 1;
    _isWrongTyp = m_isLeaving = false;
    _isTweening = true;

    RedrawSipky();
    RedrawWinItems();
    RedrawText();
    SetButtonsUsable(false);
    for (const Handle<Card>& card : CardsList)
        card->Hide();
    _DoPlnaAnimacia->SetActive(false);
    ScreenView::Init(initParams);
}

void DoubleWinCardsPopup::FadeIn()
{
    Panel->SetLocalPosition({0, OFF_SCREEN_Y});
    // The first card is dealt only once the panel has arrived.
    Tweens::LocalMoveY(*Panel, 0, ENTRANCE_SECONDS).SetEase(Ease::Linear).OnComplete([this] {
        PridajKartu();
        SetButtonsUsable(true);
    });
    ScreenView::FadeIn();
}

void DoubleWinCardsPopup::FadeOut()
{
    // Drops the panel's pending slide and celebration delay, whose callbacks could otherwise still
    // collect or exit after the popup has gone.
    Tweens::KillUnder(*Panel);
    ScreenView::FadeOut();
}

Card::Type DoubleWinCardsPopup::GetRandomCard()
{
    return DrawBetween(Card::RED1, Card::BLACK2);
}

void DoubleWinCardsPopup::Guess(Card::Type colour)
{
    if (_vyhra <= 0 || !AwaitsChoice())
        return;
    _isTweening = true;
    // Raises the attempt number, so from here the card on the table is at that number less 2: the
    // first guess makes it 2 and flips card 0.
    const Card::Type face = VylosujKartu(colour);
    CountGuess();
    CardsList[_pokusNumber - 2]->Flip(face, [this] { LosujSequenceComplete(); });
    IsRed(face) == IsRed(colour) ? TrafilSomSpravne() : TrafilSomNespravne();
    WriteBack();
    RedrawSipky();
}

Card::Type DoubleWinCardsPopup::VylosujKartu(Card::Type colour)
{
    PlaySound(&SoundModel::DoubleUpCardFlip);
    ++_pokusNumber;
    // The two faces of a colour are neighbours in the enum, so colour and colour + 1 stay within
    // the guessed one. Otherwise all four faces can come up.
    return LevelEngineBoss::Instance().RISK_ALWAYS_WIN ? DrawBetween(colour, colour + 1) : GetRandomCard();
}

void DoubleWinCardsPopup::CountGuess()
{
    // Only the guess that finds the counter at zero raises the saved total.
    if (m_CounterDoubleUp++ > 0)
        return;
    MathHelper::CountUp(GameModel::Instance()._GameStateVo.DoubleUpCounter);
    GameModel::Instance().Save();
}

void DoubleWinCardsPopup::TrafilSomSpravne()
{
    // With a win of 50, the second right guess makes the attempt number 3, so rung 1 sets the
    // stake to 200.
    const int rung = _pokusNumber - 2;
    _vyhra = m_ladder[rung];
    WinItemList[rung]->SetIsActive(true);
}

void DoubleWinCardsPopup::TrafilSomNespravne()
{
    _isWrongTyp = true;
    _vyhra = 0;
    for (const Handle<GambleItemScript>& row : WinItemList)
        row->SetIsActive(false);
}

void DoubleWinCardsPopup::LosujSequenceComplete()
{
    PlaySound(_isWrongTyp ? &SoundModel::DoubleUpCardLoose : &SoundModel::DoubleUpCardWin);
    // The stake was settled when the flip began; the text waits until now so as not to give away
    // the result.
    RedrawText();
    SetButtonsUsable(!IsOver());
    if (!IsOver())
        return PridajKartu();
    ReportStatistics();
    _isWrongTyp ? Collect() : VybuchaneNaMax();
}

void DoubleWinCardsPopup::PridajKartu()
{
    PlaySound(&SoundModel::DoubleUpCardAdd);
    CardsList[_pokusNumber - 1]->Deal([this] { _isTweening = false; });
}

void DoubleWinCardsPopup::VybuchaneNaMax()
{
    _DoPlnaAnimacia->SetActive(true);
    auto& particles = _DoPlnaAnimacia->Require<ParticleSystem>("ParticleDoPlna");
    particles.Clear();
    particles.Play();
    PlaySound(&SoundModel::DududuroAnimSedma5);
    Tweens::Delay(*Panel, CELEBRATION_SECONDS, [this] { Collect(); });
}

void DoubleWinCardsPopup::CollectButtonClick()
{
    if (!AwaitsChoice())
        return;
    // Leaving before the first guess reports nothing, as no risk was taken.
    if (_pokusNumber > 1)
        ReportStatistics();
    Collect();
}

void DoubleWinCardsPopup::ReportStatistics() const
{
    AnalyticsWrapper::ReportRisk(ProfileHelper::GetSoftCurrency(), m_openingWin, _vyhra, _pokusNumber);
}

void DoubleWinCardsPopup::WriteBack() const
{
    ILevelEngine* machine = LevelScreenView::RunningMachine();
    if (!machine)
        return;
    // On the disk before the card is seen, so that no kill undoes a loss.
    machine->SetCurrentWin(_vyhra);
    if (!UserModel::Instance().SaveDurably())
        Log::Warning("The card game's stake is not on the disk yet");
}

void DoubleWinCardsPopup::Collect()
{
    m_isLeaving = true;
    SetButtonsUsable(false);
    // No coins are paid here: WriteBack has already given the machine the stake after each guess.
    Tweens::LocalMoveY(*Panel, OFF_SCREEN_Y, EXIT_SECONDS)
        .SetEase(Ease::Linear)
        .SetDelay(EXIT_DELAY)
        .OnComplete([this] { Exit(); });
}

void DoubleWinCardsPopup::Exit()
{
    // The popup is closed before the machine is told to go on.
    ScreenHolder::Instance().ClosePopup("DoubleWinCardsPopup");
    if (ILevelEngine* machine = LevelScreenView::RunningMachine())
        machine->DoubleUpComplete();
}

void DoubleWinCardsPopup::RedrawWinItems()
{
    // Built once from the opening win; later guesses climb this ladder rather than doubling the
    // stake anew.
    m_ladder = MakeDoubleUpLadder(_vyhra);
    for (std::size_t rung = 0; rung < m_ladder.size(); ++rung)
    {
        WinItemList[rung]->SetIsActive(false);
        WinItemList[rung]->SetCoins(m_ladder[rung]);
    }
}

void DoubleWinCardsPopup::RedrawText()
{
    Panel->Require<Text>("CreditText").SetText(StringHelper::FormatCurrency(ProfileHelper::GetSoftCurrency(), true));
    Panel->Require<Text>("WinCreditText").SetText(StringHelper::FormatCurrency(_vyhra, true));
    CollectButton->GetNode().Require<Text>("Label").SetText(_isWrongTyp ? "EXIT" : "TAKE");
}

void DoubleWinCardsPopup::RedrawSipky()
{
    for (int rung = 0; rung < std::ssize(WinItemList); ++rung)
        WinItemList[rung]->PreviewMode(!_isWrongTyp && rung == _pokusNumber - 1);
}

void DoubleWinCardsPopup::SetButtonsUsable(bool usable)
{
    RedButton->SetInteractable(usable);
    BlackButton->SetInteractable(usable);
    CollectButton->SetInteractable(usable);
}
} // namespace glimmerpot
