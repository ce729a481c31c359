#pragma once

#include <string>

namespace glimmerpot
{
/// A new, empty folder that is removed, with all that is in it, when this object goes.
class TemporaryDirectory
{
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
} // namespace glimmerpot
