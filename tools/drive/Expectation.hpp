#pragma once

#include "tools/drive/Vocabulary.hpp"

namespace glimmerpot
{
/// Something that a script can claim about the game: "target Spin", "not shown Lock", "profile.PlayerLevel >= 2".
class Expectation
{
public:
    explicit Expectation(const Arguments& arguments);

    /// A malformed condition is a `DriverError`, negated or not.
    bool Holds(Driver& driver);
    /// What the last call of `Holds` saw.
    const std::string& Found() const { return m_found; }

    /// The text on or below the shown node of that name; null when there is none.
    static Answer ShownText(const std::string& name);

private:
    bool HoldsUnnegated(Driver& driver);
    bool Note(bool holds, std::string_view what);
    bool Compare(const Answer& actual, std::size_t operatorIndex);

    bool m_negated;
    Arguments m_terms;
    std::string m_found;
};
} // namespace glimmerpot
