#pragma once

#include <stdexcept>

namespace glimmerpot
{
/// A file of the game's own cannot be used. The message names it and is fit to be shown to the player.
class StorageError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};
} // namespace glimmerpot
