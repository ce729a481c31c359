#pragma once

#include "platform/host/services/ServiceSwitchboard.hpp"
#include "platform/services/ServiceResult.hpp"

#include <deque>
#include <functional>
#include <string>

namespace glimmerpot
{
/// The make-believe network between the game and one embedded service. Requests are carried out in order, a moment
/// after they were made, on the main thread and the game's own clock. The channel is in one mode at a time:
///
///     recover   normal service
///     fail      requests are not carried out and get their failure answer
///     delay     requests take ten seconds
///     repeat    requests are carried out once and answered twice
///
/// or one of the service's own, which the service looks up with `InMode`.
class ServiceChannel final : public ServiceSwitchboard::Line
{
public:
    ServiceChannel(ServiceSwitchboard& switchboard, std::string name, std::vector<std::string> ownModes = {});

    const std::string& Name() const { return m_name; }

    /// @throws std::invalid_argument
    void SetMode(std::string_view mode);
    bool InMode(std::string_view mode) const { return m_mode == mode; }
    bool IsFailing() const { return InMode("fail"); }

    /// Later calls `onAnswer` with what `work` returns or, during an outage, with `failure`.
    template <class Answer, class Work, class Completion>
    void Serve(Answer failure, Work work, Completion onAnswer)
    {
        Post([=, this]() mutable -> Reply {
            return [onAnswer, answer = IsFailing() ? failure : Answer(work())] { onAnswer(answer); };
        });
    }

    /// The same for a request whose answer is only how it went.
    void Serve(std::function<ServiceResult()> work, ServiceCompletion onFinished);

    /// Later runs `news`, in an outage too: for what the service tells of its own accord.
    void Tell(std::function<void()> news);

    /// What this service says during an outage.
    ServiceResult Outage() const;

    /// Carries out the waiting requests now and answers none of them: for the end of the run.
    void FinishUnanswered();

    void Poll(float unscaledSeconds) override;

    /// For a service that has to act when its mode is set.
    std::function<void()> onModeChanged;

private:
    using Reply = std::function<void()>;

    struct Request
    {
        double madeAt;
        std::function<Reply()> carryOut;
    };

    void Post(std::function<Reply()> carryOut);
    Reply CarryOutOldest();

    std::string m_name;
    std::vector<std::string> m_modes;
    std::string m_mode;
    std::deque<Request> m_requests;
    double m_now = 0;
};
} // namespace glimmerpot
