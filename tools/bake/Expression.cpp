/*
 * Replaces the braced fields of a text by evaluating them with a recursive descent parser. Sum
 * calls Product, which calls Factor, so the nesting of the calls gives the operators their
 * precedence. They share m_rest, the text not yet read, and each consumes what it understands from
 * its front. Whatever is left at the end is an error.
 */
#include "tools/bake/Expression.hpp"

#include "tools/bake/ArtError.hpp"

#include <charconv>
#include <cmath>
#include <numbers>

namespace glimmerpot::bake
{
std::string Expression::Substitute(std::string_view text, const Variables& variables, std::mt19937& random)
{
    std::string result;
    // `text` shrinks past each field, so inserted values are not searched for braces again:
    // "a{2*3}b" becomes "a6b".
    for (auto open = text.find('{'); open != text.npos; open = text.find('{'))
    {
        const auto close = text.find('}', open);
        if (close == text.npos)
            throw ArtError("'{}' lacks a closing brace", text);
        result += text.substr(0, open);
        result += Expression(text.substr(open + 1, close - open - 1), variables, random).Evaluate();
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

double Expression::ToNumber(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // from_chars stops quietly at the first character it cannot use, so "12px" is caught by
    // comparing the end.
    if (error != std::errc{} || end != text.end())
        throw ArtError("'{}' is not a number", text);
    return value;
}

Expression::Expression(std::string_view text, const Variables& variables, std::mt19937& random)
    : m_rest(text), m_variables(variables), m_random(random)
{
}

std::string Expression::Evaluate()
{
    // The whole field is tried as a name first, so a variable may hold text that is no number, or
    // have a hyphen in its name.
    if (const auto variable = m_variables.find(m_rest); variable != m_variables.end())
        return variable->second;
    const double value = Sum();
    if (!m_rest.empty())
        throw ArtError("cannot work out '{}'", m_rest);
    // Four decimals hide rounding noise: sin(180) comes out as 0 and 2/3 as 0.6667.
    return fmt::format("{}", std::round(value * 1e4) / 1e4);
}

// The loop groups from the left, so 7-2-1 is 4.
double Expression::Sum()
{
    for (double value = Product();;)
    {
        if (Accept('+'))
            value += Product();
        else if (Accept('-'))
            value -= Product();
        else
            return value;
    }
}

double Expression::Product()
{
    for (double value = Factor();;)
    {
        if (Accept('*'))
            value *= Factor();
        else if (Accept('/'))
            value /= Factor();
        else if (Accept('%'))
            value = std::fmod(value, Factor());
        else
            return value;
    }
}

double Expression::Factor()
{
    if (Accept('-'))
        return -Factor();
    if (Accept('('))
    {
        const double value = Sum();
        Expect(')');
        return value;
    }
    const std::string_view word = Word();
    // A name before a parenthesis is a function, even if a variable is called the same.
    if (Accept('('))
        return Call(word);
    const auto variable = m_variables.find(word);
    // Literals and unknown names both end up in ToNumber, which throws for the latter.
    return ToNumber(variable == m_variables.end() ? word : variable->second);
}

double Expression::Call(std::string_view function)
{
    constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
    const double first = Sum();
    const double second = Accept(',') ? Sum() : 0;
    Expect(')');
    if (function == "sin")
        return std::sin(first * RADIANS_PER_DEGREE);
    if (function == "cos")
        return std::cos(first * RADIANS_PER_DEGREE);
    if (function == "floor")
        return std::floor(first);
    // Draws once per call, so an added call shifts the later numbers of the same generator.
    // Without a second argument the range runs to 0.
    if (function == "random")
        return std::lerp(first, second, static_cast<double>(m_random()) / std::mt19937::max());
    throw ArtError("there is no function '{}'", function);
}

std::string_view Expression::Word()
{
    // A minus ends the word, so "1e-3" is cut after "1e" and refused.
    const std::string_view word = m_rest.substr(0, m_rest.find_first_of("+-*/%(), "));
    m_rest.remove_prefix(word.size());
    return word;
}

bool Expression::Accept(char sign)
{
    while (m_rest.starts_with(' '))
        m_rest.remove_prefix(1);
    if (!m_rest.starts_with(sign))
        return false;
    m_rest.remove_prefix(1);
    return true;
}

void Expression::Expect(char sign)
{
    if (!Accept(sign))
        throw ArtError("expected '{}' before '{}'", sign, m_rest);
}
} // namespace glimmerpot::bake
