/*
 * Puts up a dialog from a template and reports its answer through a completion. Show stores the
 * completion, fills in texts and buttons and scales the sheet. A choice, the cancel button or the
 * back key then leads to Close, which destroys the node and hands on the index of the choice, or
 * nothing for a cancel.
 */
#include "platform/ui/SandboxSheet.hpp"

#include "platform/scene/Application.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Input.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/scene/Templates.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(SandboxSheet);

SandboxSheet& SandboxSheet::Show(const Content& content, Completion onClosed)
{
    auto& sheet =
        Templates::Instantiate("Sandbox/SandboxSheet", Scene::Current().Root()).RequireComponent<SandboxSheet>();
    sheet.m_onClosed = std::move(onClosed);
    sheet.Fill(content);
    sheet.FitToScreen();
    return sheet;
}

void SandboxSheet::Fill(const Content& content)
{
    GetNode().Require<Text>("SandboxTitle").SetText(content.title);
    GetNode().Require<Text>("SandboxMessage").SetText(content.message);
    AddChoices(content.choices);

    m_canCancel = content.canCancel;
    auto& cancel = GetNode().Require<Button>("SandboxCancel");
    cancel.GetNode().SetActive(m_canCancel);
    cancel.SignalClick.AddListener(*this, [this] { Close(std::nullopt); });
    Input::Current().SignalEvent.AddListener(*this, [this](const InputEvent& event) {
        if (event.kind == InputEvent::Kind::Back)
            OnBack();
    });
}

/// The buttons keep the width of their template for as long as the row has room for it.
void SandboxSheet::AddChoices(const std::vector<Choice>& choices)
{
    constexpr float GAP = 12;
    Node& row = GetNode().Require("SandboxChoices");
    const auto count = static_cast<float>(choices.size());
    for (std::size_t index = 0; index < choices.size(); ++index)
    {
        Node& button = Templates::Instantiate("Sandbox/SandboxChoice", row);
        // Five choices in a row 600 wide, with a template 160 wide, give min(172, 120) = 120:
        // buttons 108 wide, centred at -240, -120, 0, 120 and 240.
        const float pitch = std::min(button.Size().x + GAP, row.Size().x / count);
        button.SetName(choices[index].name);
        button.SetSize({pitch - GAP, button.Size().y});
        button.SetLocalX(pitch * (static_cast<float>(index) - (count - 1) / 2));
        button.GetComponentInChildren<Text>()->SetText(choices[index].label);
        button.RequireComponent<Button>().SignalClick.AddListener(*this, [this, index] { Close(index); });
    }
}

void SandboxSheet::Close(std::optional<std::size_t> choice)
{
    GetNode().Destroy();
    // The completion is taken out before it runs, so a second Close finds none and the caller
    // hears at most one answer.
    if (const Completion onClosed = std::exchange(m_onClosed, nullptr))
        onClosed(choice);
}

void SandboxSheet::OnBack()
{
    // The key is consumed before the checks, so a sheet that cannot be cancelled, or that lies
    // under another one, consumes it too.
    Input::Current().ConsumeBack();
    if (m_canCancel && GetNode().Parent()->GetComponentsInChildren<SandboxSheet>().back() == this)
        Close(std::nullopt);
}

/// The sheet is no part of the game's canvas, so it fits itself to the window.
void SandboxSheet::FitToScreen()
{
    const Vec2 scale = Application::ScreenSize() / GetNode().Size();
    // The smaller factor keeps the whole sheet in view: 1000 by 500 in a window of 2000 by 1500
    // gives min(2, 3) = 2.
    GetNode().SetScale(std::min(scale.x, scale.y));
}
} // namespace glimmerpot
