/*
 * Shows one object of a list at a time and moves to the next on each click, starting over after
 * the last.
 */
#include "External_Assets/Utils/widgets/ClickSwitch.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(ClickSwitch);

void ClickSwitch::Click()
{
    if (Objects.empty())
        return;
    // Wraps before use: with three objects, 3 becomes 0. The empty list has returned already, as a
    // remainder by zero is undefined.
    index %= Objects.size();
    if (m_current)
        m_current->SetActive(false);
    m_current = Objects[index];
    if (m_current)
        m_current->SetActive(true);
    if (Textik)
        Textik->RequireComponent<Text>().SetText(std::to_string(index));
    ++index;
}

void ClickSwitch::Configure(const Attributes& attributes)
{
    Button::Configure(attributes);
    attributes.Read("objects", Objects);
    attributes.Read("label", Textik);
}

void ClickSwitch::Awake()
{
    Button::Awake();
    SignalClick.AddListener(this, [this] { Click(); });
}
} // namespace glimmerpot
