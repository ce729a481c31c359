#include "platform/host/services/LocalDevice.hpp"

#include "platform/storage/DataDirectory.hpp"
#include "platform/storage/Encoding.hpp"

#include <fmt/core.h>
#include <fstream>
#include <langinfo.h>
#include <locale.h>
#include <random>

namespace glimmerpot
{
namespace
{
constexpr std::string_view IDENTIFIER_FILE = "device-id";

/// Not drawn from the game's own generator: two devices run with one seed must still differ.
std::string MachineSecret()
{
    std::string machineId;
    if (std::ifstream("/etc/machine-id") >> machineId)
        return machineId;
    std::random_device entropy;
    return fmt::format("{}-{}-{}-{}", entropy(), entropy(), entropy(), entropy());
}
} // namespace

/// Derived, so that a wiped directory gets it back; stored, so that a moved one keeps it.
std::string LocalDevice::UniqueIdentifier() const
{
    std::string identifier = m_directory.Read(IDENTIFIER_FILE).value_or("");
    if (identifier.empty())
    {
        identifier = Encoding::Md5Hex(MachineSecret() + m_directory.PathOf(IDENTIFIER_FILE));
        m_directory.Write(IDENTIFIER_FILE, identifier);
    }
    return identifier;
}

std::string LocalDevice::DecimalSeparator() const
{
    // A locale that the environment names but the system lacks counts as none.
    const locale_t numbers = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numbers == static_cast<locale_t>(nullptr))
        return ".";
    std::string separator = nl_langinfo_l(RADIXCHAR, numbers);
    freelocale(numbers);
    return separator.empty() ? "." : separator;
}
} // namespace glimmerpot
