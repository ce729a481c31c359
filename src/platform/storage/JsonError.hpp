#pragma once

#include <stdexcept>

namespace glimmerpot
{
/// A text is not the JSON of the wanted record, or a record holds a value that JSON cannot.
/// The message names the place but never quotes the content, so it is safe to log.
class JsonError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
} // namespace glimmerpot
