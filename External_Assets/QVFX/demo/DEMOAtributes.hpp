#pragma once

#include "platform/scene/Component.hpp"

#include <string_view>

namespace glimmerpot
{
/// A demonstration of a value that a template sets but nothing may change afterwards, and of two operations that a
/// tester can press: each only says in the log that it was pressed.
class DEMOAtributes : public Component
{
public:
    int DisabledProperty() const { return m_DisabledProperty; }

    void ButtonMethod() const;
    void ButtonMethodWithArguments(int number, std::string_view text) const;

private:
    /// Reads "disabledProperty".
    void Configure(const Attributes& attributes) override;

    int m_DisabledProperty = 0;
};
} // namespace glimmerpot
