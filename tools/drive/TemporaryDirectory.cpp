/*
 * Creates the folder under the system's temporary path and removes it again.
 */
#include "tools/drive/TemporaryDirectory.hpp"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace glimmerpot
{
TemporaryDirectory::TemporaryDirectory() : m_path(std::filesystem::temp_directory_path() / "glimmerpot-XXXXXX")
{
    // `mkdtemp` replaces the Xs in place, so `m_path` then holds the real name.
    if (!mkdtemp(m_path.data()))
        throw std::system_error(errno, std::generic_category(), "cannot create " + m_path);
}

TemporaryDirectory::~TemporaryDirectory()
{
    // A destructor must not throw.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
} // namespace glimmerpot
