#pragma once

#include "platform/core/RandomSource.hpp"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>

namespace glimmerpot
{
/// Spoils JSON texts at random. Most changes keep a value's type, so that they get past the reader and into the game.
class JsonMutator
{
public:
    using Reader = std::function<bool(const std::string&)>;

    explicit JsonMutator(RandomSource& random) : m_random(random) {}

    /// The text with one change.
    std::string Mutate(const std::string& text);
    /// Tries up to `mostChanges` changes on a reader and piles up those that it accepts. Now and then one more follows,
    /// accepted or not.
    std::string Evolve(std::string text, int mostChanges, const Reader& accepts);

private:
    template <class List>
    auto& AnyOf(List& list)
    {
        return list[m_random.Range(0, static_cast<int>(std::size(list)))];
    }

    bool OneIn(int count) { return m_random.Range(0, count) == 0; }
    std::string SpoilBytes(std::string text);
    void Spoil(nlohmann::json& value);
    void SpoilList(nlohmann::json& list);

    RandomSource& m_random;
};
} // namespace glimmerpot
