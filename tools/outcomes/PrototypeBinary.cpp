/*
 * Converts a list to bytes and back: a CRC-32 in hexadecimal, then a cereal payload with the level
 * id, the record count and the fields. Transfer serves both directions, which keeps the order of
 * writing and reading the same. Reading checks the checksum, the level id and finally the symbols.
 */
#include "tools/outcomes/PrototypeBinary.hpp"

#include "game/common/PrototypeJson.hpp"

#include <cereal/archives/portable_binary.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <fmt/format.h>
#include <zlib.h>

#include <sstream>

namespace glimmerpot
{
namespace
{

// Must equal the width that ChecksumOf prints: 32 bits take eight hex digits, zeros in front
// included, so 0x1a2b becomes 00001a2b.
constexpr std::size_t CHECKSUM_LENGTH = 8;

std::string ChecksumOf(std::string_view payload)
{
    return fmt::format("{:08x}", crc32_z(0, reinterpret_cast<const Bytef*>(payload.data()), payload.size()));
}

/// Reads or writes a record, whichever the archive does.
template <typename Archive>
void Transfer(Archive& archive, WinPrototypeVo& record)
{
    // The order and types given by ListFields are the file format; changing them makes existing
    // files unreadable or misread.
    PrototypeFields fields;
    record.ListFields(fields);
    for (const PrototypeField& field : fields)
        std::visit([&archive](auto* member) { archive(*member); }, field.value);
}

PrototypeList ReadPayload(MachineId machine, std::string_view payload)
{
    std::istringstream stream{std::string(payload)};
    cereal::PortableBinaryInputArchive archive(stream);
    std::string levelId;
    std::uint64_t count = 0;
    archive(levelId, count);
    // Checked before any record is read, because the fields depend on the machine.
    if (levelId != InfoOf(machine).levelId)
        throw PrototypeListError("the list is another machine's");

    PrototypeList list;
    while (list.size() < count)
        Transfer(archive, *list.emplace_back(MakePrototype(machine)));
    RequireKnownSymbols(machine, list);
    return list;
}

} // namespace

std::string BinarySerialize(MachineId machine, const PrototypeList& list)
{
    std::ostringstream stream;
    cereal::PortableBinaryOutputArchive archive(stream);
    // The fixed 64-bit count keeps the format independent of the platform's size_t.
    archive(std::string(InfoOf(machine).levelId), static_cast<std::uint64_t>(list.size()));
    for (const auto& record : list)
        Transfer(archive, *record);

    const std::string payload = stream.str();
    return ChecksumOf(payload) + payload;
}

PrototypeList BinaryDeserialize(MachineId machine, std::string_view bytes)
{
    // The size is tested first, as substr throws when asked to start past the end.
    try
    {
        // The lengths in the payload are trusted only once the checksum has vouched for them.
        if (bytes.size() < CHECKSUM_LENGTH || !bytes.starts_with(ChecksumOf(bytes.substr(CHECKSUM_LENGTH))))
            throw PrototypeListError("the checksum does not match");
        return ReadPayload(machine, bytes.substr(CHECKSUM_LENGTH));
    }
    catch (const std::exception& error)
    {
        throw PrototypeListError(fmt::format("Failed to deserialize. Reason: {}", error.what()));
    }
}

} // namespace glimmerpot
