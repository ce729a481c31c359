#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files, by their path on disk.
namespace glimmerpot::Files
{
/// The file's bytes, or nothing when it is not a regular file that can be read.
std::optional<std::string> Read(const std::string& path);

/// Puts the bytes in the file's place at a stroke: a crash or a full disk leaves the old file whole.
/// Throws `std::system_error` when it fails.
void Replace(const std::string& path, std::string_view bytes);
} // namespace glimmerpot::Files
