#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace glimmerpot
{
/// A new, empty folder that is removed again with all it holds.
class TemporaryDirectory
{
public:
    TemporaryDirectory() : m_path(std::filesystem::temp_directory_path() / "glimmerpot-XXXXXX")
    {
        if (!mkdtemp(m_path.data()))
            throw std::runtime_error("Cannot create " + m_path);
    }

    ~TemporaryDirectory()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
} // namespace glimmerpot
