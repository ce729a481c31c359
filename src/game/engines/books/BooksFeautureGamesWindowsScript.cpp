/*
 * Runs the timed windows of the free spins on FeatureWindow's panels and hands control back
 * through the callback that the caller passes. The expanding symbol is drawn here, as the first
 * window opens: the pages that flip by are a shuffled list, and its last entry is both the page
 * marked as chosen and the number given to the callback.
 */
#include "game/engines/books/BooksFeautureGamesWindowsScript.hpp"

#include "External_Assets/Utils/Randomizer.hpp"
#include "app/model/SoundModel.hpp"
#include "game/LevelEngine.hpp"
#include "game/engines/books/rules/BooksSymbols.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/tween/Tweens.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(BooksFeautureGamesWindowsScript);

namespace
{
using Symbols = BooksSymbols;

// The book is left out, so it is never drawn as the symbol that expands.
constexpr std::array DRAWN_SYMBOLS{Symbols::Acko,      Symbols::Desina, Symbols::Jecko, Symbols::Kacko, Symbols::Qcko,
                                   Symbols::Scarabeus, Symbols::Sfinga, Symbols::Typek, Symbols::Vtak};

constexpr float FIRST_FLIP_TIME = 0.5f;
constexpr float FLIP_INTERVAL = 0.2f;
constexpr float FLIP_TIME = 0.1f;
// Must outlast the flips. The ninth starts at 0.5 + 8 × 0.2 = 2.1 s and is open at 2.2 s, which
// leaves 0.9 s to see the drawn symbol.
constexpr float KNIHY_WINDOW_TIME = 3.1f;
constexpr float MORE_SPINS_WINDOW_TIME = 2.5f;
constexpr float FINAL_WINDOW_TIME = 4;
} // namespace

void BooksFeautureGamesWindowsScript::ShowKnihyWindow(std::function<void(int)> onClosed)
{
    std::array symbols = DRAWN_SYMBOLS;
    Randomizer::ShuffleList(symbols);
    // Settled before anything is shown, so the animation cannot change the result.
    const int drawn = symbols.back();

    // One node serves as every page, so what it last showed stays hidden until the first flip.
    KnihyWindowImage().SetActive(false);
    Sequence& showing = ShowPanelFor("KnihyWindow", KNIHY_WINDOW_TIME, std::bind_front(std::move(onClosed), drawn));
    for (float time = FIRST_FLIP_TIME; const int symbol : symbols)
    {
        showing.InsertCallback(time, [=, this] { VylosujSymbol(symbol, symbol == drawn); });
        time += FLIP_INTERVAL;
    }
}

void BooksFeautureGamesWindowsScript::VylosujSymbol(int type, bool isLast)
{
    PlaySound(&SoundModel::BooksAnimLosovanieSymbolu);
    Node& page = KnihyWindowImage();
    page.RequireComponent<Image>().SetSprite(Sprite::Load("Books/symbol-" + std::to_string(type)));
    page.Require("Chosen").SetActive(isLast);
    page.SetActive(true);
    // Starts with no width and widens, as a turning page does. FLIP_TIME is shorter than
    // FLIP_INTERVAL, so one flip is over before the next resets the scale.
    page.SetScale({0, 1});
    Tweens::Scale(page, 1, FLIP_TIME).SetId(LevelEngine::TweensId);
}

Node& BooksFeautureGamesWindowsScript::KnihyWindowImage() const
{
    return GetNode().Require("KnihyWindowImage");
}

void BooksFeautureGamesWindowsScript::ShowMoreSpinsWindow(std::function<void()> onClosed)
{
    ShowPanelFor("MoreSpinsWindows", MORE_SPINS_WINDOW_TIME, std::move(onClosed));
}

void BooksFeautureGamesWindowsScript::ShowFinalWinWindow(std::int64_t winCredit, std::function<void()> onClosed)
{
    FeatureWindow::ShowFinalWinWindow("FinalWinWindow", winCredit, FINAL_WINDOW_TIME, std::move(onClosed));
}
} // namespace glimmerpot
