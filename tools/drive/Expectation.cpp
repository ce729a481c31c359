/*
 * Evaluates one condition of a script against the running game. The first term selects the check:
 * a reachable target, a shown node, a node's text, or else a path into the driver's state. Note
 * and Compare both record in m_found what was actually there, whatever the outcome, and Holds
 * applies a leading "not" last.
 */
#include "tools/drive/Expectation.hpp"

#include "platform/ui/Text.hpp"
#include "tools/drive/Driver.hpp"
#include "tools/drive/Pointer.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace glimmerpot
{
namespace
{
using Operand = const Answer&;

bool Has(Operand whole, Operand part)
{
    // The part is a string here too, because ReadValue keeps the expected value a text when the
    // actual one is a text.
    if (whole.is_string())
        return whole.get<std::string>().find(part.get<std::string>()) != std::string::npos;
    return whole.is_array() && std::find(whole.begin(), whole.end(), part) != whole.end();
}

/// JSON puts values of different kinds in an order too, which would let a missing value pass as a small one.
template <class Order>
bool CompareNumbers(Operand a, Operand b)
{
    // A missing value is null, so each of the four order comparisons fails on it; with "not" in
    // front they therefore hold.
    return a.is_number() && b.is_number() && Order()(a, b);
}

constexpr std::pair<std::string_view, bool (*)(Operand, Operand)> OPERATORS[] = {
    {"==", [](Operand a, Operand b) { return a == b; }},
    {"!=", [](Operand a, Operand b) { return a != b; }},
    {"<", CompareNumbers<std::less<>>},
    {"<=", CompareNumbers<std::less_equal<>>},
    {">", CompareNumbers<std::greater<>>},
    {">=", CompareNumbers<std::greater_equal<>>},
    {"has", Has},
};

Node* FindShown(const std::string& name)
{
    const auto nodes = Pointer::FindNodes(name);
    // Searches from the back, so of several active nodes with the name the last one found is used.
    const auto shown = std::find_if(nodes.rbegin(), nodes.rend(), std::mem_fn(&Node::IsActiveInHierarchy));
    return shown == nodes.rend() ? nullptr : *shown;
}
} // namespace

Answer Expectation::ShownText(const std::string& name)
{
    const Node* node = FindShown(name);
    const Text* text = node ? node->GetComponentInChildren<Text>() : nullptr;
    return text ? Answer(text->GetText()) : Answer();
}

Expectation::Expectation(const Arguments& arguments)
    : m_negated(arguments.Text(0) == "not"), m_terms(arguments.Rest(m_negated ? 1 : 0))
{
}

bool Expectation::Holds(Driver& driver)
{
    // The inequality flips the result only when negated. An error still throws, with or without
    // "not".
    return HoldsUnnegated(driver) != m_negated;
}

bool Expectation::HoldsUnnegated(Driver& driver)
{
    const std::string subject = m_terms.Text(0);
    // Names for "target" and "shown" run to the end of the line and may contain spaces. For "text"
    // the name is a single word, because the operator follows it.
    if (subject == "target")
        return Note(Pointer::FindTarget(m_terms.Rest(1)).has_value(), "within reach");
    if (subject == "shown")
        return Note(FindShown(m_terms.Rest(1)) != nullptr, "shown");
    if (subject == "text")
        return Compare(ShownText(m_terms.Text(1)), 2);
    return Compare(driver.Query(subject), 1);
}

bool Expectation::Note(bool holds, std::string_view what)
{
    m_found = fmt::format("it is {}{}", holds ? "" : "not ", what);
    return holds;
}

bool Expectation::Compare(const Answer& actual, std::size_t operatorIndex)
{
    m_found = "it is " + actual.dump(-1, ' ', false, Answer::error_handler_t::replace);
    for (const auto& [symbol, holds] : OPERATORS)
        if (symbol == m_terms.Text(operatorIndex))
            return holds(actual, Driver::ReadValue(m_terms.Rest(operatorIndex + 1), actual));
    throw DriverError("the comparison is none of == != < <= > >= has");
}
} // namespace glimmerpot
