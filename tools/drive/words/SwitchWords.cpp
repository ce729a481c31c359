/*
 * Reads and sets test fields of LevelEngineBoss and runs its test commands by name. Two constant
 * tables map names to member pointers and to functions, and Named searches either of them.
 * `switch` goes from Named through a visit to the Assign that fits the field's type, while
 * `switches` walks the whole table. All three words act on the one Boss instance.
 */
#include "game/LevelEngine.hpp"
#include "game/LevelEngineBoss.hpp"
#include "tools/drive/Driver.hpp"

#include <nlohmann/json.hpp>

#include <variant>

namespace glimmerpot
{
namespace
{
using Boss = LevelEngineBoss;

struct Switch
{
    std::string_view name;
    // The variant keeps each field's type, so one table can hold them all. A field of a further
    // type needs a new alternative here.
    std::variant<bool Boss::*, int Boss::*, std::int64_t Boss::*, float Boss::*> field;
};

constexpr Switch SWITCHES[] = {
    {"IS_AUTO_TEST_MODE", &Boss::IS_AUTO_TEST_MODE},
    {"IS_LOG_ENABLED", &Boss::IS_LOG_ENABLED},
    {"_timeScaleMultiplier", &Boss::_timeScaleMultiplier},
    {"_testCurrentSpin", &Boss::_testCurrentSpin},
    {"_testTotalSpins", &Boss::_testTotalSpins},
    {"_testPercStavka", &Boss::_testPercStavka},
    {"RISK_ALWAYS_WIN", &Boss::RISK_ALWAYS_WIN},
    {"_testZadelNasobok", &Boss::_testZadelNasobok},
    {"_testNasobok", &Boss::_testNasobok},
    {"_testZadelFeatureGame", &Boss::_testZadelFeatureGame},
    {"TestCredit", &Boss::TestCredit},
    {"TestBet", &Boss::TestBet},
    {"MaxPocetOtocov", &Boss::MaxPocetOtocov},
};

struct Command
{
    std::string_view name;
    // The entries are lambdas without captures, which convert to plain function pointers and so
    // allow a constexpr table.
    void (*run)(Boss&);
    bool needsMachine;
};

constexpr Command COMMANDS[] = {
    {"ZadelNasobok", [](Boss& boss) { boss.ZadelNasobok(); }, true},
    {"ZadelFeatureHru", [](Boss& boss) { boss.ZadelFeatureHru(); }, true},
    {"FastCreateLog", [](Boss& boss) { boss.FastCreateLog(); }, true},
    {"SaveLog", [](Boss& boss) { boss.SaveLog(); }, false},
    {"ClearLog", [](Boss& boss) { boss.ClearLog(); }, false},
};

// Names must match exactly, case included. The array is taken by reference, so the returned entry
// is the table's own and not a copy. A miss lists what there is: `Save` gives `"Save" is none of
// ZadelNasobok ZadelFeatureHru FastCreateLog SaveLog ClearLog`.
template <class Entry, std::size_t COUNT>
const Entry& Named(const Entry (&entries)[COUNT], const std::string& name)
{
    std::string names;
    for (const Entry& entry : entries)
    {
        if (entry.name == name)
            return entry;
        names.append(" ").append(entry.name);
    }
    throw DriverError("\"" + name + "\" is none of" + names);
}

// For a bool the compiler prefers this overload to the template, which would fit too, as bool is
// integral, but would read a number.
void Assign(bool& field, const Arguments& arguments)
{
    const std::string word = arguments.Text(1);
    if (word != "on" && word != "off")
        throw DriverError("this switch is `on` or `off`");
    field = word == "on";
}

template <class Number>
void Assign(Number& field, const Arguments& arguments)
{
    if constexpr (std::is_integral_v<Number>)
        field = static_cast<Number>(arguments.Integer(1));
    else
        field = static_cast<Number>(arguments.Number(1));
}

void SetSwitch(Driver&, const Arguments& arguments)
{
    std::visit([&](auto field) { Assign(Boss::Instance().*field, arguments); },
               Named(SWITCHES, arguments.Text(0)).field);
}

void ListSwitches(Driver& driver, const Arguments&)
{
    Answer values;
    for (const Switch& entry : SWITCHES)
        std::visit([&](auto field) { values[std::string(entry.name)] = Boss::Instance().*field; }, entry.field);
    driver.Reply({{"switches", values}, {"logged", Boss::Instance().m_logs.size()}});
}

void RunCommand(Driver&, const Arguments& arguments)
{
    const Command& command = Named(COMMANDS, arguments.Text(0));
    // Checked before the call, so a command marked as needing a machine does not run without one.
    if (command.needsMachine && !LevelEngine::Find())
        throw DriverError("no machine is open");
    command.run(Boss::Instance());
}

const bool WORDS = Vocabulary::AddWords(
    {{"switch", "NAME VALUE", SetSwitch}, {"switches", "", ListSwitches}, {"command", "NAME", RunCommand}});
} // namespace
} // namespace glimmerpot
