#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerpot
{
/// A command could not do what it says.
class DriverError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// What follows the word on a line of a script. Asking for something that is not there is a `DriverError`.
class Arguments
{
public:
    explicit Arguments(std::string_view text);

    std::size_t Count() const { return m_starts.size(); }
    std::string Text(std::size_t index) const;
    /// From that argument to the end of the line, spaces included.
    std::string Rest(std::size_t index) const;
    double Number(std::size_t index) const;
    std::int64_t Integer(std::size_t index) const;
    /// A number that is not negative.
    double Seconds(std::size_t index) const;

private:
    std::string m_text;
    std::vector<std::size_t> m_starts;
};
} // namespace glimmerpot
