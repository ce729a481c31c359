#pragma once

#include "platform/ui/Button.hpp"

namespace glimmerpot
{
/// A button that shows the next of some nodes with every click, for comparing effects.
class ClickSwitch : public Button
{
public:
    void Click();

    std::size_t index = 0;
    std::vector<Handle<Node>> Objects;
    /// Shows the index, if it is set.
    Handle<Node> Textik;

private:
    void Configure(const Attributes& attributes) override;
    void Awake() override;

    Handle<Node> m_current;
};
} // namespace glimmerpot
