#pragma once

#include "tools/bake/Variables.hpp"

#include <random>
#include <string_view>

namespace glimmerpot::bake
{
/// Works out the `{...}` fields of a sheet: a variable's text, or arithmetic over variables.
class Expression
{
public:
    /// Replaces every field of `text`. Throws on an unknown name or bad arithmetic.
    static std::string Substitute(std::string_view text, const Variables& variables, std::mt19937& random);

    /// Throws unless the whole of `text` is a number.
    static double ToNumber(std::string_view text);

private:
    Expression(std::string_view text, const Variables& variables, std::mt19937& random);

    std::string Evaluate();
    double Sum();
    double Product();
    double Factor();
    double Call(std::string_view function);
    std::string_view Word();
    bool Accept(char sign);
    void Expect(char sign);

    std::string_view m_rest;
    const Variables& m_variables;
    std::mt19937& m_random;
};
} // namespace glimmerpot::bake
