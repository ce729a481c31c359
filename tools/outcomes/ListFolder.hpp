#pragma once

#include "game/common/WinPrototypeVo.hpp"

#include <filesystem>
#include <optional>

namespace glimmerpot
{

enum class ListForm
{
    /// What the game reads: "BooksWinData.txt".
    Json,
    /// The author's work in progress, which only this tool reads: "BooksWinData.bin".
    Binary,
};

/// The folder that holds the list files. Every failure is a PrototypeListError that names the file.
class ListFolder
{
public:
    explicit ListFolder(std::filesystem::path path) : m_path(std::move(path)) {}

    /// The records of one file, or nothing if there is no such file.
    std::optional<PrototypeList> Read(MachineId machine, ListKind kind, ListForm form) const;

    /// Replaces one file at a stroke, or leaves it as it was. An empty list replaces only a file that is an empty list.
    void Write(MachineId machine, ListKind kind, ListForm form, const PrototypeList& list) const;

private:
    std::filesystem::path PathOf(MachineId machine, ListKind kind, ListForm form) const;

    std::filesystem::path m_path;
};

} // namespace glimmerpot
