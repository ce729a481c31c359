/*
 * Turns a machine's prototype list into JSON text and back, with the fields that a record names
 * through ListFields as the one description of its keys for both directions. Reading is event
 * driven: the parser calls ListReader, which tracks the nesting depth and the field under the
 * current key and writes values straight into the newest record. A value with no place there is
 * skipped under an unknown key and otherwise ends the reading with a PrototypeListError. Symbol
 * ids are checked once the whole list has been read.
 */
#include "game/common/PrototypeJson.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace glimmerpot
{
namespace
{

/// Builds the records straight from the parser's events: a document tree of a whole list would take several
/// times as long, and a list is read while the player waits for a machine to open.
class ListReader final : public nlohmann::json_sax<nlohmann::json>
{
public:
    explicit ListReader(MachineId machine) : m_machine(machine) {}

    PrototypeList TakeList() { return std::move(m_list); }

    // A null in place of the list leaves it empty, and a null field keeps its default.
    bool null() override { return m_depth == OUTSIDE || m_depth == IN_RECORD || Unexpected(); }
    bool number_integer(number_integer_t value) override { return Number(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return Number(value); }
    bool string(string_t& /*value*/) override { return Unexpected(); }
    bool binary(binary_t& /*value*/) override { return Unexpected(); }
    bool end_object() override { return Leave(); }
    bool end_array() override { return Leave(); }

    bool boolean(bool value) override
    {
        bool* flag = Target<bool>(IN_RECORD);
        if (flag == nullptr)
            return Unexpected();
        *flag = value;
        return true;
    }

    bool start_object(std::size_t /*size*/) override
    {
        if (m_depth == IN_LIST)
            StartRecord();
        else
            Unexpected();
        // Entered even for an object that is skipped, so that Leave stays in step and the keys
        // inside, now deeper than IN_RECORD, cannot change m_field.
        return Enter();
    }

    bool start_array(std::size_t /*size*/) override
    {
        // Cleared first, so that a key given twice ends with its last array and not with both
        // joined.
        if (auto* numbers = Target<std::vector<int>>(IN_RECORD))
            numbers->clear();
        else if (m_depth != OUTSIDE)
            Unexpected();
        return Enter();
    }

    bool key(string_t& name) override
    {
        if (m_depth == IN_RECORD)
        {
            const auto found = std::ranges::find(m_fields, std::string_view(name), &PrototypeField::key);
            // Points into m_fields, so it is valid only until StartRecord refills that vector.
            m_field = found == m_fields.end() ? nullptr : &*found;
        }
        return true;
    }

    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::json::exception& error) override
    {
        // Throws instead of returning false. The other handlers also either return true or throw,
        // so ReadPrototypesJson need not look at the result of sax_parse.
        throw PrototypeListError(error.what());
    }

private:
    static constexpr int OUTSIDE = 0;
    static constexpr int IN_LIST = 1;
    static constexpr int IN_RECORD = 2;
    static constexpr int IN_MEMBER = 3;

    bool Enter()
    {
        ++m_depth;
        return true;
    }

    bool Leave()
    {
        --m_depth;
        return true;
    }

    void StartRecord()
    {
        // The fields listed below point into the record itself, not into m_list, so they stay
        // valid when the list grows.
        WinPrototypeVo& record = *m_list.emplace_back(MakePrototype(m_machine));
        record.SymbolTypes.reserve(static_cast<std::size_t>(InfoOf(m_machine).CellCount()));
        m_fields.clear();
        record.ListFields(m_fields);
        // The old pointer led into the fields just cleared.
        m_field = nullptr;
    }

    /// The member under the current key, if it has that type and the parser stands at that depth.
    template <typename Member>
    Member* Target(int depth) const
    {
        const bool fits = m_depth == depth && m_field != nullptr && std::holds_alternative<Member*>(m_field->value);
        return fits ? std::get<Member*>(m_field->value) : nullptr;
    }

    bool Number(double value)
    {
        // The range test comes first because casting a double beyond the range of int is
        // undefined. 3.0 counts as an int, 2.5 does not.
        const bool isInt = std::abs(value) <= std::numeric_limits<int>::max() && value == static_cast<int>(value);
        const bool isFloat = std::abs(value) <= std::numeric_limits<float>::max();
        // Depth and field type decide together: 7 fits an array, a float or an int, whereas 2.5
        // fits a float alone and under an int key ends in Unexpected.
        if (auto* numbers = Target<std::vector<int>>(IN_MEMBER); numbers != nullptr && isInt)
            numbers->push_back(static_cast<int>(value));
        else if (auto* multiplier = Target<float>(IN_RECORD); multiplier != nullptr && isFloat)
            *multiplier = static_cast<float>(value);
        else if (auto* count = Target<int>(IN_RECORD); count != nullptr && isInt)
            *count = static_cast<int>(value);
        else
            return Unexpected();
        return true;
    }

    /// A value that has no place in a list. Under an unknown key that is fine, anywhere else it is an error.
    bool Unexpected() const
    {
        // Must precede the test of m_field, which between two records still holds the last key of
        // the earlier one.
        if (m_depth < IN_RECORD)
            throw PrototypeListError("the text is not an array of records");
        if (m_field != nullptr)
            throw PrototypeListError(
                fmt::format("record {} has a wrong value for {}", m_list.size() - 1, m_field->key));
        return true;
    }

    MachineId m_machine;
    PrototypeList m_list;
    PrototypeFields m_fields;
    const PrototypeField* m_field = nullptr;
    int m_depth = OUTSIDE;
};

// Overloads for std::visit, one per type that a field may point to. A further type in
// PrototypeField needs its own overload here, or the visit does not compile.
struct ValueWriter
{
    std::string operator()(const bool* flag) const { return fmt::to_string(*flag); }
    std::string operator()(const int* count) const { return fmt::to_string(*count); }
    std::string operator()(const std::vector<int>* numbers) const
    {
        return fmt::format("[{}]", fmt::join(*numbers, ","));
    }

    /// The shortest decimal that reads back as the same float.
    std::string operator()(const float* multiplier) const
    {
        // fmt would print inf or nan, which the parser refuses on reading.
        if (!std::isfinite(*multiplier))
            throw PrototypeListError(fmt::format("{} is not a JSON number", *multiplier));
        return fmt::to_string(*multiplier);
    }
};

// Writes each listed field, also one that still has its default, in the order of ListFields.
std::string WriteRecord(WinPrototypeVo& record)
{
    PrototypeFields fields;
    record.ListFields(fields);
    std::vector<std::string> members;
    // Keys go out unescaped, so they must not contain a quote or a backslash.
    for (const PrototypeField& field : fields)
        members.push_back(fmt::format(R"("{}":{})", field.key, std::visit(ValueWriter(), field.value)));
    return fmt::format("{{{}}}", fmt::join(members, ","));
}

} // namespace

PrototypeList ReadPrototypesJson(MachineId machine, std::string_view text)
{
    ListReader reader(machine);
    nlohmann::json::sax_parse(text.begin(), text.end(), &reader);
    PrototypeList list = reader.TakeList();
    RequireKnownSymbols(machine, list);
    return list;
}

std::string JSONSerialize(const PrototypeList& list)
{
    std::vector<std::string> records;
    for (const auto& record : list)
        records.push_back(WriteRecord(*record));
    return fmt::format("[{}]", fmt::join(records, ","));
}

// Records are counted from 0 in the message, as in those of ListReader.
void RequireKnownSymbols(MachineId machine, const PrototypeList& list)
{
    const MachineInfo& info = InfoOf(machine);
    for (std::size_t index = 0; index < list.size(); ++index)
        for (const int symbol : list[index]->SymbolTypes)
            if (!info.HasSymbol(symbol))
                throw PrototypeListError(
                    fmt::format("record {} holds symbol {}, which {} lacks", index, symbol, info.Name()));
}

} // namespace glimmerpot
