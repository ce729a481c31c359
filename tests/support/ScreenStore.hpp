#pragma once

#include "game/common/WinPrototypes.hpp"
#include "game/components/OutcomeStore.hpp"
#include "platform/scene/Random.hpp"
#include "tests/game/common/ScreenText.hpp"

#include <fmt/format.h>

namespace glimmerpot
{
/// A screen as `ScreenFromText` takes it, and what its record says that it wins.
struct RecordedScreen
{
    std::string_view text;
    float multiplier = 0;
};

/// An outcome store that holds just these screens of one machine: the ones that win nothing are its losses.
inline WinPrototypes MakeScreenStore(MachineId machine, std::initializer_list<RecordedScreen> screens)
{
    const auto readList = [&](const std::string& fileName) {
        const bool wins = fileName == InfoOf(machine).ListFileName(ListKind::Win);
        std::vector<std::string> records;
        for (const RecordedScreen& screen : screens)
            if (wins == (screen.multiplier > 0))
                records.push_back(fmt::format(R"({{"IsWin":{},"BetWinMultiplier":{},"SymbolTypes":[{}]}})", wins,
                                              screen.multiplier, fmt::join(ScreenFromText(screen.text).ToList(), ",")));
        return fmt::format("[{}]", fmt::join(records, ","));
    };
    WinPrototypes store({Random::Source(), readList, [](const std::string&) {}, [] { return 1; }});
    store.InitWinData(InfoOf(machine).levelId);
    return store;
}

/// The running game draws from these screens in place of its shipped lists, until this goes out of scope.
class ScreenStoreInPlay
{
public:
    ScreenStoreInPlay(MachineId machine, std::initializer_list<RecordedScreen> screens) : m_shipped(OutcomeStore())
    {
        Replace(MakeScreenStore(machine, screens));
    }
    ScreenStoreInPlay(const ScreenStoreInPlay&) = delete;
    ScreenStoreInPlay& operator=(const ScreenStoreInPlay&) = delete;
    ~ScreenStoreInPlay() { Replace(std::move(m_shipped)); }

private:
    static void Replace(WinPrototypes&& store)
    {
        std::destroy_at(&OutcomeStore());
        std::construct_at(&OutcomeStore(), std::move(store));
    }

    WinPrototypes m_shipped;
};
} // namespace glimmerpot
