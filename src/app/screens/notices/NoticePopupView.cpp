#include "app/screens/notices/NoticePopupView.hpp"

#include "app/components/ButtonBinding.hpp"
#include "app/screens/PrizePopups.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "app/screens/levelScreen/LevelScreenView.hpp"
#include "game/ILevelEngine.hpp"
#include "game/LevelEngine.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Engine.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/PerRun.hpp"
#include "platform/ui/Text.hpp"

#include <algorithm>
#include <deque>

namespace glimmerpot
{
REGISTER_COMPONENT(NoticePopupView);

namespace
{
struct Notice
{
    std::string title;
    std::string message;
    /// No longer true, but in front of the player: it goes once the popup closes, however that happens.
    bool isWithdrawn = false;
};

/// Every notice told and not yet read, in order. While the popup is open, it shows the first.
struct OwedNotices
{
    std::deque<Notice> notices;
};

std::deque<Notice>& Owed()
{
    return PerRun<OwedNotices>().notices;
}

bool IsOpen()
{
    return ScreenHolder::Instance().IsPopupOpen(NoticePopupView::ID);
}

/// The game is played, no popup is open, and the machine, if one runs, has nothing turning, paying or celebrating
/// and no autoplay: nothing is under way that would close the notice again.
bool IsMomentOfRest()
{
    const ScreenHolder& screens = ScreenHolder::Instance();
    const std::string_view screen = screens.CurrentScreenId();
    const bool isPlaying = screen == ScreenHolder::LOBBY_ID || screen == ScreenHolder::LEVEL_ID;
    const bool isLoading = screens.PreloaderContailer && screens.PreloaderContailer->IsActive();
    const LevelEngine* machine = LevelEngine::Find();
    const bool isMachineIdle =
        !machine || (machine->IsAtRest() && !machine->_isAutoSpin && !machine->_isWaitingToStartAutoSpin);
    // The tutorial switches the back key off while it points at something.
    return isPlaying && !isLoading && !screens.m_DisableBackButton && screens.TopPopupId().empty() &&
           !PrizePopups::IsPrizeAtStake() && isMachineIdle;
}
} // namespace

void NoticePopupView::Tell(std::string title, std::string message)
{
    std::deque<Notice>& owed = Owed();
    const auto same = std::ranges::find(owed, title, &Notice::title);
    const bool isShown = IsOpen() && same == owed.begin();
    if (same == owed.end())
        owed.push_back({std::move(title), std::move(message)});
    else
        *same = {std::move(title), std::move(message)};

    if (!IsOpen())
        Open();
    else if (isShown)
        ScreenHolder::Instance().FindView<NoticePopupView>(ID)->ShowFirst();
}

void NoticePopupView::Withdraw(std::string_view title)
{
    std::deque<Notice>& owed = Owed();
    const auto isThat = [&](const Notice& notice) { return notice.title == title; };
    // The one in front of the player stays until they close it, but does not come back.
    const bool isShown = IsOpen() && !owed.empty();
    if (isShown && isThat(owed.front()))
        owed.front().isWithdrawn = true;
    owed.erase(std::remove_if(std::next(owed.begin(), isShown ? 1 : 0), owed.end(), isThat), owed.end());
}

bool NoticePopupView::TellOwed()
{
    if (Owed().empty() || IsOpen())
        return false;
    Open();
    auto* view = ScreenHolder::Instance().FindView<NoticePopupView>(ID);
    if (!view || !IsOpen())
        return false;
    if (LevelScreenView::RunningMachine())
        view->m_handBack.emplace(&ILevelEngine::NoticeComplete);
    return true;
}

void NoticePopupView::Open()
{
    ScreenHolder::Instance().ShowScreen(ID);
}

void NoticePopupView::Awake()
{
    BindButton(*this, "OkButton", "OkButtonClick", [this] { ShowNext(); });
    Engine::Current().SignalFrame.AddListener(this, [this] { ComeBackAtRest(); });
}

void NoticePopupView::Init(const ViewParams& initParams)
{
    PopupView::Init(initParams);
    ShowFirst();
}

/// However it closes, the machine that waits for it goes on; a notice that the player has not read comes back, unless
/// it has been withdrawn.
void NoticePopupView::FadeOut()
{
    if (std::deque<Notice>& owed = Owed(); !owed.empty() && owed.front().isWithdrawn)
        owed.pop_front();
    if (const std::optional<MachineHandBack> handBack = std::exchange(m_handBack, std::nullopt))
        handBack->RunAfterAd(nullptr);
    PopupView::FadeOut();
}

void NoticePopupView::ShowFirst()
{
    const std::deque<Notice>& owed = Owed();
    const Notice none;
    const Notice& first = owed.empty() ? none : owed.front();
    GetNode().Require<Text>("Title").SetText(first.title);
    GetNode().Require<Text>("Message").SetText(first.message);
}

/// The player has read the notice in front of them.
void NoticePopupView::ShowNext()
{
    std::deque<Notice>& owed = Owed();
    if (!owed.empty())
        owed.pop_front();
    if (owed.empty())
        return ScreenHolder::Instance().ClosePopup(ID);
    ShowFirst();
}

void NoticePopupView::ComeBackAtRest()
{
    if (!Owed().empty() && !IsOpen() && IsMomentOfRest())
        Open();
}
} // namespace glimmerpot
