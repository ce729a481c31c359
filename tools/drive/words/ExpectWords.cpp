/*
 * Checks a condition about the game, at once or repeatedly until a time limit, and fails the
 * script with what was seen last.
 */
#include "tools/drive/Driver.hpp"
#include "tools/drive/Expectation.hpp"

#include <fmt/core.h>

namespace glimmerpot
{
namespace
{
void Require(Driver& driver, const Arguments& arguments, double patience)
{
    // One object serves all the tries, so `Found` tells of the last one.
    Expectation expectation(arguments);
    if (!driver.WaitFor([&] { return expectation.Holds(driver); }, patience))
        throw DriverError(expectation.Found());
}

void Expect(Driver& driver, const Arguments& arguments)
{
    Require(driver, arguments, 0);
}

void Await(Driver& driver, const Arguments& arguments)
{
    Require(driver, arguments, Driver::DEFAULT_PATIENCE);
}

void Within(Driver& driver, const Arguments& arguments)
{
    // "within 5 shown Lock" gives "shown Lock" five seconds.
    Require(driver, Arguments(arguments.Rest(1)), arguments.Seconds(0));
}

const bool WORDS = Vocabulary::AddWords({
    {"expect", "CONDITION...", Expect},
    {"await", "CONDITION...", Await},
    {"within", "S CONDITION...", Within},
});
} // namespace
} // namespace glimmerpot
