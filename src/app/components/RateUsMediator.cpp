/*
 * Gates the rate popup with a countdown and a few counters, part kept in this component and part
 * in the saved profile. TryShowRateDialog only reads them; the click handlers change them and save
 * the profile, and Update runs the countdown down.
 */
#include "app/components/RateUsMediator.hpp"

#include "External_Assets/Utils/MathHelper.hpp"
#include "app/model/ProfileHelper.hpp"
#include "app/model/user/UserProfileVo.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/scene/Time.hpp"

namespace glimmerpot
{
namespace
{
constexpr int MOST_RATINGS = 2;
// Compared with RateUsDialogShowCount, which LaterClicked raises: an opened popup that gets no
// click does not count.
constexpr int MOST_REFUSALS = 10;
constexpr int MOST_REFUSALS_IN_A_RUN = 2;
} // namespace

bool RateUsMediator::TryShowRateDialog() const
{
    if (!CanRateUse())
        return false;
    ScreenHolder::Instance().ShowScreen("RateUsPopup");
    return true;
}

bool RateUsMediator::CanRateUse() const
{
    const UserProfileVo& profile = ProfileHelper::Profile();
    return m_RrateSessionTime <= 0 && !m_SessionRated && profile.RateUsDialogRated < MOST_RATINGS &&
           profile.RateUsDialogShowCount < MOST_REFUSALS && m_CurrentSessionShowCount < MOST_REFUSALS_IN_A_RUN;
}

void RateUsMediator::RateClicked()
{
    m_SessionRated = true;
    MathHelper::CountUp(ProfileHelper::Profile().RateUsDialogRated);
    ProfileHelper::Profile().Save();
}

void RateUsMediator::LaterClicked()
{
    // The wait starts anew from the refusal, and NeverClicked takes this same path.
    m_RrateSessionTime = LATER_WAIT_SECONDS;
    ++m_CurrentSessionShowCount;
    MathHelper::CountUp(ProfileHelper::Profile().RateUsDialogShowCount);
    ProfileHelper::Profile().Save();
}

void RateUsMediator::Update()
{
    if (m_RrateSessionTime > 0)
        m_RrateSessionTime -= Time::STEP;
}
} // namespace glimmerpot
