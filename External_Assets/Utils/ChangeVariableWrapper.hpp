#pragma once

#include <utility>

namespace glimmerpot
{
/// A value that remembers having been changed.
template <class T>
class ChangeVariableWrapper
{
public:
    ChangeVariableWrapper() = default;
    explicit ChangeVariableWrapper(T value) : m_Value(std::move(value)) {}

    const T& Value() const { return m_Value; }
    bool IsChanged() const { return m_IsChanged; }
    void ResetChangedFlag() { m_IsChanged = false; }

    /// An equal value changes nothing.
    void SetValue(T value)
    {
        if (value != m_Value)
        {
            m_Value = std::move(value);
            m_IsChanged = true;
        }
    }

private:
    T m_Value{};
    bool m_IsChanged = false;
};
} // namespace glimmerpot
