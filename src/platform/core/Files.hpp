#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files, by their path on disk.
namespace glimmerpot::Files
{
/// Opens without waiting and keeps the file open only when it is a regular one, so that a named pipe or a device in
/// its place never holds the game. `flags` are those of `open`; a file that it makes may be read and written by all
/// that the umask lets. Returns the descriptor, or -1 with errno set, to ENXIO for a file of another kind.
int OpenRegular(const std::string& path, int flags);

/// The file's bytes, or nothing when it is not a regular file that can be read.
std::optional<std::string> Read(const std::string& path);

/// Puts the bytes in the file's place at a stroke: a crash or a full disk leaves the old file whole.
/// Throws `std::system_error` when it fails.
void Replace(const std::string& path, std::string_view bytes);
} // namespace glimmerpot::Files
