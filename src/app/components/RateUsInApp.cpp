/*
 * Asks the app store for a review flow and launches it only from the callback of a completed
 * request, so a failed request ends silently.
 */
#include "app/components/RateUsInApp.hpp"

#include "platform/core/Log.hpp"
#include "platform/scene/Services.hpp"
#include "platform/services/Continuation.hpp"
#include "platform/services/IAppStore.hpp"

namespace glimmerpot
{
void RateUsInApp::RequestReview()
{
    Services::Get<IAppStore>().RequestReviewFlow(Continuation(nullptr, [](const ServiceResult& result) {
        if (result.Completed())
            Services::Get<IAppStore>().LaunchReviewFlow();
    }));
}

bool RateUsInApp::RequestReviewiOS()
{
    Log::Error("RateUsInApp: this store has no review flow");
    return false;
}
} // namespace glimmerpot
