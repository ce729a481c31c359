#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerpot
{
/// A file that ships with the game is missing or wrong. The message names it.
class ResourceError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The files that ship with the game, by their path under the share folder: "Resources/ShopPopup.xml",
/// "atlas/shell.json". A path that would leave that folder is a `ResourceError`.
namespace Resources
{
/// Where the file is, or would be, on disk.
std::string Locate(std::string_view path);
bool Exists(std::string_view path);
/// The file's bytes. Throws `ResourceError` when it cannot be read.
std::string Read(std::string_view path);
/// The paths of all files below `folder` that end in `extension`, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
} // namespace Resources
} // namespace glimmerpot
