#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace glimmerpot::bake
{
using Path = std::filesystem::path;

/// Owns an object of a C library and hands it to `Release` at the end.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

std::string ReadFile(const Path& file);
void WriteFile(const Path& file, std::string_view content);

/// The non-empty pieces between separators, without the blanks around them.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \n");
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// Runs `job` for 0 to `count` - 1 on all cores, and rethrows the first failure once they have stopped.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& job);
} // namespace glimmerpot::bake
