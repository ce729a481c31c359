#pragma once

#include <string>

namespace glimmerpot
{
class IDevice
{
public:
    virtual ~IDevice() = default;

    /// Tells this device from all others and survives a reinstall. It is private: never log or send it as it is.
    virtual std::string UniqueIdentifier() const = 0;
    /// What separates the whole part of a number from its decimals in the user's number format, such as "," in
    /// Slovak.
    virtual std::string DecimalSeparator() const = 0;
};
} // namespace glimmerpot
