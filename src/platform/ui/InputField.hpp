/*
 * Declares an input that is both the collider a press can hit and the handler that is told about
 * it, so it can focus itself. m_maxLength limits typing, in characters; SetText stores its
 * argument whole.
 */
#pragma once

#include "platform/scene/Input.hpp"
#include "platform/ui/Collider.hpp"
#include "platform/ui/IPointerHandler.hpp"

namespace glimmerpot
{
class Text;

/// One line of text that the player types after tapping it.
class InputField : public Collider, public IPointerHandler
{
public:
    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    void SetFocused(bool focused);

    /// Enter was pressed.
    Signal<> SignalSubmit;

protected:
    void Configure(const Attributes& attributes) override;
    void Awake() override;
    // Without this a disabled field would still count as focused and go on taking typed text.
    void OnDisable() override { SetFocused(false); }

private:
    void Update() override;
    void OnPointerDown(const PointerEvent&) override { SetFocused(true); }
    void OnEvent(const InputEvent& event);
    void Type(std::string_view typed);
    void EraseLastCharacter();
    void Show();

    Handle<Text> m_label;
    Handle<Node> m_placeholder;
    std::string m_text;
    int m_maxLength = 64;
    bool m_focused = false;
};
} // namespace glimmerpot
