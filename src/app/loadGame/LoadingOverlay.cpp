#include "app/loadGame/LoadingOverlay.hpp"

#include "app/model/user/FirebaseDB.hpp"
#include "app/screens/ScreenHolder.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Text.hpp"

namespace glimmerpot
{
namespace
{
constexpr int FAILURES_BEFORE_A_WORD = 3;

/// By `FirebaseDB::Attempt`.
constexpr std::string_view WAITING_FOR[] = {
    "Waiting to sign in: the cloud does not answer right now. Trying again...",
    "Waiting for your saved game: the cloud cannot hand it over right now. Trying again..."};
} // namespace

REGISTER_COMPONENT(LoadingOverlay);

/// Stays up while the cloud is asked again, and says what for from the third failure in a row. A popup that opens
/// during the wait (no connection) takes the overlay down; the next failure after it has closed brings the overlay
/// back, so that the login screen never lies bare with the attempt still under way behind it.
void LoadingOverlay::Awake()
{
    FirebaseDB::OnAttemptEnded().AddListener(*this, [this](FirebaseDB::Attempt attempt, int failedInARow) {
        ScreenHolder& screens = ScreenHolder::Instance();
        if (failedInARow > 0 && !IsRunning() && screens.TopPopupId().empty())
            screens.ShowLoading();
        SayWaitingFor(failedInARow >= FAILURES_BEFORE_A_WORD ? WAITING_FOR[static_cast<std::size_t>(attempt)] : "");
    });
}

void LoadingOverlay::SayWaitingFor(std::string_view what)
{
    GetNode().Require<Text>("WaitingText").SetText(IsRunning() ? what : std::string_view());
}

std::string_view LoadingOverlay::WaitingFor() const
{
    return GetNode().Require<Text>("WaitingText").GetText();
}
} // namespace glimmerpot
