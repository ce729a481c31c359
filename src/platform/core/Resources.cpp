/*
 * Finds shipped files relative to the running executable. Locate, Exists, Read and List share one
 * check on the path's text, made before the disk is touched.
 */
#include "platform/core/Resources.hpp"

#include "platform/core/Files.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace glimmerpot::Resources
{
namespace fs = std::filesystem;

namespace
{
const fs::path& Root()
{
    // Two steps up from the executable: /opt/game/bin/app leads to /opt/game/share/glimmerpot.
    static const fs::path root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/glimmerpot";
    return root;
}

bool StaysInside(std::string_view text)
{
    // A null character would cut the path short in system calls. Whole steps are compared, so
    // "a/../b" is refused and "a..b" passes.
    const fs::path path(text);
    return text.find('\0') == std::string_view::npos && path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}
} // namespace

std::string Locate(std::string_view path)
{
    if (!StaysInside(path))
        throw ResourceError(fmt::format("the resource path \"{}\" leaves the resource folder", path));
    return Root() / path;
}

bool Exists(std::string_view path)
{
    std::error_code ignored;
    return StaysInside(path) && fs::is_regular_file(Root() / path, ignored);
}

std::string Read(std::string_view path)
{
    std::optional<std::string> bytes = Files::Read(Locate(path));
    if (!bytes)
        throw ResourceError(fmt::format("{}: no such resource", path));
    return std::move(*bytes);
}

std::vector<std::string> List(std::string_view folder, std::string_view extension)
{
    std::vector<std::string> paths;
    std::error_code ignored;
    // A folder that cannot be opened yields an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(Locate(folder), ignored))
        if (entry.is_regular_file() && entry.path().native().ends_with(extension))
            paths.push_back(entry.path().lexically_relative(Root()));
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(paths);
    return paths;
}
} // namespace glimmerpot::Resources
