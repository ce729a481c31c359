#pragma once

#include "platform/ui/Text.hpp"

namespace glimmerpot
{
/// A text in a row that takes only the room of its letters; it may hold none.
struct TextWrapper
{
    /// 0 without a text.
    float GetPreferredWidth() const { return Text ? Text->PreferredWidth() : 0; }

    glimmerpot::Text* Text = nullptr;
};
} // namespace glimmerpot
