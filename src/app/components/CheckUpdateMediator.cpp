/*
 * Asks for an update when the running build is older than required, and pays a reward once a newer
 * build runs. The request writes the running version into the record given to Init and saves the
 * profile; the reward check later compares that version with the one then running. A timer spaces
 * the requests.
 */
#include "app/components/CheckUpdateMediator.hpp"

#include "External_Assets/Utils/time/TimeManager.hpp"
#include "app/SettingsConstants.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/scene/PerRun.hpp"

#include <stdexcept>

namespace glimmerpot
{
namespace
{
constexpr std::int64_t UPDATE_REWARD = 1000;
constexpr const char* THANKS = "Thank you for update!\nHere is your reward!";
} // namespace

void CheckUpdateMediator::Init(CheckUpdateVO& checkUpdateVO)
{
    // Checked before `PerRun`, which would itself create the mediator and make this test pass for
    // the wrong reason.
    if (RunState().Find<CheckUpdateMediator>())
        throw std::logic_error("Instancia uz bola z inicializovana");
    PerRun<CheckUpdateMediator>().m_CheckUpdateVO = &checkUpdateVO;
}

CheckUpdateMediator& CheckUpdateMediator::Instance()
{
    auto* mediator = RunState().Find<CheckUpdateMediator>();
    if (!mediator)
        throw std::logic_error("aplikacia nieje z inicializovana");
    return *mediator;
}

bool CheckUpdateMediator::TryToShowUpdateUpdateVersionWindow(int appVersionRequired)
{
    const int version = SettingsConstants::APP_VERSION();
    if (version >= appVersionRequired || TimeManager::Instance()->IsRunning(CHECK_UPDATE_ID))
        return false;
    ScreenHolder::Instance().ShowScreen("UpdateVersionPopup");
    *m_CheckUpdateVO = {._RewardedUpdate = true, ._OldVersion = version};
    // While this timer runs, further calls return false without a popup.
    TimeManager::Instance()->CreateTimer(CHECK_UPDATE_ID, CHECK_UPDATE_TIME);
    ProfileHelper::Profile().Save();
    return true;
}

void CheckUpdateMediator::TryToShoRewardFromUpdate()
{
    // If the request was made on version 12, a restart on 12 pays nothing and version 13 pays,
    // even if 14 was required.
    if (!m_CheckUpdateVO->_RewardedUpdate || m_CheckUpdateVO->_OldVersion >= SettingsConstants::APP_VERSION())
        return;
    // Cleared before paying, so a second call returns early.
    m_CheckUpdateVO->_RewardedUpdate = false;
    TimeManager::Instance()->RemoveTimer(CHECK_UPDATE_ID);
    ScreenHolder::Instance().ShowScreen("PurchaseRewardPopup", {UPDATE_REWARD, std::string(THANKS)});
    ProfileHelper::AddSoftCurrency(UPDATE_REWARD, CurrencyDispatcher::UPDATE_VERSION);
}
} // namespace glimmerpot
