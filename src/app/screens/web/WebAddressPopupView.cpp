/*
 * Sends a page to the browser and shows its address in a popup. The two static functions make the
 * request and pass title, address and outcome to ScreenHolder, and Init reads them back by
 * position, so both sides must keep the same order. Awake wires the buttons, and m_url keeps the
 * address for copying.
 */
#include "app/screens/web/WebAddressPopupView.hpp"

#include "app/model/SoundModel.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(WebAddressPopupView);

namespace
{
constexpr const char* POPUP_ID = "WebAddressPopup";
constexpr const char* OPENED = "This page opens in your browser.\nIf it does not, visit this address:";
constexpr const char* NOT_OPENED = "No browser could be opened.\nTo read this page, visit this address:";
} // namespace

void WebAddressPopupView::Open(const std::string& title, const std::string& url)
{
    // The popup follows either result, which only chooses the message.
    const bool opened = Application::OpenUrl(url);
    ScreenHolder::Instance().ShowScreen(POPUP_ID, {title, url, opened});
}

void WebAddressPopupView::OpenOrShowAddress(const std::string& title, const std::string& url)
{
    if (!Application::OpenUrl(url))
        ScreenHolder::Instance().ShowScreen(POPUP_ID, {title, url, false});
}

void WebAddressPopupView::Awake()
{
    OnButton("CopyButton", [this] {
        // m_url is read at the click, so the copy matches the address Init stored last.
        Application::SetClipboard(m_url);
        GetNode().Require<Text>("CopyButton/Label").SetText("COPIED");
    });
    OnButton("OkButton", [] { ScreenHolder::Instance().CloseLastPopup(); });
}

void WebAddressPopupView::Init(const ViewParams& initParams)
{
    PopupView::Init(initParams);
    m_url = ParamOr<std::string>(initParams, 1, "");
    GetNode().Require<Text>("Ribbon/Title").SetText(ParamOr<std::string>(initParams, 0, ""));
    // The fallback of false picks the message that does not claim a browser was opened.
    GetNode().Require<Text>("MessageText").SetText(ParamOr(initParams, 2, false) ? OPENED : NOT_OPENED);
    GetNode().Require<Text>("AddressText").SetText(m_url);
    // Undoes the COPIED label, should this instance be shown again after a copy.
    GetNode().Require<Text>("CopyButton/Label").SetText("COPY");
}

void WebAddressPopupView::OnButton(std::string_view name, std::function<void()> action)
{
    // The listener outlives this call, so it takes the action over by move.
    GetNode().Require<Button>(name).SignalClick.AddListener(this, [action = std::move(action)] {
        PlaySound(&SoundModel::ButtonClick);
        action();
    });
}
} // namespace glimmerpot
