/*
 * Chooses the length and sound of a win's show. Ordinary wins are looked up by symbol and number
 * of cells, while wins of the expanded symbol go by the number of cells alone.
 */
#include "game/engines/books/BooksWinShow.hpp"

#include "game/engines/books/rules/BooksSymbols.hpp"

namespace glimmerpot
{
namespace
{
using Symbols = BooksSymbols;

constexpr SymbolSet LETTERS{Symbols::Acko, Symbols::Kacko, Symbols::Qcko, Symbols::Jecko, Symbols::Desina};
constexpr SymbolSet RELICS{Symbols::Vtak, Symbols::Scarabeus, Symbols::Sfinga};
constexpr SymbolSet EXPLORER{Symbols::Typek};
constexpr SymbolSet BOOK{Symbols::Kniha};

// Each group starts at the shortest win that the pay table knows for it: three for letters and
// books, two for the rest. A new paying length or symbol needs its row here too.
constexpr WinShowRow SHOWS[] = {
    {LETTERS, 3, {1.1f, &SoundModel::Books10JQKA3}},
    {LETTERS, 4, {1.2f, &SoundModel::Books10JQKA4}},
    {LETTERS, 5, {2.2f, &SoundModel::Books10JQKA5}},
    {RELICS, 2, {1.0f, &SoundModel::BooksSfingyChrobaciVtaci2}},
    {RELICS, 3, {1.2f, &SoundModel::BooksSfingyChrobaciVtaci3}},
    {RELICS, 4, {2.6f, &SoundModel::BooksSfingyChrobaciVtaci4}},
    {RELICS, 5, {2.2f, &SoundModel::BooksSfingyChrobaciVtaci5}},
    {EXPLORER, 2, {1.0f, &SoundModel::BooksPajac2}},
    {EXPLORER, 3, {1.0f, &SoundModel::BooksPajac3}},
    {EXPLORER, 4, {2.3f, &SoundModel::BooksPajac4}},
    {EXPLORER, 5, {7.0f, &SoundModel::BooksPajac5}},
    {BOOK, 3, {2.6f, &SoundModel::BooksKnihyUniverzal345}},
    {BOOK, 4, {2.6f, &SoundModel::BooksKnihyUniverzal345}},
    {BOOK, 5, {2.6f, &SoundModel::BooksKnihyUniverzal345}},
};

constexpr float FEATURE_WIN_TIME = 0.6f;
constexpr int SHORTEST_FEATURE_WIN = 2;
constexpr Sound FEATURE_WIN_SOUNDS[] = {&SoundModel::BooksAnimFeatureWin2, &SoundModel::BooksAnimFeatureWin3,
                                        &SoundModel::BooksAnimFeatureWin4, &SoundModel::BooksAnimFeatureWin5};
} // namespace

WinShow BooksWinShow(const WinLineVo& win)
{
    // The last argument is the fallback for a win without a row: one second, with no sound named.
    return FindWinShow(SHOWS, win, {.seconds = 1});
}

WinShow BooksFeatureWinShow(const WinLineVo& win)
{
    // Two cells take entry 0 and five take entry 3. The win must have two to five cells, which
    // holds for feature wins, as they need at least two and take at most one from each of the five
    // reels.
    return {FEATURE_WIN_TIME, FEATURE_WIN_SOUNDS[win._items.Count() - SHORTEST_FEATURE_WIN]};
}
} // namespace glimmerpot
