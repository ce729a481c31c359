/*
 * Keeps one sorted table for each kind of entry and picks a command by its name and number of
 * arguments.
 */
#include "tools/drive/Vocabulary.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace glimmerpot
{
namespace
{
/// Filled before `main` and constant from then on.
template <class Entry>
std::vector<Entry>& Table()
{
    // Built on first use, so the initialisers of other files can add entries in any order.
    static std::vector<Entry> table;
    return table;
}

template <class Entry>
bool Add(std::initializer_list<Entry> entries)
{
    Table<Entry>().insert(Table<Entry>().end(), entries);
    // Stable, so forms of one name stay in the order in which they were added.
    std::ranges::stable_sort(Table<Entry>(), {}, &Entry::name);
    return true;
}

bool Accepts(const Word& word, std::size_t count)
{
    // "VIEW [S]" has two terms and one bracket, so it takes one or two arguments.
    const std::size_t most = Arguments(word.usage).Count();
    const std::size_t least = most - std::ranges::count(word.usage, '[');
    return count >= least && (count <= most || word.usage.find("...") != std::string_view::npos);
}
} // namespace

bool Vocabulary::AddWords(std::initializer_list<Word> words)
{
    return Add(words);
}

bool Vocabulary::AddStateFields(std::initializer_list<StateField> fields)
{
    return Add(fields);
}

const Word& Vocabulary::FindWord(std::string_view name, std::size_t argumentCount)
{
    std::string usage;
    for (const Word& word : Words())
    {
        if (word.name != name)
            continue;
        if (Accepts(word, argumentCount))
            return word;
        usage += fmt::format("{}{} {}", usage.empty() ? "usage: " : ", or ", word.name, word.usage);
    }
    // An empty usage means that no word had the name; otherwise it lists the forms that did not
    // fit.
    throw DriverError(usage.empty() ? "unknown command; `help` lists them" : usage);
}

const std::vector<Word>& Vocabulary::Words()
{
    return Table<Word>();
}

const std::vector<StateField>& Vocabulary::StateFields()
{
    return Table<StateField>();
}
} // namespace glimmerpot
