#include "platform/host/services/SandboxConsent.hpp"

#include "platform/storage/DataDirectory.hpp"
#include "platform/ui/SandboxSheet.hpp"

namespace glimmerpot
{
namespace
{
constexpr std::string_view ANSWER_FILE = "ad-consent";
} // namespace

SandboxConsent::SandboxConsent(ServiceSwitchboard& switchboard, const DataDirectory& directory)
    : m_directory(directory), m_channel(switchboard, "consent", {"not-required", "load-fails", "show-fails"})
{
}

void SandboxConsent::UpdateInformation(bool isUnderAgeOfConsent, ServiceCompletion onFinished)
{
    const auto update = [=, this] {
        if (isUnderAgeOfConsent || m_channel.InMode("not-required"))
            m_status = Status::NotRequired;
        else
            m_status = m_directory.Read(ANSWER_FILE) ? Status::Obtained : Status::Required;
        return ServiceResult();
    };
    m_channel.Serve(update, std::move(onFinished));
}

void SandboxConsent::LoadForm(ServiceCompletion onFinished)
{
    const auto load = [this] {
        m_isFormLoaded = IsFormAvailable() && !m_channel.InMode("load-fails");
        return m_isFormLoaded ? ServiceResult() : ServiceResult::Fault("the form could not be loaded");
    };
    m_channel.Serve(load, std::move(onFinished));
}

void SandboxConsent::ShowForm(ServiceCompletion onDismissed)
{
    if (!std::exchange(m_isFormLoaded, false) || m_channel.InMode("show-fails"))
        return m_channel.Tell([=] { onDismissed(ServiceResult::Fault("the form could not be shown")); });

    const SandboxSheet::Content form{
        .title = "Your choice about ads",
        .message = "Ads keep this game free. May they be chosen to suit you?\nYou can play either way.",
        .choices = {{"SandboxConsent", "I consent"}, {"SandboxDecline", "No, thanks"}},
        .canCancel = false};
    SandboxSheet::Show(form, [=, this](std::optional<std::size_t> choice) {
        m_directory.Write(ANSWER_FILE, choice == 0U ? "given" : "refused");
        m_status = Status::Obtained;
        m_channel.Tell([=] { onDismissed({}); });
    });
}

void SandboxConsent::Reset()
{
    m_directory.Remove(ANSWER_FILE);
    m_status = Status::Unknown;
}
} // namespace glimmerpot
