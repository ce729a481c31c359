/*
 * Reads and writes list files in one folder, as JSON or in binary form. Both operations get their
 * path from PathOf, which throws if the folder is missing, and do the file work inside OnFile,
 * which adds the path to error messages. A missing file is no error and reads as nothing.
 */
#include "tools/outcomes/ListFolder.hpp"

#include "game/common/PrototypeJson.hpp"
#include "platform/core/Files.hpp"
#include "tools/outcomes/PrototypeBinary.hpp"

#include <fmt/format.h>

namespace glimmerpot
{
namespace
{

/// Runs a step on one file, and gives its failure the file's name.
template <typename Step>
auto OnFile(const std::filesystem::path& path, Step step)
{
    // Exceptions outside the std::runtime_error family, such as std::bad_alloc, pass through
    // unchanged.
    try
    {
        return step();
    }
    catch (const std::runtime_error& error)
    {
        throw PrototypeListError(fmt::format("{}: {}", path.string(), error.what()));
    }
}

} // namespace

std::optional<PrototypeList> ListFolder::Read(MachineId machine, ListKind kind, ListForm form) const
{
    const std::filesystem::path path = PathOf(machine, kind, form);
    if (!std::filesystem::exists(path))
        return std::nullopt;

    return OnFile(path, [&] {
        const std::optional<std::string> bytes = Files::Read(path.string());
        if (!bytes)
            throw PrototypeListError("the file cannot be read");
        return form == ListForm::Json ? ReadPrototypesJson(machine, *bytes) : BinaryDeserialize(machine, *bytes);
    });
}

void ListFolder::Write(MachineId machine, ListKind kind, ListForm form, const PrototypeList& list) const
{
    // Only an empty list makes the old file be read. If there is none, value_or falls back on the
    // empty list itself and the write goes ahead. If the old file cannot be parsed, Read throws
    // and the file stays.
    const bool wouldLoseRecords = list.empty() && !Read(machine, kind, form).value_or(list).empty();
    const std::filesystem::path path = PathOf(machine, kind, form);
    OnFile(path, [&] {
        if (wouldLoseRecords)
            throw PrototypeListError("the file has records, which an empty list does not replace");
        Files::Replace(path.string(), form == ListForm::Json ? JSONSerialize(list) : BinarySerialize(machine, list));
    });
}

std::filesystem::path ListFolder::PathOf(MachineId machine, ListKind kind, ListForm form) const
{
    if (!std::filesystem::is_directory(m_path))
        throw PrototypeListError(fmt::format("{}: there is no such folder", m_path.string()));
    const MachineInfo& info = InfoOf(machine);
    return m_path / (form == ListForm::Json ? info.ListFileName(kind) : info.ListFileName(kind, ".bin"));
}

} // namespace glimmerpot
