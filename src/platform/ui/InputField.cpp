/*
 * Keeps the typed line in m_text and mirrors it into a Text label, with a caret while the field
 * has focus. A press on the field's node gives it focus through OnPointerDown; from then on
 * OnEvent turns input events into typing, erasing, submitting or loss of focus. Changes of text or
 * focus end in Show, which alone writes to the label and the placeholder.
 */
#include "platform/ui/InputField.hpp"

#include "platform/scene/Attributes.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Time.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(InputField);

namespace
{
bool StartsCharacter(char byte)
{
    // UTF-8 continuation bytes look like 10xxxxxx, so a character is counted once, at its lead
    // byte: of C3 A9 only C3 passes.
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// Line breaks and other controls have no place in one line, and a '<' would be read as a tag.
bool IsTypable(char byte)
{
    return static_cast<unsigned char>(byte) >= ' ' && byte != '<';
}
} // namespace

void InputField::SetText(std::string text)
{
    m_text = std::move(text);
    Show();
}

void InputField::SetFocused(bool focused)
{
    m_focused = focused;
    Show();
}

void InputField::Configure(const Attributes& attributes)
{
    Collider::Configure(attributes);
    m_label = attributes.Require<Handle<Node>>("label")->RequireComponent<Text>();
    attributes.Read("placeholder", m_placeholder);
    attributes.Read("maxLength", m_maxLength);
}

void InputField::Awake()
{
    Input::Current().SignalEvent.AddListener(this, [this](const InputEvent& event) { OnEvent(event); });
    Show();
}

void InputField::Update()
{
    if (m_focused)
        Show();
}

void InputField::OnEvent(const InputEvent& event)
{
    if (!m_focused)
        return;
    switch (event.kind)
    {
    // Events reach this point only with focus held, so a press here can keep or drop focus but
    // never gain it.
    case InputEvent::Kind::PointerDown: return SetFocused(PointerRouter::Current().HitTest(event.position) == this);
    case InputEvent::Kind::Text: return Type(event.text);
    case InputEvent::Kind::Backspace: return EraseLastCharacter();
    case InputEvent::Kind::Enter: return SignalSubmit.Dispatch();
    default: return;
    }
}

void InputField::Type(std::string_view typed)
{
    auto room = m_maxLength - std::ranges::count_if(m_text, StartsCharacter);
    for (const char byte : typed)
    {
        if (!IsTypable(byte))
            continue;
        // The limit counts characters, not bytes, and is checked at a lead byte so that no
        // character is cut in half. With m_maxLength 3 and "ab" held, typing "cd" takes c at room
        // 1 and stops at d at room 0.
        if (StartsCharacter(byte) && room-- <= 0)
            break;
        m_text += byte;
    }
    Show();
}

void InputField::EraseLastCharacter()
{
    // Continuation bytes go first and the lead byte after them, so one Backspace removes a whole
    // character.
    while (!m_text.empty() && !StartsCharacter(m_text.back()))
        m_text.pop_back();
    if (!m_text.empty())
        m_text.pop_back();
    Show();
}

void InputField::Show()
{
    // The dark phase of the caret is drawn clear rather than left out, so that centred text stands still.
    const bool lit = Time::Frame() % Time::FRAMES_PER_SECOND < Time::FRAMES_PER_SECOND / 2;
    m_label->SetText(m_text + (!m_focused ? "" : lit ? "|" : "<color=#00000000>|</color>"));
    if (m_placeholder)
        m_placeholder->SetActive(m_text.empty() && !m_focused);
}
} // namespace glimmerpot
