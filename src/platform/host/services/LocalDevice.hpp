#pragma once

#include "platform/services/IDevice.hpp"

namespace glimmerpot
{
class DataDirectory;

/// Counts each data directory on each machine as one device.
class LocalDevice final : public IDevice
{
public:
    explicit LocalDevice(const DataDirectory& directory) : m_directory(directory) {}

    std::string UniqueIdentifier() const override;
    /// The environment's numeric locale, read without changing the program's own.
    std::string DecimalSeparator() const override;

private:
    const DataDirectory& m_directory;
};
} // namespace glimmerpot
