/*
 * Keeps a balance of the script's own beside the game's. `ledger` starts it from the profile,
 * `credit` and `debit` move it by amounts read off the screen, and `reconcile` compares it with
 * the profile and the top bar.
 */
#include "app/model/ProfileHelper.hpp"
#include "app/screens/ListaTopScript.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/Expectation.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace glimmerpot
{
namespace
{
/// Longer than any flight of coins.
constexpr double SETTLING_SECONDS = 8;

std::int64_t AmountShownOn(const std::string& name)
{
    const Answer text = Expectation::ShownText(name);
    std::string digits = text.is_string() ? text.get<std::string>() : "";
    // "$1,250" becomes 1250, while "1.5K" keeps its other characters and is refused below.
    std::erase_if(digits, [](char each) { return each == '$' || each == ','; });
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos)
        throw DriverError(fmt::format("\"{}\" shows no amount but {}", name, text.dump()));
    return std::stoll(digits);
}

void OpenLedger(Driver& driver, const Arguments&)
{
    driver.BookedBalance = ProfileHelper::GetSoftCurrency();
}

void Credit(Driver& driver, const Arguments& arguments)
{
    // The amount is read when the command runs, so the label must be on screen by then.
    driver.BookedBalance += AmountShownOn(arguments.Text(0));
}

void Debit(Driver& driver, const Arguments& arguments)
{
    driver.BookedBalance -= AmountShownOn(arguments.Text(0));
}

void Reconcile(Driver& driver, const Arguments&)
{
    const auto shown = [] { return ListaTopScript::Instance().ShownBalance(); };
    // Both must agree at the same moment. The wait gives the top bar time to catch up with the
    // profile.
    const auto agrees = [&] {
        return ProfileHelper::GetSoftCurrency() == driver.BookedBalance && shown() == driver.BookedBalance;
    };
    if (!driver.WaitFor(agrees, SETTLING_SECONDS))
        throw DriverError(fmt::format("the books say {}, the profile {} and the top bar {}", driver.BookedBalance,
                                      ProfileHelper::GetSoftCurrency(), shown()));
}

const bool WORDS = Vocabulary::AddWords(
    {{"ledger", "", OpenLedger}, {"credit", "NAME", Credit}, {"debit", "NAME", Debit}, {"reconcile", "", Reconcile}});
} // namespace
} // namespace glimmerpot
