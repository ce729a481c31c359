#pragma once

#include "tools/drive/Arguments.hpp"

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>

namespace glimmerpot
{
class Driver;

using Answer = nlohmann::ordered_json;

/// One command of the driver.
struct Word
{
    std::string_view name;
    /// As in "VIEW [S]": it also says how many arguments there may be. "..." at the end allows any more.
    std::string_view usage;
    void (*run)(Driver&, const Arguments&);
};

/// One key of the answer to `state`. A null value leaves the key out.
struct StateField
{
    std::string_view name;
    Answer (*read)(Driver&);
};

/// The words and state fields that the driver knows. Each file under words/ adds its own:
///
///     const bool WORDS = Vocabulary::AddWords({{"wait", "S", Wait}});
namespace Vocabulary
{
bool AddWords(std::initializer_list<Word> words);
bool AddStateFields(std::initializer_list<StateField> fields);

/// The form of that word that takes so many arguments. Throws a `DriverError` that shows the usage.
const Word& FindWord(std::string_view name, std::size_t argumentCount);
const std::vector<Word>& Words();
const std::vector<StateField>& StateFields();
} // namespace Vocabulary
} // namespace glimmerpot
