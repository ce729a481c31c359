#pragma once

#include "platform/core/Color.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace glimmerpot
{

struct StyledCharacter
{
    char32_t code = 0;
    float size = 0;
    std::optional<Color> color; ///< Set inside a colour tag.
};

/// Reads UTF-8. With `tags`, <color=#RRGGBB[AA]>, <color=name> and <size=N> style what stands before their
/// closing tags, and may nest; anything that is not a well-formed tag is ordinary text.
std::vector<StyledCharacter> ReadRichText(std::string_view text, float size, bool tags);

} // namespace glimmerpot
