#pragma once

#include <concepts>
#include <string>
#include <string_view>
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
    /// One text, followed by a line break. (A template, so that a braced list still means lines.)
    template <std::convertible_to<std::string_view> Text>
    static bool Save(const std::string& fileName, const Text& data)
    {
        return Save(fileName, std::vector<std::string>{std::string(std::string_view(data))});
    }
};
} // namespace glimmerpot
