#pragma once

#include <string>
#include <vector>

namespace glimmerpot
{
/// Writes text files into the data directory, replacing what is there. A name that would lead out of the directory
/// is refused. A failure is logged and gives false.
class FileSaveHelper
{
public:
    /// Every line is followed by a line break.
    static bool Save(const std::string& fileName, const std::vector<std::string>& lines);
};
} // namespace glimmerpot
