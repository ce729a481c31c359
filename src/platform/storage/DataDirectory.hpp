#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace glimmerpot
{
/// The folder that holds everything one installation of the game stores, claimed for as long as this object lives.
class DataDirectory
{
public:
    /// Creates the folder if need be.
    /// @throws StorageError when it cannot be written to or another copy of the game is using it.
    explicit DataDirectory(const std::string& path);
    ~DataDirectory();

    DataDirectory(const DataDirectory&) = delete;
    DataDirectory& operator=(const DataDirectory&) = delete;

    const std::string& Path() const { return m_path; }

    /// Where a file of this folder lies. An absolute `name` stands for itself.
    std::string PathOf(std::string_view name) const;

    std::optional<std::string> Read(std::string_view name) const;

    /// Replaces a file in one step: a crash or a full disk leaves the old content. A failure is logged.
    bool Write(std::string_view name, std::string_view text) const;

    void Remove(std::string_view name) const;

    /// Saves a text that could not be understood in the folder "damaged", so that a person can still rescue it. The
    /// record that held it may be replaced only once this has returned.
    /// @throws StorageError when the copy cannot be written, naming it.
    void KeepCopy(std::string_view label, std::string_view text) const;

    /// The folder of those copies.
    std::string CopiesFolder() const { return PathOf(DAMAGED_FOLDER); }

private:
    static constexpr std::string_view DAMAGED_FOLDER = "damaged";

    void Claim();

    std::string m_path;
    int m_lockFile = -1;
};
} // namespace glimmerpot
