#include "app/screens/notices/NoticePopupView.hpp"

#include "app/components/ButtonBinding.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(NoticePopupView);

void NoticePopupView::Tell(std::string title, std::string message)
{
    ScreenHolder& screens = ScreenHolder::Instance();
    if (auto* open = screens.IsPopupOpen(ID) ? screens.FindView<NoticePopupView>(ID) : nullptr)
        return open->m_waiting.push_back({std::move(title), std::move(message)});
    screens.ShowScreen(ID, {std::move(title), std::move(message)});
}

void NoticePopupView::Awake()
{
    BindButton(*this, "OkButton", "OkButtonClick", [this] { ShowNext(); });
}

void NoticePopupView::Init(const ViewParams& initParams)
{
    PopupView::Init(initParams);
    Show({ParamOr<std::string>(initParams, 0, ""), ParamOr<std::string>(initParams, 1, "")});
}

void NoticePopupView::Show(const Notice& notice)
{
    GetNode().Require<Text>("Title").SetText(notice.title);
    GetNode().Require<Text>("Message").SetText(notice.message);
}

void NoticePopupView::ShowNext()
{
    if (m_waiting.empty())
        return ScreenHolder::Instance().ClosePopup(ID);
    Show(m_waiting.front());
    m_waiting.pop_front();
}
} // namespace glimmerpot
